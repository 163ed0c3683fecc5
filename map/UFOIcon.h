#pragma once
// The level screen's marker of an armed UFO joker: its picture shows while the saved "UFO" flag is 1.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UFOIcon : public engine::Component {
public:
    static constexpr const char* kUfoKey = "UFO";

    engine::Ref<engine::GameObject> ufoIcon;

    void OnEnable() override;
};
