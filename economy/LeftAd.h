#pragma once
// One picture at the side of the level screen showing the promoted game the player has tapped least,
// with a "new" mark until it is tapped; a tap opens its store page.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

class LeftAd : public engine::Component {
public:
    engine::Ref<engine::GameObject> leftAd;
    engine::Ref<engine::RawImage> leftAdImage;
    int adIndex = 0;
    engine::Ref<engine::GameObject> objTips;

    void OnEnable() override { RefreshContent(); }
    void RefreshContent();
    void OnButtonPlayGameTadped();
};
