#pragma once
// The store popup of the second panel framework (UIPanelType::UIStore): six pack rows, the first shown
// alone until the player asks for more, a first-purchase badge and a piggy-bank teaser while the piggy
// can be bought. Each opening counts as a shop visit; its buy buttons only give the tap sound.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelSingleton.h"

class UIStore : public UIPanelSingleton<UIStore, UIBasePanel> {
public:
    static constexpr int kRowCount = 6;
    // The amounts written on the rows, label i entry i; the first six are the coin shop's packs.
    static constexpr std::array<int, 14> GemsCount = {150, 500,  1000, 2500, 5000,  10000, 200,
                                                      500, 1000, 2500, 5000, 10000, 150,   150};
    static constexpr std::array<int, 3> CoinsCount = {2000, 10000, 50000};
    static constexpr std::array<int, 3> GemsSpend = {120, 500, 2000};

    // Shared with the coin shop, whose visits count in the same key.
    static constexpr const char* kEnterTimesKey = "shop_enter_times";
    static constexpr const char* kFirstHaveBoughtKey = "first_have_bought";

    static int EnterTimes();
    static void SetEnterTimes(int value);
    static bool FirstHaveBought();
    static void SetFirstHaveBought(bool value);

    // Set in the layout.
    std::array<engine::Ref<engine::GameObject>, kRowCount> storeItems;
    engine::Ref<engine::GameObject> buttonMore;
    engine::Ref<engine::GameObject> buttonLess;
    std::vector<engine::Ref<engine::Text>> textGemsCount;
    engine::Ref<engine::GameObject> objPiggy;
    engine::Ref<engine::Text> textPiggyCount;
    engine::Ref<engine::GameObject> objFirst;

    void OnEnter() override;
    void OnCloseAnimationFinshied() override;
    // The badge and the piggy teaser.
    void RefreshContent() override;

    void OnButtonMoreTaped();
    void OnButtonLessTaped();
    // No store item is tied to the rows: the tap sound alone.
    void OnButtonBuyTaped(int item);

    // While shown, the teaser follows the piggy model.
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowFirstRowOnly();

    engine::Subscription piggyChanged_;
};
