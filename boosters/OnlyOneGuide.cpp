#include "boosters/OnlyOneGuide.h"

#include "engine/scene/GameObject.h"

void OnlyOneGuide::Show() {
    if (count > 0) return;
    gameObject()->SetActive(true);
    ++count;
    counted = true;
}

void OnlyOneGuide::Hide() {
    engine::GameObject* pointer = gameObject();
    if (!pointer->activeSelf()) return;
    count = 0;
    counted = false;
    pointer->SetActive(false);
}

void OnlyOneGuide::OnDestroy() {
    // A pointer destroyed while showing (its screen closed) gives the turn back, or no pointer could
    // show again for the rest of the run.
    if (counted) count = 0;
}

void OnlyOneGuide::OnCloned(engine::CloneContext& /*context*/) {
    counted = false;
}
