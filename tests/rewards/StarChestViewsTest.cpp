/*
 * Plays the star chest from the item in the top bar to the paid reward. The item offers the
 * opening at 20 stars; its button sets isOpening and brings up the popup, which lands the chest,
 * reveals three cards and shows Claim. Claiming closes the popup, sends coins to the gem anchor,
 * and only later pays, empties the chest and clears isOpening. That flag is shared by item, model
 * and popup and keeps a full chest from being opened twice while the payment is pending. Each
 * stage runs on game time, so the tests advance the harness between taps.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "boosters/BoosterModel.h"
#include "economy/GameItems.h"
#include "economy/LivesModel.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "foundation/GemEndPos.h"
#include "foundation/UIManager.h"
#include "rewards/StarChestItem.h"
#include "rewards/StarChestModel.h"
#include "rewards/UIChestOpen.h"
#include "rewards/UIStarChestInfo.h"
#include "rewards/layouts/ChestLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

class StarChestViewsTest : public rewardstest::RewardPanelFixture {
protected:
    StarChestViewsTest() {
        ChestLayouts::Register();
        // Static values outlive a single test, so they are reset before the views are built and
        // again in the destructor.
        ResetChest();
        OnlyOneGuide::count = 0;
        engine::GameObject* bar = LayoutKit::Node(scene(), canvas, "TopBar", {720, 100}, {0, 570});
        anchor = ChestLayouts::BuildGemEndPos(scene(), bar, {-90, 0}, {0, -570});
        item = ChestLayouts::BuildStarChestItem(scene(), bar, {270, 0});
        harness.Frames(1);
    }
    ~StarChestViewsTest() override {
        ResetChest();
        OnlyOneGuide::count = 0;
    }

    // These two values are kept in memory and not in the store, so a new store does not reset
    // them. Starting from LevelChest also lets a test see that the item itself switches the popup
    // to the star chest.
    static void ResetChest() {
        StarChestModel::Instance().isOpening = false;
        UIChestOpen::chestType = ChestType::LevelChest;
    }
    void SetChest(int stars, int index) {
        store().SetInt(StarChestModel::kStarCountKey, stars);
        store().SetInt(StarChestModel::kChestIndexKey, index);
        // Writing the store directly raises no event, so the item has to be refreshed by hand.
        item->RefreshContent();
    }
    static StarChestModel& Model() { return StarChestModel::Instance(); }
    static UIChestOpen* Popup() {
        return dynamic_cast<UIChestOpen*>(UIManager::Instance().GetPanel(UIPanelType::UIChestOpen));
    }
    // A popup can still exist after it has closed, so finding the panel is not enough to call it
    // open.
    static bool IsOpen(UIPanelType type) {
        UIBasePanel* panel = UIManager::Instance().GetPanel(type);
        return panel && UIManager::Instance().IsOpen(panel);
    }
    // Opens the full chest from its button and plays the popup up to its Claim button.
    UIChestOpen* OpenToClaim() {
        // Needs a full chest and isOpening false, or the tap does nothing and the result is null,
        // which callers assert against. The waits cover the landing and then the cards, the last
        // of which shows 2.167 s after the tap.
        item->OnButtonChestOpenTaped();
        harness.Frames(1);
        UIChestOpen* popup = Popup();
        if (!popup) return nullptr;
        harness.Advance(2.0);
        popup->OnButtonOpenTaped();
        harness.Advance(3.0);
        return popup;
    }
    // Coins of the shower are children of the anchor and are recognised by their layout name;
    // those already destroyed are left out. The anchor must still exist when this is called.
    int ShowerCoins() const {
        int n = 0;
        for (engine::Transform* child : anchor->transform().children())
            n += child->gameObject()->IsAlive() && child->gameObject()->name() == UIChestOpen::kCoinLayout
                     ? 1
                     : 0;
        return n;
    }

    GemEndPos* anchor = nullptr;
    StarChestItem* item = nullptr;
};

TEST_F(StarChestViewsTest, TheItemShowsTheCountAndOffersTheOpeningOnlyWhenFullAndNotBeingOpened) {
    struct Case {
        int stars;
        bool opening;
        int guideTapped;
        bool open;
        bool guide;
        const char* animation;
    };
    // The open button needs 20 stars and no opening in progress; the guide also needs an untapped
    // button. With 20 stars and an opening in progress, the item looks the same as one with 19.
    const Case cases[] = {
        {7, false, 0, false, false, "idle"},   {19, false, 0, false, false, "idle"},
        {20, false, 0, true, true, "standby"}, {20, false, 1, true, false, "standby"},
        {20, true, 0, false, false, "idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stars) + " stars, opening " + std::to_string(c.opening) + ", tapped " +
                     std::to_string(c.guideTapped));
        // The guide key and the flag come before SetChest, because its refresh is what reads them.
        store().SetInt(StarChestItem::kGuideKey, c.guideTapped);
        Model().isOpening = c.opening;
        SetChest(c.stars, 0);
        harness.Advance(0.6);
        EXPECT_EQ(item->textCurrentMaxStars->text(), std::to_string(c.stars) + "/20");
        EXPECT_FLOAT_EQ(item->ImageProgress->fillAmount(), static_cast<float>(c.stars) / 20.0f);
        EXPECT_EQ(item->objOpen->activeSelf(), c.open);
        EXPECT_EQ(item->onlyOneGuide->gameObject()->activeSelf(), c.guide);
        EXPECT_EQ(item->saChest->CurrentAnimationName(), c.animation);
    }
}

TEST_F(StarChestViewsTest, EachArrivingStarShakesTheItemInPlaceWithShortLivedSparkles) {
    SetChest(3, 0);
    const engine::Vector3 rest = item->transform().localPosition();
    // Stars 0.1 s apart can arrive while the item is still shaking. If the resting place were
    // taken from a shaken position, the item would drift a little with each star, so
    // positionBackUp must still equal the place noted before the first one.
    for (int i = 0; i < 3; ++i) {
        Model().AddOneStar();
        harness.Advance(0.1);
    }
    EXPECT_EQ(item->textCurrentMaxStars->text(), "6/20");
    EXPECT_EQ(item->positionBackUp, rest);
    EXPECT_NE(item->gameObject()->FindChild(StarChestItem::kChestEffectLayout), nullptr);
    EXPECT_NE(item->transformStar->FindChild(StarChestItem::kStarEffectLayout), nullptr);
    harness.Advance(1.6);
    EXPECT_EQ(item->transform().localPosition(), rest);
    EXPECT_EQ(item->gameObject()->FindChild(StarChestItem::kChestEffectLayout), nullptr);
    EXPECT_EQ(item->transformStar->FindChild(StarChestItem::kStarEffectLayout), nullptr);
}

TEST_F(StarChestViewsTest, TheOpenButtonOpensTheStarChestOnceAndEndsTheGuide) {
    SetChest(20, 0);
    // While an opening is in progress the tap is ignored altogether: no popup comes up and the
    // guide is not marked as done.
    Model().isOpening = true;
    item->OnButtonChestOpenTaped();
    harness.Frames(1);
    EXPECT_FALSE(IsOpen(UIPanelType::UIChestOpen));
    EXPECT_EQ(store().GetInt(StarChestItem::kGuideKey), 0);

    Model().isOpening = false;
    item->OnButtonChestOpenTaped();
    harness.Frames(1);
    EXPECT_TRUE(IsOpen(UIPanelType::UIChestOpen));
    EXPECT_EQ(UIChestOpen::chestType, ChestType::StarChest);
    EXPECT_EQ(store().GetInt(StarChestItem::kGuideKey), 1);
    EXPECT_TRUE(Model().isOpening);

    // The info button has no such guard and works while isOpening is still set.
    item->OnButtonChestInfoTaped();
    harness.Frames(1);
    EXPECT_TRUE(IsOpen(UIPanelType::UIStarChestInfo));
}

TEST_F(StarChestViewsTest, ThePopupLandsTheChestThenRevealsTheCardsOneByOne) {
    SetChest(20, 0);
    item->OnButtonChestOpenTaped();
    harness.Frames(1);
    UIChestOpen* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The star chest uses the purple skeleton, so the blue one must stay off.
    EXPECT_FALSE(popup->blueChestSA->gameObject()->activeSelf());
    EXPECT_TRUE(popup->purpleChestSA->gameObject()->activeSelf());
    EXPECT_EQ(popup->purpleChestSA->CurrentAnimationName(), "init");
    EXPECT_FALSE(popup->objButtonOpen->activeSelf());
    // The chest passes from "init" to "whereabouts" by 0.6 s, at a scale of 0.8, and to "standby"
    // by 2.2 s. The Open button shows only in that last stage.
    harness.Advance(0.6);
    EXPECT_EQ(popup->purpleChestSA->CurrentAnimationName(), "whereabouts");
    EXPECT_FLOAT_EQ(popup->purpleChestSA->transform().localScale().x, 0.8f);
    harness.Advance(1.6);
    EXPECT_EQ(popup->purpleChestSA->CurrentAnimationName(), "standby");
    EXPECT_TRUE(popup->objButtonOpen->activeSelf());
    EXPECT_FLOAT_EQ(popup->objButtonOpen->transform().localScale().x, 1.0f);

    popup->OnButtonOpenTaped();
    // When each card shows, counted from the tap: 0.5, 1.4 and 2.167 s.
    const struct {
        double at;
        int cards;
    } steps[] = {{0.45, 0}, {0.55, 1}, {1.35, 1}, {1.45, 2}, {2.1, 2}, {2.25, 3}};
    double now = 0;
    for (const auto& step : steps) {
        // The table holds times since the tap, so each step advances by the difference from the
        // one before. The checks lie just before and just after each card's time, such as 0.45 and
        // 0.55 around 0.5.
        harness.Advance(step.at - now);
        now = step.at;
        int shown = 0;
        for (const auto& card : popup->animatorCards)
            shown += card->gameObject()->activeSelf() && card->enabled();
        EXPECT_EQ(shown, step.cards) << "at " << step.at;
    }
    EXPECT_FALSE(popup->objButtonOpen->activeSelf());
    // All three cards are out at 2.25 s, but Claim follows later and is there by 3.05 s.
    EXPECT_FALSE(popup->objButtonClaim->activeSelf());
    harness.Advance(0.8);
    EXPECT_EQ(popup->purpleChestSA->CurrentAnimationName(), "box");
    EXPECT_TRUE(popup->objButtonClaim->activeSelf());
}

TEST_F(StarChestViewsTest, TheFirstChestPaysWhatItsCardsShowAfterTheCoinShower) {
    SetChest(20, 0);
    UIChestOpen* popup = OpenToClaim();
    ASSERT_NE(popup, nullptr);
    const std::string counts[3] = {"+25", "+1", "+10"};
    const GameItem kinds[3] = {GameItem::Gems, GameItem::Boost8, GameItem::Gems};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(popup->textItemCounts[k]->text(), counts[k]);
        EXPECT_EQ(popup->gameItems[k]->GetItem(), kinds[k]);
    }
    const int goldBefore = DataManager::GetGoldCount();
    const int undoBefore = BoosterModel::GetCount(BoosterType::Undo);

    popup->OnButtonClaimTaped();
    // A second tap during the close animation pays nothing more.
    popup->OnButtonClaimTaped();
    // The popup is gone by now but nothing has been paid and the chest still holds its 20 stars.
    // Were isOpening cleared this early, the item would offer the same chest again.
    harness.Advance(1.0);
    EXPECT_FALSE(IsOpen(UIPanelType::UIChestOpen));
    // The grant is pending: the item keeps its open button hidden meanwhile.
    EXPECT_EQ(DataManager::GetGoldCount(), goldBefore);
    EXPECT_TRUE(Model().isOpening);
    EXPECT_FALSE(item->objOpen->activeSelf());

    harness.Advance(1.3);
    // The two side cards, 25 and 10, make the 35. The same step pays the undo, empties the chest,
    // moves the index to 1 and releases the flag.
    EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + 35);
    EXPECT_EQ(BoosterModel::GetCount(BoosterType::Undo), undoBefore + 1);
    EXPECT_FALSE(Model().isOpening);
    EXPECT_EQ(Model().GetStarCount(), 0);
    EXPECT_EQ(Model().GetChestIndex(), 1);
    EXPECT_TRUE(Model().IsOpened());
    EXPECT_EQ(item->textCurrentMaxStars->text(), "0/20");
    EXPECT_FALSE(item->objOpen->activeSelf());
    // Waits well past the payment to show that the second tap did not queue another one.
    harness.Advance(3.0);
    EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + 35);
    EXPECT_EQ(Model().GetChestIndex(), 1);
}

TEST_F(StarChestViewsTest, ARandomChestPaysExactlyTheAmountsAndTheBoosterItShows) {
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        SetChest(20, 10 + round);
        UIChestOpen* popup = OpenToClaim();
        ASSERT_NE(popup, nullptr);
        // Copied before claiming, because the model draws a random chest anew on each call. The
        // popup must draw once and use that result for both the cards and the payment, and asking
        // the model here would give other values.
        const UIChestOpen::Rewards shown = popup->rewards;
        EXPECT_EQ(shown.types[0], GameItem::Gems);
        EXPECT_EQ(shown.types[2], GameItem::Gems);
        const std::set<GameItem> boosters = {GameItem::Boost3, GameItem::Boost4, GameItem::Boost5,
                                             GameItem::Boost6};
        ASSERT_TRUE(boosters.count(shown.types[1]));
        EXPECT_EQ(popup->starRandomitemType, shown.types[1]);
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(popup->textItemCounts[k]->text(), "+" + std::to_string(shown.counts[k]));
            EXPECT_EQ(popup->gameItems[k]->GetItem(), shown.types[k]);
        }
        // Item kinds and booster types are separate enums; for the four boosters drawn here, the
        // kind's number minus 4 is the booster type.
        const auto booster = static_cast<BoosterType>(static_cast<int>(shown.types[1]) - 4);
        const int goldBefore = DataManager::GetGoldCount();
        const int boosterBefore = BoosterModel::GetCount(booster);
        popup->OnButtonClaimTaped();
        // Long enough for the payment, which also clears isOpening; otherwise the next round could
        // not open its chest.
        harness.Advance(2.5);
        EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + shown.counts[0] + shown.counts[2]);
        EXPECT_EQ(BoosterModel::GetCount(booster), boosterBefore + 1);
    }
}

TEST_F(StarChestViewsTest, TheCoinShowerHasEightCoinsWhateverTheChestPays) {
    // Chest 2 pays lives in the middle.
    SetChest(20, 2);
    UIChestOpen* popup = OpenToClaim();
    ASSERT_NE(popup, nullptr);
    popup->OnButtonClaimTaped();
    // At this moment all eight coins exist and none has gone yet. The number is fixed and does not
    // follow the amounts on the cards.
    harness.Advance(0.45);
    EXPECT_EQ(ShowerCoins(), 8);
    harness.Advance(2.0);
    EXPECT_EQ(ShowerCoins(), 0);
    // Each coin plays its own collect sound.
    EXPECT_EQ(PlayedCount("Sound/gold_coin_collect"), 8);
}

TEST_F(StarChestViewsTest, TheItemIconsAreMadeOnceAndReusedOnTheNextShowing) {
    SetChest(20, 0);
    UIChestOpen* popup = OpenToClaim();
    ASSERT_NE(popup, nullptr);
    GameItems* first = popup->gameItems[0];
    popup->OnButtonClaimTaped();
    harness.Advance(2.5);
    // Claiming moved the index to 1, so it is set to 3 here to give the reused middle icon another
    // booster to show.
    SetChest(20, 3);
    // The second opening has to bring back the same popup object, otherwise comparing its icons
    // with the first ones would prove nothing.
    ASSERT_EQ(OpenToClaim(), popup);
    EXPECT_EQ(popup->gameItems[0].Get(), first);
    // A single child shows that the second showing did not add another icon beside the first.
    EXPECT_EQ(popup->TransformGameItemParent[0]->transform().children().size(), 1u);
    EXPECT_EQ(popup->gameItems[1]->GetItem(), GameItem::Boost6);
}

TEST_F(StarChestViewsTest, WithoutTheCoinAnchorTheRewardsArePaidAtOnce) {
    // Leaves the coins without a target. The fixture's anchor pointer is invalid from here on, so
    // ShowerCoins cannot be used in this test.
    scene().DestroyImmediate(anchor->gameObject());
    SetChest(20, 0);
    UIChestOpen* popup = OpenToClaim();
    ASSERT_NE(popup, nullptr);
    const int goldBefore = DataManager::GetGoldCount();
    popup->OnButtonClaimTaped();
    // No time is advanced after the tap, so the payment and the release of isOpening must both
    // happen within the tap itself.
    EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + 35);
    EXPECT_FALSE(Model().isOpening);
}

}  // namespace
