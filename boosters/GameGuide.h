#pragma once
// The first-level guide on the board: its object shows while level 1 is played and hides on any other
// level, decided each time the board side is switched on.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class GameGuide : public engine::Component {
public:
    static constexpr int kGuideLevel = 1;

    // Set in the scene: the guide shown on level 1.
    engine::Ref<engine::GameObject> objGuide1;

    void OnEnable() override;
};
