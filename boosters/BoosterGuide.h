#pragma once
// The hint mark of one booster: hidden while the booster is locked, shown once it is unlocked until the
// player has tapped it once (saved as "guide_finish_" + index).
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class BoosterGuide : public engine::CloneableComponent<BoosterGuide> {
public:
    static constexpr const char* kFinishKey = "guide_finish_";

    BoosterGuide() = default;
    // A copy takes the settings; it subscribes for itself when it is enabled.
    BoosterGuide(const BoosterGuide& other)
        : engine::CloneableComponent<BoosterGuide>(other), index(other.index), objContent(other.objContent) {}

    // The booster index 0..6, set in the layout.
    int index = 0;
    // The hint picture.
    engine::Ref<engine::GameObject> objContent;

    // Bound to the guide's button: the hint is answered for good.
    void OnButtonTaped();
    // Shows the hint exactly while the booster is unlocked and the hint not yet answered.
    void RefreshContent();

    static std::string FinishKey(int index) { return kFinishKey + std::to_string(index); }

    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(engine::CloneContext& context) override;

private:
    engine::Subscription unlockSubscription;
};
