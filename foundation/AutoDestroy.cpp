/*
 * Start hands the scene a delayed destruction of the whole object.
 */
#include "foundation/AutoDestroy.h"

#include "engine/scene/Scene.h"

void AutoDestroy::Start() {
    if (deleyDestroyTime > 0) scene().Destroy(gameObject(), deleyDestroyTime);
}
