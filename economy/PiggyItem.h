#pragma once
// A piggy-bank button a screen places: the coins in a normal or a full look, kept up to date with the
// piggy model while shown, and a tap that opens the piggy popup.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class PiggyItem : public engine::Component {
public:
    // Set in the layout; textFull is the layout's own text.
    engine::Ref<engine::Text> textCount;
    engine::Ref<engine::Text> textFull;
    engine::Ref<engine::GameObject> objNormal;
    engine::Ref<engine::GameObject> objFull;
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::SkeletonAnimation> sgPiggy;

    void RefreshContent();
    void OnButtonPiggyTaped();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription changed_;
};
