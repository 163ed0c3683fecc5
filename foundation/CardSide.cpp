/*
 * Reads the turn angle at every update and switches back and fronts oppositely; exactly 90 or 270
 * degrees still shows the fronts. Cloning remaps both kinds of reference.
 */
#include "foundation/CardSide.h"

#include "engine/scene/CloneContext.h"

void CardSide::Update() {
    const float angle = transform().localEulerAngles().y;
    const bool turnedAway = angle > 90 && angle < 270;
    if (back) back->SetActive(turnedAway);
    for (auto& front : fronts)
        if (front) front->SetActive(!turnedAway);
}

void CardSide::OnCloned(engine::CloneContext& context) {
    back = context.Map(back);
    for (auto& front : fronts) front = context.Map(front);
}
