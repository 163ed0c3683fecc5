#pragma once
// A decorative card that shows its back while it is turned away (between 90 and 270 degrees about its
// vertical axis) and its fronts otherwise.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class CardSide : public engine::CloneableComponent<CardSide> {
public:
    engine::Ref<engine::GameObject> back;
    std::vector<engine::Ref<engine::GameObject>> fronts;

    void Update() override;
    void OnCloned(engine::CloneContext& context) override;
};
