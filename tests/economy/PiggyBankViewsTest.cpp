/*
 * Checks the screens built on the piggy model: the win screen's block with its flying coins, the
 * buy popup, the payout, the menu button, and an older popup with its own payout and icon. Most
 * tests write a save, build or open one view, run frames or advance time, and compare texts,
 * animation names and active flags with the model's state. The views read the model when they are
 * shown and follow its change event, so a save written straight to the store must come before the
 * view or be followed by an explicit refresh. Purchases are observed as calls recorded on the
 * Android side.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boosters/BoosterModel.h"
#include "economy/PanelBonusGet.h"
#include "economy/PanelPiggyBank.h"
#include "economy/PanelPiggyBankBonus.h"
#include "economy/PanelWait.h"
#include "economy/PiggyBankContent.h"
#include "economy/PiggyBankIcon.h"
#include "economy/PiggyBankModel.h"
#include "economy/PiggyItem.h"
#include "economy/StoreItem.h"
#include "economy/UIPiggyBank.h"
#include "economy/layouts/PiggyLayouts.h"
#include "engine/android/RecordingAndroidSide.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "foundation/DataManager.h"
#include "foundation/UIManager.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

class PiggyBankViewsTest : public rewardstest::RewardPanelFixture {
protected:
    PiggyBankViewsTest() {
        // The layouts are registered before a test can ask for one of these panels. The
        // UISuccessful texts are static and outlive a test, so they are cleared to keep an old
        // announcement from passing for a new one.
        PiggyLayouts::Register();
        UISuccessful::title.clear();
        UISuccessful::content.clear();
    }

    // A save with piggy `index` on offer and holding `gems` coins, announced unless said otherwise.
    void Save(int index, int gems, bool announced = true, int openLevels = 250) {
        SetOpenLevels(openLevels);
        store().SetInt(PiggyBankModel::kIndexKey, index);
        store().SetInt(PiggyBankModel::kGemsKey, gems);
        // The key is deleted when the piggy is not announced, so a loop may reuse an index without
        // inheriting the mark of an earlier case.
        const std::string key = PiggyBankModel::kNewPiggyKey + std::to_string(index);
        if (announced)
            store().SetInt(key, 1);
        else
            store().DeleteKey(key);
    }
    static PiggyBankModel& Model() { return PiggyBankModel::Instance(); }

    static bool PopupOpen() {
        UIBasePanel* popup = UIManager::Instance().GetPanel(UIPanelType::UIPiggyBank);
        // GetPanel may yield null, which counts as closed.
        return popup && UIManager::Instance().IsOpen(popup);
    }
    static const std::string& Row(int row) { return MultiLanguage::GetLanguageStringById(row); }

    PiggyBankContent* Content() {
        PiggyBankContent* content = PiggyLayouts::BuildPiggyBankContent(
            scene(), canvas, {0, -165}, {{{-160, 140}, {0, 140}, {160, 140}}});
        harness.Frames(1);
        return content;
    }
    // Coins flying from the three start points.
    static int FlyingCoins(const PiggyBankContent& content) {
        // A child counts when it is alive and named RotateCoin, which leaves out destroyed coins
        // that are still listed and other children of a start point.
        int n = 0;
        for (const auto& start : content.transformGoldStarts)
            for (engine::Transform* child : start->transform().children())
                n += child->gameObject()->IsAlive() && child->gameObject()->name() == "RotateCoin" ? 1 : 0;
        return n;
    }
    UIPiggyBank* OpenPopup() {
        UIManager::Instance().OpenPanel(UIPanelType::UIPiggyBank);
        harness.Frames(1);
        return UIPiggyBank::Instance();
    }
};

TEST_F(PiggyBankViewsTest, AThreeStarWinFillsThePiggyAndOpensThePopupOnceWhenItBecomesBuyable) {
    // The stars are worth 10, 20 and 40 coins, so 240 grows to 250, 270 and 310. The limit for
    // buying lies above 250, so the second coin is the one that crosses it.
    Save(0, 240);
    PiggyBankContent* content = Content();
    // With the 0.6 s flight the coins land at about 0.93, 1.43 and 1.93 s, each shortly before one
    // of the steps below.
    const float startTimes[3] = {1.0f / 3, 5.0f / 6, 4.0f / 3};
    struct Step {
        double at;
        int coins;
        bool popup;
    };
    // Each coin lands 0.6 s after it left.
    const Step steps[] = {{1.0, 250, false}, {1.5, 270, true}, {2.2, 310, false}};
    double now = 0;
    int next = 0;
    for (const Step& step : steps) {
        // Time moves exactly to each due start before the coin leaves. At step 1.0 this launches
        // stars 0 and 1, but only the first has landed when the step is checked.
        while (next < 3 && startTimes[next] <= step.at) {
            harness.Advance(startTimes[next] - now);
            now = startTimes[next];
            content->TryAddCoinsToPiggy(next++);
        }
        harness.Advance(step.at - now);
        now = step.at;
        SCOPED_TRACE("at " + std::to_string(step.at));
        EXPECT_EQ(Model().CurrentGems(), step.coins);
        EXPECT_EQ(content->textCount->text(), std::to_string(step.coins));
        EXPECT_EQ(PopupOpen(), step.popup);
        // The popup is closed again, so a second opening would show.
        if (PopupOpen()) UIManager::Instance().ClosePanel();
    }
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::ReadyToBuy);
    EXPECT_EQ(content->sgPiggy->CurrentAnimationName(), "animation2");
    harness.Frames(2);
    // The last coin landed before 2.2 s, so after two more frames none may be left behind.
    EXPECT_EQ(FlyingCoins(*content), 0);
}

TEST_F(PiggyBankViewsTest, TheCoinThatFillsThePiggyOpensThePopupAndMarksItAnnounced) {
    Save(0, 490);
    PiggyBankContent* content = Content();
    // Star 2 is worth 40, and 490 + 40 is capped at 500. The piggy was buyable already, so it is
    // the step to full that opens the popup here.
    content->TryAddCoinsToPiggy(2);
    harness.Advance(0.7);
    EXPECT_EQ(Model().CurrentGems(), PiggyBankModel::maxGems);
    EXPECT_EQ(Model().GetStatus(), PiggyStatus::Full);
    EXPECT_TRUE(PopupOpen());
}

TEST_F(PiggyBankViewsTest, CoinsBounceOffAFullPiggyAndTheCountStays) {
    Save(0, PiggyBankModel::maxGems);
    PiggyBankContent* content = Content();
    for (int k = 0; k < 3; ++k) content->TryAddCoinsToPiggy(k);
    EXPECT_EQ(FlyingCoins(*content), 3);
    // Near the end of its jump each coin is over the piggy.
    harness.Advance(0.58);
    const engine::Vector3 piggy = content->sgPiggy->transform().position();
    for (const auto& start : content->transformGoldStarts) {
        // The size check guards the index below: the coin is the second child of its start point.
        ASSERT_EQ(start->transform().children().size(), 2u);
        const engine::Vector3 coin = start->transform().children()[1]->position();
        EXPECT_NEAR(coin.x, piggy.x, 15);
        EXPECT_NEAR(coin.y, piggy.y, 40);
    }
    // The clock is now at 0.65 s, just past the landing at 0.6 s.
    harness.Advance(0.07);
    EXPECT_EQ(content->sgPiggy->CurrentAnimationName(), "animation2");
    // The bounce still carries the coins for 0.8 s.
    EXPECT_EQ(FlyingCoins(*content), 3);
    // At 1.55 s the flight and the bounce, 0.6 + 0.8 = 1.4 s, are over.
    harness.Advance(0.9);
    EXPECT_EQ(FlyingCoins(*content), 0);
    EXPECT_EQ(Model().CurrentGems(), PiggyBankModel::maxGems);
    EXPECT_EQ(content->textCount->text(), "500");
    EXPECT_FALSE(PopupOpen());
    harness.Advance(1.0);
    EXPECT_EQ(content->sgPiggy->CurrentAnimationName(), "standy");
    // The sound plays for a coin that bounces off too, although nothing is added.
    EXPECT_EQ(PlayedCount("Sound/piggy_add_gems"), 3);
}

TEST_F(PiggyBankViewsTest, AFillOutsideTheStarsOrWithoutASavingPiggyMakesNoCoin) {
    struct Case {
        const char* name;
        int index;
        int gems;
        bool announced;
        int openLevels;
    };
    // The valid star indexes are 0 to 2, so the first two cases fail on the index. The last two
    // use star 0 and fail on the status: an unannounced empty piggy is still NewPiggy, and 10 open
    // levels are below the first threshold.
    const Case cases[] = {
        {"fourth star", 3, 100, true, 250},
        {"negative index", -1, 100, true, 250},
        {"new piggy", 0, 0, false, 250},
        {"not ready", 0, 100, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save(0, c.gems, c.announced, c.openLevels);
        PiggyBankContent* content = Content();
        content->TryAddCoinsToPiggy(c.index);
        EXPECT_EQ(FlyingCoins(*content), 0);
        harness.Advance(1.0);
        EXPECT_EQ(store().GetInt(PiggyBankModel::kGemsKey), c.gems);
        // Each case builds its own block, so the old one is removed at once and cannot react to
        // the next save.
        scene().DestroyImmediate(content->gameObject());
    }
}

TEST_F(PiggyBankViewsTest, TheBlockShowsThePiggyOnlyWhileOneIsBeingSaved) {
    struct Case {
        int gems;
        bool announced;
        int openLevels;
        bool piggyShown;
        int row;
        const char* animation;
    };
    // The first two cases are NotReady and NewPiggy; both show the other object, and their row and
    // animation are not compared. A buyable piggy with 300 coins looks the same as one with 100,
    // and only a full one changes the text and the animation.
    const Case cases[] = {
        {0, true, 10, false, 0, ""},
        {0, false, 250, false, 0, ""},
        {100, true, 250, true, PiggyBankContent::kTotalRow, "standy"},
        {300, true, 250, true, PiggyBankContent::kTotalRow, "standy"},
        {500, true, 250, true, PiggyBankContent::kFullRow, "animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " coins, open " + std::to_string(c.openLevels));
        Save(0, c.gems, c.announced, c.openLevels);
        PiggyBankContent* content = Content();
        EXPECT_EQ(content->objPiggy->activeSelf(), c.piggyShown);
        EXPECT_EQ(content->objOther->activeSelf(), !c.piggyShown);
        EXPECT_EQ(content->textCount->text(), std::to_string(c.gems));
        if (c.piggyShown) {
            EXPECT_EQ(content->textDescription->text(), Row(c.row));
            EXPECT_EQ(content->sgPiggy->CurrentAnimationName(), c.animation);
        }
        scene().DestroyImmediate(content->gameObject());
    }
}

TEST_F(PiggyBankViewsTest, ThePopupOffersTheBuyOnlyWhenThePiggyCanBeBought) {
    struct Case {
        int gems;
        bool interactable;
        int bold;
        int info;
        int des;
        const char* animation;
    };
    // 100 coins are below the buying limit, 300 are above it and 500 are full. The texts change
    // with all three states, while the description row changes for the full piggy alone.
    const Case cases[] = {
        {100, false, UIPiggyBank::kSavingBoldRow, UIPiggyBank::kSavingInfoRow, UIPiggyBank::kTotalRow,
         "animation"},
        {300, true, UIPiggyBank::kReadyBoldRow, UIPiggyBank::kReadyInfoRow, UIPiggyBank::kTotalRow, "standy"},
        {500, true, UIPiggyBank::kFullBoldRow, UIPiggyBank::kFullInfoRow, UIPiggyBank::kFullRow, "animation"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " coins");
        Save(0, c.gems);
        UIPiggyBank* popup = OpenPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->buttonCollect->interactable(), c.interactable);
        // The button's animator is switched together with the button, so a button that cannot be
        // pressed does not move.
        EXPECT_EQ(popup->buttonCollect->GetComponent<engine::Animator>()->enabled(), c.interactable);
        EXPECT_EQ(popup->textBold->text(), Row(c.bold));
        EXPECT_EQ(popup->textInfo->text(), Row(c.info));
        EXPECT_EQ(popup->textDes->text(), Row(c.des));
        EXPECT_EQ(popup->textGemsCount->text(), std::to_string(c.gems));
        EXPECT_EQ(popup->skeletonGraphicPiggy->CurrentAnimationName(), c.animation);
        // Building a std::string compares the characters; comparing two char pointers would
        // compare addresses. The saving and the full piggy share this animation name, so the loop
        // flag tells them apart: it is set for 500 coins and not for 100.
        if (c.animation == std::string("animation")) {
            EXPECT_EQ(popup->skeletonGraphicPiggy->GetCurrent(0)->loop, c.gems == 500);
        }
        // Ends the popup as its closing animation would, so the next pass opens it afresh with the
        // new save.
        popup->OnCloseAnimationFinshied();
        harness.Frames(1);
    }
}

TEST_F(PiggyBankViewsTest, CollectBuysStoreItemFifteen) {
    Save(0, 300);
    UIPiggyBank* popup = OpenPopup();
    // Calls recorded while the popup opened are dropped, so the list below holds nothing but the
    // purchase.
    harness.android().Clear();
    popup->OnButtonCollectTaped();
    // The store item number is sent with 50 added to it.
    const engine::AndroidCall buy{"saveParam", {engine::AndroidArg(50 + UIPiggyBank::kStoreItem)}};
    EXPECT_EQ(harness.android().calls(), std::vector<engine::AndroidCall>{buy});
    EXPECT_EQ(PlayedCount("Sound/button_taped"), 1);
}

// The popup stays under the payout: it must show the next piggy, and a second tap must not buy again.
TEST_F(PiggyBankViewsTest, ABoughtPiggyCannotBeBoughtAgainFromThePopup) {
    Save(0, 300);
    UIPiggyBank* popup = OpenPopup();
    harness.android().Clear();
    popup->OnButtonCollectTaped();
    EXPECT_FALSE(popup->buttonCollect->interactable()) << "locked while the purchase waits";
    // The handler is called directly and so bypasses the button's lock; it has to refuse the
    // second tap itself.
    popup->OnButtonCollectTaped();
    EXPECT_EQ(harness.android().calls().size(), 1u) << "no second purchase while the first waits";

    // Plays the store's answer for this item, which runs the payout while the popup is still open.
    StoreItem::Deliver(std::to_string(UIPiggyBank::kStoreItem));
    harness.Frames(1);
    ASSERT_TRUE(PopupOpen());
    // Piggy 1 is now current and empty, so the popup must have refreshed itself without being
    // reopened.
    EXPECT_EQ(popup->textGemsCount->text(), "0");
    EXPECT_FALSE(popup->buttonCollect->interactable());
    harness.android().Clear();
    popup->OnButtonCollectTaped();
    EXPECT_TRUE(harness.android().calls().empty()) << "the next piggy is not for sale yet";
    EXPECT_EQ(store().GetInt(PiggyBankModel::kIndexKey), 1);

    // A purchase the store never answers unlocks the button again after the wait.
    Save(1, 300);
    // Save wrote 300 coins past the model without an event, so the popup is told to read them;
    // this makes the new piggy buyable.
    popup->RefreshContent();
    popup->OnButtonCollectTaped();
    // Half a second beyond the wait panel's own closing delay, with no delivery in between.
    harness.Advance(PanelWait::kSelfCloseDelay + 0.5);
    EXPECT_TRUE(popup->buttonCollect->interactable());
}

TEST_F(PiggyBankViewsTest, ThePayoutAnnouncesTheCoinsAddsThemAndMovesOnToTheNextPiggy) {
    Save(0, 320);
    const int goldBefore = DataManager::GetGoldCount();
    // The payout is static and runs here without an open popup. It has to take the 320 coins for
    // the text and the gold before it empties the piggy, or both would show 0.
    UIPiggyBank::NotifyUserHaveBought();
    harness.Frames(1);
    EXPECT_EQ(UISuccessful::title, "Congratulations!");
    EXPECT_EQ(UISuccessful::content, "You have got 320 Coins");
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);
    UIBasePanel* announced = UIManager::Instance().GetPanel(UIPanelType::UISuccessful);
    EXPECT_TRUE(announced && UIManager::Instance().IsOpen(announced));
    EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + 320);
    EXPECT_EQ(Model().CurrentGems(), 0);
    EXPECT_EQ(store().GetInt(PiggyBankModel::kIndexKey), 1);
}

TEST_F(PiggyBankViewsTest, ThePiggyButtonHidesItsContentOnlyWhileNoPiggyIsOnOffer) {
    struct Case {
        int gems;
        bool announced;
        int openLevels;
        bool content;
        bool full;
    };
    // A new piggy keeps the button's content visible, unlike the block on the win screen, which
    // hides the piggy in that state. Only NotReady hides it.
    const Case cases[] = {
        {0, true, 10, false, false},
        {0, false, 250, true, false},
        {300, true, 250, true, false},
        {500, true, 250, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gems) + " coins, open " + std::to_string(c.openLevels));
        Save(0, c.gems, c.announced, c.openLevels);
        PiggyItem* item = PiggyLayouts::BuildPiggyItem(scene(), canvas, {});
        harness.Frames(1);
        EXPECT_EQ(item->objContent->activeSelf(), c.content);
        // These are the objects' own flags: the normal look is expected to be on even in the first
        // case, where the content around it is hidden.
        EXPECT_EQ(item->objNormal->activeSelf(), !c.full);
        EXPECT_EQ(item->objFull->activeSelf(), c.full);
        EXPECT_EQ(item->sgPiggy->CurrentAnimationName(), c.full ? "animation" : "standy");
        scene().DestroyImmediate(item->gameObject());
    }
}

TEST_F(PiggyBankViewsTest, ThePiggyButtonFollowsTheModelOnlyWhileShown) {
    Save(0, 100);
    PiggyItem* item = PiggyLayouts::BuildPiggyItem(scene(), canvas, {});
    harness.Frames(1);
    Model().AddGems(20);
    EXPECT_EQ(item->textCount->text(), "120");
    item->gameObject()->SetActive(false);
    // The model now holds 140, but the hidden button keeps its old 120.
    Model().AddGems(20);
    EXPECT_EQ(item->textCount->text(), "120");
    item->gameObject()->SetActive(true);
    // Showing the button reads the model again at once; no frame is run in between.
    EXPECT_EQ(item->textCount->text(), "140");
}

TEST_F(PiggyBankViewsTest, TheOlderPopupInAFullPiggyShowsTheFullLookAndPulsesTheBuyButton) {
    Save(0, 500);
    panels->EnterPanel(PanelType::PiggyBank);
    harness.Frames(1);
    auto* panel = Panel<PanelPiggyBank>(PanelType::PiggyBank);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->iconFull->activeSelf());
    EXPECT_FALSE(panel->icon->activeSelf());
    EXPECT_TRUE(panel->fullText->activeSelf());
    EXPECT_FALSE(panel->tittleText->activeSelf());
    EXPECT_FALSE(panel->TextGo[0]->activeSelf());
    EXPECT_FALSE(panel->TextGo[1]->activeSelf());
    EXPECT_TRUE(panel->TextGo[2]->activeSelf());
    EXPECT_TRUE(panel->collectButton->GetComponent<engine::Button>()->interactable());
    harness.Advance(0.25);
    // The pulse stretches the button sideways while it flattens it, so the two axes move in
    // opposite directions from 1.
    EXPECT_GT(panel->collectButton->transform().localScale().x, 1.0f);
    EXPECT_LT(panel->collectButton->transform().localScale().y, 1.0f);

    // A piggy that cannot be bought takes no buy and does not pulse.
    store().SetInt(PiggyBankModel::kGemsKey, 100);
    // The 100 coins went straight into the store, so the panel has to be told to read them. This
    // must also stop the running pulse and put the scale back to 1.
    panel->ShowCount();
    harness.Advance(0.25);
    EXPECT_FALSE(panel->collectButton->GetComponent<engine::Button>()->interactable());
    EXPECT_FLOAT_EQ(panel->collectButton->transform().localScale().x, 1.0f);
    harness.android().Clear();
    // Called without the button, so the refusal has to come from Buy itself.
    panel->Buy();
    EXPECT_TRUE(harness.android().calls().empty());
}

TEST_F(PiggyBankViewsTest, TheOlderPayoutPaysThroughTheRewardPanelAndKeepsThePiggy) {
    // 120 coins are below the buying limit, yet this payout hands them over: it does not depend on
    // the piggy being buyable.
    Save(2, 120);
    panels->EnterPanel(PanelType::PiggyBankBonus);
    harness.Frames(1);
    auto* panel = Panel<PanelPiggyBankBonus>(PanelType::PiggyBankBonus);
    ASSERT_NE(panel, nullptr);
    store().SetInt(PanelPiggyBankBonus::kPiggyBankOpenKey, 1);
    panel->GetBonus();
    harness.Frames(1);
    // The default of -1 tells a stored 0 from a key that was deleted.
    EXPECT_EQ(store().GetInt(PanelPiggyBankBonus::kPiggyBankOpenKey, -1), 0);
    // The coins travel in slot 0 of the static bonus array, and the other slots must be zero so
    // that the reward panel grants nothing else.
    EXPECT_EQ(PanelBonusGet::normalBonus[0], 120);
    for (size_t i = 1; i < PanelBonusGet::normalBonus.size(); ++i)
        EXPECT_EQ(PanelBonusGet::normalBonus[i], 0);
    EXPECT_EQ(PanelBonusGet::bonusType, PanelBonusGet::BonusType::Normal);
    EXPECT_NE(Panel<PanelBonusGet>(PanelType::BonusGet), nullptr);
    EXPECT_EQ(Model().CurrentGems(), 0);
    // The coins are gone but the index stays at 2, whereas the newer payout moves on to the next
    // piggy.
    EXPECT_EQ(store().GetInt(PiggyBankModel::kIndexKey), 2);
}

TEST_F(PiggyBankViewsTest, TheGoldPiggyIconShowsTheDataManagersPiggyAndOpensTheOlderPopup) {
    PiggyBankIcon* icon = PiggyLayouts::BuildPiggyBankIcon(scene(), canvas, {});
    harness.Frames(1);
    // This icon reads DataManager's own piggy values, not PiggyBankModel. They change after the
    // icon was built, and it must follow without a refresh call.
    DataManager::SetShowPiggyBank(true);
    DataManager::SetPiggyBankGoldCount(40);
    EXPECT_TRUE(icon->slot->activeSelf());
    // The expected values are read back from DataManager, so the checks hold whether or not 40
    // coins fill that piggy.
    EXPECT_EQ(icon->countText->text(), std::to_string(DataManager::GetPiggyBankGoldCount()));
    EXPECT_EQ(icon->gold->activeSelf(), !DataManager::PiggyBankGoldFull());
    EXPECT_EQ(icon->collect->activeSelf(), DataManager::PiggyBankGoldFull());
    icon->Enter();
    harness.Frames(1);
    EXPECT_NE(TopAs<PanelPiggyBank>(), nullptr);
}

}  // namespace
