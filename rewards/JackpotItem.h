#pragma once
// The jackpot's hub item on the level screen: shown from ten open levels on, a badge while free drops
// are held, and the 48-hour refill countdown that hands out a free drop when none is left.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class JackpotItem : public engine::Component {
public:
    // Set in the scene. The countdown text sits in its own frame (its parent), which may be absent.
    engine::Ref<engine::Button> buttonOpen;
    engine::Ref<engine::GameObject> objTips;
    engine::Ref<engine::Text> textLeftTime;

    void RefreshContent();
    void OnButtonOpenJackpotTaped();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::GameObject* LeftTimeFrame() const;

    engine::Subscription freeTimesChanged_;
};
