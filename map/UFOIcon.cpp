/*
 * Rereads the saved flag whenever it is enabled, not in between.
 */
#include "map/UFOIcon.h"

#include "engine/store/Preferences.h"

void UFOIcon::OnEnable() {
    if (ufoIcon) ufoIcon->SetActive(engine::Preferences::Store().GetInt(kUfoKey) == 1);
}
