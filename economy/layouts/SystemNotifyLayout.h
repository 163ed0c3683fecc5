#pragma once
// Builds the scene object "SystemNotify" that receives the Android side's messages, with the switched-off
// templates of the coin burst (one flying coin and the "+coins" label).
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class SystemNotify;

class SystemNotifyLayout {
public:
    // Under parent (the managers' root). goldPos is where flying coins land (the coin counter); without
    // one they land on the centre of the panel manager's object.
    static SystemNotify* Build(engine::Scene& scene, engine::GameObject* parent,
                               engine::GameObject* goldPos = nullptr);
};
