#pragma once
// The level screen's shortcut to the flower garden; its slot shows once the garden holds more than the
// first flower.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class IconFlower : public engine::Component {
public:
    engine::Ref<engine::GameObject> slot;

    void EnterFlowerPanel();
    void OnEnable() override;
};
