#pragma once
// The row of game icons in the bottom promotion bar, each with a "new" mark until it is tapped; a tap
// opens that game's store page.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"

class IconAd : public engine::Component {
public:
    engine::Ref<engine::GameObject> objContent;
    std::vector<engine::Ref<engine::GameObject>> objTips;
    std::vector<engine::Ref<engine::RawImage>> imageAds;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void OnButtonAdTaped(int i);

private:
    engine::Subscription ready_;
};
