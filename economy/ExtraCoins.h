#pragma once
// The extra-coins badge of the coin shop: rewards a player who keeps visiting the shop without buying
// with a bonus share on every shop coin amount, shows it as a percentage and ends it for good once a
// purchase has been delivered.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class ExtraCoins : public engine::Component {
public:
    static constexpr const char* kHaveBoughtExtraKey = "have_bought_extra";
    static constexpr const char* kShopEnterTimesKey = "shop_enter_times";
    static constexpr const char* kHaveBoughtGoldKey = "HaveBoughtGold";

    // The bonus fraction in force: 0, 0.25, 0.5 or 1. Memory only; written by RefreshContent alone,
    // and kept until the next evaluation.
    static inline float extraCoins = 0;
    // Raised when the offer has been used.
    static inline engine::Event<> actiionHaveBought;

    // The offer has been used ("have_bought_extra" is 1).
    static bool HasBoughtExtra();
    // True stores the mark and raises actiionHaveBought; false does nothing (the offer never returns).
    static void SetHasBoughtExtra(bool value);

    // The fraction the saved state earns now, by the tiers of visits and open levels.
    static float Evaluate();

    // Set in the layout: the visible badge and its percentage label.
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Text> text;

    // Evaluates the rule into extraCoins, shows or hides the badge and writes "+N%".
    void RefreshContent();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Subscription haveBought_;
};
