#pragma once
// The coin anchor of the level screen: the scene's single coin end point, whose child `pos` marks where
// chest coin showers start. Sequences run on it outlive the popups that start them.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/MonoSingleton.h"

class GemEndPos : public MonoSingleton<GemEndPos> {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> pos;
};
