#pragma once
// The coin shop (PanelType::GoldShop): coin packs, one-time big gifts, the first-purchase offer and the
// piggy bank for real money, coins for a rewarded video, all amounts with the extra-coins bonus added.
// Its visits and closings are counted; every fourth closing asks for the offer wall.
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelGoldShop : public PanelBase {
public:
    static constexpr const char* kEnterTimesKey = "shop_enter_times";
    // Particles above this world height are scrolled out of the list's window.
    static constexpr float kParticleMaxY = 14;
    // Every this many closings open the offer wall.
    static constexpr int kOfferwallEvery = 4;

    // Openings of the coin shop ("shop_enter_times"); the store popup counts its own in the same key.
    static int EnterTimes();
    static void SetEnterTimes(int value);

    // ---- Set in the layout ----
    std::vector<engine::Ref<engine::Text>> textBundlePrices;
    engine::Ref<engine::GameObject> piggyBankGo;
    engine::Ref<engine::Text> piggyBankGoldCountText;
    engine::Ref<engine::Image> piggyBankButtonImage;
    // The grey look of the piggy-bank button while it cannot buy, a tint of its picture.
    engine::Color grayMaterial{0.55f, 0.55f, 0.55f, 1};
    engine::Ref<engine::GameObject> firstGo;
    // Big-gift rows; index j is bundle j.
    std::vector<engine::Ref<engine::GameObject>> gift;
    engine::Ref<engine::ScrollView> scroll;
    // The big-gift list is expanded; kept between openings.
    bool showMore = false;
    engine::Ref<engine::GameObject> moreButton;
    engine::Ref<engine::GameObject> lessButton;
    std::vector<engine::Ref<engine::Text>> goldValue;
    std::vector<engine::Ref<engine::Text>> goldPrice;
    std::vector<engine::Ref<engine::Text>> textBundleCoinsCounts;
    engine::Ref<engine::Text> textFirstCoinsCount;
    // The height of one row of the list: the content is fitted to its shown rows so that the list
    // scrolls over them alone. 0 leaves the content as the layout made it.
    float listRowPitch = 0;

    // ---- Controls ----
    // Buys store item `index` (the row's item is bound in the layout).
    void Buy(int index);
    // Buys the piggy bank's coins while it can be bought; otherwise nothing, not even a sound.
    void BuyPiggyBank();
    void PiggyBankTip();
    // Coins for a rewarded video, or the not-ready notice.
    void VideoGold();
    void ShowMore(bool value);
    void Exit();
    // The list scrolled: particles show only inside the window.
    void OnMove();

    // ---- Refresh steps, also event handlers ----
    void ShowGoldValue();
    void ShowPiggyBank();
    void ShowGoods();

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;
    void OnDisable() override;

    // "$" and the price in its shortest form: 1.99 reads "$1.99".
    static std::string PriceText(float price);

private:
    void HideParticles();
    void FitList();
    // The extra-coins badges inside the shop set ExtraCoins::extraCoins anew.
    void RefreshBadges();

    engine::Subscription haveBought_;
};
