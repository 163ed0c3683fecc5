/*
 * Stores the gold card balance in preferences and lets every label follow it through one shared
 * event. SetCount writes before it raises, because the labels read the balance back from the
 * store.
 */
#include "economy/CardGold.h"

#include <string>

#include "engine/scene/CloneContext.h"
#include "engine/store/Preferences.h"

int CardGold::Count() {
    return engine::Preferences::Store().GetInt(kCountKey, 0);
}

void CardGold::SetCount(int value) {
    engine::Preferences::Store().SetInt(kCountKey, value);
    actionCardChanged.Raise();
}

void CardGold::RefreshCOntent() {
    if (engine::Text* text = cardText) text->SetText(std::to_string(Count()));
}

void CardGold::Awake() {
    actionCardChanged.Add(this, [this] { RefreshCOntent(); });
}

void CardGold::Start() {
    RefreshCOntent();
}

void CardGold::OnDestroy() {
    // Handlers are registered under this label as owner and hold its pointer, so they must go with
    // it.
    actionCardChanged.RemoveOwner(this);
}

void CardGold::OnCloned(engine::CloneContext& context) {
    cardText = context.Map(cardText);
}
