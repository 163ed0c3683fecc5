// The receiver of the Android side's messages: messages arrive on the next frame, the video and offer
// wall statuses, completed shares and offer-wall coins, the grant of each rewarded video with its
// statistics report, and the coin burst that pays a doubled box reward coin by coin.
#include "economy/SystemNotify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/GameUIManager.h"
#include "board/UI_SaveArea.h"
#include "board/UI_SeedCount.h"
#include "boosters/BoosterModel.h"
#include "boosters/PanelToolUnLock.h"
#include "economy/FreeCoinsAndBoosters.h"
#include "economy/LivesModel.h"
#include "economy/SystemPorting.h"
#include "economy/layouts/SystemNotifyLayout.h"
#include "engine/android/DesktopAndroidSide.h"
#include "foundation/DataManager.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "localization/MultiLanguage.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/map/PanelStubs.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

using engine::AndroidArg;

// Puts the receiver into the reward-panel scene and sends it messages through the recording phone,
// whose recorded calls the small readers below filter. Purposes, statuses and events of
// SystemNotify are static, so they outlast a test and are reset at both ends of the fixture.
class SystemNotifyTest : public rewardstest::RewardPanelFixture {
protected:
    // The order matters: statics are cleared before the receiver is built, and the listeners are
    // added before the first frame, because the receiver announces the video status when it
    // starts. That first raise is kept in startRaises.
    SystemNotifyTest() {
        ResetNotifyStatics();
        maptest::StubsOn() = true;
        maptest::StubStackPanel(PanelType::VideoAgain);
        // A fixed date, because the count of coin videos starts again with each new day.
        harness.SetNow(2026, 3, 10);
        notify = SystemNotifyLayout::Build(scene(), scene().Find("/Manager"));
        startRaises = 0;
        SystemNotify::actionVideoStatusChanged.Add([this] { ++statusRaises; });
        SystemNotify::OnOfferWall.Add([this] { ++offerWallRaises; });
        harness.Frames(1);
        startRaises = statusRaises;
    }
    ~SystemNotifyTest() override {
        maptest::StubsOn() = false;
        ResetNotifyStatics();
    }

    // The listeners added by the fixture capture this. Without RemoveAll the static events would
    // keep them after the fixture is gone, and the next raise would call into a destroyed object.
    static void ResetNotifyStatics() {
        SystemNotify::isVideoReady = false;
        SystemNotify::isOfferwallsReady = false;
        SystemNotify::videoBonusType = 0;
        SystemNotify::shareBonusType = 0;
        SystemNotify::actionVideoStatusChanged.RemoveAll();
        SystemNotify::OnOfferWall.RemoveAll();
        SystemNotify::OnBought.RemoveAll();
        DataManager::OnOnlineDataGet.RemoveAll();
        UI_SeedCount::videoDouble = false;
        UI_SeedCount::OnVideoDouble.RemoveAll();
        PanelToolUnLock::toolIndex = 0;
        UISuccessful::title.clear();
        UISuccessful::content.clear();
        UITips::content.clear();
    }

    // A message from the phone, as the game receives it: on the next frame.
    void Message(const std::string& method, const std::string& text) {
        harness.android().SendMessage(method, text);
        harness.Frames(1);
    }
    // The message carries no purpose, so the static must be set before it is sent; the receiver
    // reads it to choose the reward.
    void Watched(int purpose) {
        SystemNotify::videoBonusType = purpose;
        Message("NotifyVideoWatched", "");
    }

    std::vector<std::string> Statistics() {
        std::vector<std::string> sent;
        for (const auto& call : harness.android().CallsTo("sendStatistics"))
            sent.push_back(std::get<std::string>(call.args[0]));
        return sent;
    }
    std::vector<engine::AndroidCall> Rewards() { return harness.android().CallsTo("onReward"); }
    // A request for a video is the command saveParam with code 8. The other codes of the same
    // command, such as those of purchases, are not counted.
    int VideoRequests() {
        int n = 0;
        for (const auto& call : harness.android().CallsTo("saveParam")) n += call.args[0] == AndroidArg{8};
        return n;
    }
    // Compares object names rather than types, so the stub that stands for VideoAgain is
    // recognised as well as a real panel.
    bool PanelInFront(PanelType type) {
        const PanelBase* top = Top();
        return top && top->gameObject()->name() == PanelTypeName(type);
    }
    // Popups such as UISuccessful have a stack of their own in UIManager; PanelInFront does not
    // see them.
    bool PopupInFront(UIPanelType type) {
        const UIBasePanel* top = UIManager::Instance().TopPanel();
        return top && top->gameObject()->name() == UIPanelTypeName(type);
    }
    static std::string Row(int row) { return MultiLanguage::GetLanguageStringById(row); }
    // Flying coins under the panel manager's object: all of them, and those shown.
    std::pair<int, int> FlyingCoins() {
        int all = 0;
        int shown = 0;
        for (engine::Transform* child : panels->gameObject()->transform().children())
            if (child->gameObject()->name().rfind("GoldTemplate", 0) == 0) {
                // rfind with position 0 is a test for the beginning of the name, so copies whose
                // name goes on after GoldTemplate are counted too.
                ++all;
                shown += child->gameObject()->activeSelf() ? 1 : 0;
            }
        return {all, shown};
    }

    SystemNotify* notify = nullptr;
    int statusRaises = 0;
    int startRaises = 0;
    int offerWallRaises = 0;
};

// Messages find their receiver by the name of its object, so a renamed object would stop getting
// them. The coin template and the coin text must be hidden as long as no burst is running.
TEST_F(SystemNotifyTest, TheReceiverSitsOnTheObjectTheAndroidSideAddresses) {
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->gameObject()->name(), "SystemNotify");
    EXPECT_EQ(SystemNotify::Instance(), notify);
    EXPECT_FALSE(notify->goldTemplate->activeSelf());
    EXPECT_FALSE(notify->goldCountText->activeSelf());
}

TEST_F(SystemNotifyTest, StartTellsTheVideoButtonsAndSoDoesTheArrivalOfTheOnlineConfiguration) {
    EXPECT_EQ(startRaises, 1);
    DataManager::OnOnlineDataGet.Raise();
    EXPECT_EQ(statusRaises, 2);
}

// SendMessage only queues. Tests that check a result therefore go through Message, which also runs
// the frame.
TEST_F(SystemNotifyTest, AMessageArrivesOnTheNextFrameNotInsideTheSend) {
    harness.android().SendMessage("NotifyVideoReady", "1");
    EXPECT_FALSE(SystemNotify::isVideoReady);
    harness.Frames(1);
    EXPECT_TRUE(SystemNotify::isVideoReady);
}

TEST_F(SystemNotifyTest, VideoStatusTexts) {
    struct Case {
        bool before;
        const char* text;
        bool after;
        bool raised;
    };
    // The text is read as a whole number, with a leading space or sign allowed: 1 means ready,
    // other numbers mean not ready. An empty text keeps the status but still raises the event. A
    // text that is no int, such as "1.0" or 99999999999, which is above 2147483647, changes
    // nothing and raises nothing.
    const Case cases[] = {
        {false, "1", true, true},     {true, "0", false, true},           {true, "2", false, true},
        {true, "", true, true},       {false, "", false, true},           {false, " 1", true, true},
        {false, "+1", true, true},    {false, "-1", false, true},         {true, "yes", true, false},
        {false, "1.0", false, false}, {true, "99999999999", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        SystemNotify::isVideoReady = c.before;
        const int raisesBefore = statusRaises;
        Message("NotifyVideoReady", c.text);
        EXPECT_EQ(SystemNotify::isVideoReady, c.after);
        EXPECT_EQ(statusRaises - raisesBefore, c.raised ? 1 : 0);
    }
}

// The offer wall compares the text itself: " 1" makes a video ready but leaves the wall closed.
// The event is raised for every text, also when the answer is no.
TEST_F(SystemNotifyTest, OnlyExactlyOneOpensTheOfferWall) {
    const std::pair<const char*, bool> cases[] = {{"1", true},  {"true", false}, {" 1", false},
                                                  {"0", false}, {"", false},     {"1 ", false}};
    for (const auto& [text, ready] : cases) {
        SCOPED_TRACE(std::string("text \"") + text + "\"");
        // Starts from the opposite of the expected value, so the message has to write the status;
        // an untouched one would fail.
        SystemNotify::isOfferwallsReady = !ready;
        const int raisesBefore = offerWallRaises;
        Message("NotifyOfferwallStatus", text);
        EXPECT_EQ(SystemNotify::isOfferwallsReady, ready);
        EXPECT_EQ(offerWallRaises - raisesBefore, 1);
    }
}

// A completed paid share pays 30 coins through the reward panel, once: the share type then pays nothing
// until a paid share is offered again.
TEST_F(SystemNotifyTest, ACompletedPaidSharePaysThirtyCoinsOnce) {
    // Zero is the type of a paid share. Paying changes it to something else, which is what stops
    // the second message from paying again.
    SystemNotify::shareBonusType = 0;
    Message("NotifyShareCompleted", "whatever");
    EXPECT_EQ(DataManager::GetGoldCount(), 30);
    EXPECT_TRUE(PanelInFront(PanelType::BonusGet));
    EXPECT_EQ(PanelBonusGet::normalBonus, (BonusVector{30}));
    EXPECT_EQ(store().GetInt("ShareGold"), 1);
    // The default of -1 tells a saved zero from a key that was not written.
    EXPECT_EQ(store().GetInt("ShareGoldAfter", -1), 0);
    EXPECT_NE(SystemNotify::shareBonusType, 0);
    harness.Advance(3);  // the coins-only card closes itself
    Message("NotifyShareCompleted", "whatever");
    EXPECT_EQ(DataManager::GetGoldCount(), 30);
    EXPECT_EQ(Top(), nullptr);
    SystemNotify::shareBonusType = 0;
}

TEST_F(SystemNotifyTest, OfferWallCoinsOpenTheRewardPanelAndABadTextOrNoCoinsDoesNothing) {
    // Starting from 100 makes a wrong payment visible in both directions: applying "-30" would
    // leave 70.
    DataManager::ChangeGoldCount(100);
    for (const char* nothing : {"0", "-30", "lots"}) {
        SCOPED_TRACE(nothing);
        Message("NotifyOfferwallCoinsGot", nothing);
        EXPECT_EQ(Top(), nullptr);
        EXPECT_EQ(DataManager::GetGoldCount(), 100);
    }
    DataManager::ChangeGoldCount(-100);

    Message("NotifyOfferwallCoinsGot", "45");
    EXPECT_TRUE(PanelInFront(PanelType::BonusGet));
    EXPECT_EQ(DataManager::GetGoldCount(), 45);
    harness.Advance(3);
    EXPECT_EQ(Top(), nullptr) << "the coins-only card closes itself";

    PanelBonusGet::normalBonus = {};
    Message("NotifyOfferwallCoinsGot", "lots");
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(DataManager::GetGoldCount(), 45);
}

TEST_F(SystemNotifyTest, MessagesWithNothingToDoLeaveTheGameAsItWas) {
    for (const char* method : {"NotifyShowOurBigAd", "NotifySomethingElse"})
        for (const char* text : {"", "7", "x"}) Message(method, text);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);
    EXPECT_TRUE(Statistics().empty());
}

// The same delivery as in a direct call of StoreItem::Deliver, here by way of the phone's message:
// one raise for the shops, the mark of item 14 and the purchase flag.
TEST_F(SystemNotifyTest, ABoughtItemIsDeliveredAndAnnouncedToTheShops) {
    int bought = 0;
    SystemNotify::OnBought.Add([&bought] { ++bought; });
    Message("NotifyItemBought", "14");
    EXPECT_EQ(bought, 1);
    EXPECT_EQ(store().GetInt("IsFirstGoBought"), 1);
    EXPECT_EQ(store().GetInt("HaveBoughtGold"), 1);
}

// ---- Rewarded videos ----

TEST_F(SystemNotifyTest, EveryGrantIsReportedWithItsPurposeAlsoWithoutAReward) {
    // The purpose goes into the report as it is, even when it stands for no known reward, as with
    // 99 and -3.
    for (int purpose : {1, 5, 15, 20, 99, -3}) Watched(purpose);
    EXPECT_EQ(Statistics(),
              (std::vector<std::string>{"video_watched_1", "video_watched_5", "video_watched_15",
                                        "video_watched_20", "video_watched_99", "video_watched_-3"}));
    EXPECT_EQ(Top(), nullptr) << "no continue panel: three more cards are skipped";
}

// The saved count climbs to 5 and stays there, so the joker is tied to the step from 4 to 5.
// Videos 6 and 7 find the count at 5 already and pay five coins like the first four.
TEST_F(SystemNotifyTest, TheFifthCoinVideoOfADayPaysAJokerAndTheSixthCoinsAgain) {
    for (int video = 1; video <= 7; ++video) {
        SCOPED_TRACE("video " + std::to_string(video));
        const int goldBefore = DataManager::GetGoldCount();
        const int jokersBefore = DataManager::GetToolCount(0);
        // Drops the calls of the earlier videos, so that Statistics must return exactly one report
        // for this one.
        harness.android().Clear();
        Watched(static_cast<int>(VideoBonusType::VideoGold));
        if (video == 5) {
            EXPECT_EQ(DataManager::GetGoldCount(), goldBefore);
            EXPECT_EQ(DataManager::GetToolCount(0), jokersBefore + 1);
            EXPECT_TRUE(PanelInFront(PanelType::BonusGet));
            EXPECT_EQ(Rewards().back(), (engine::AndroidCall{"onReward", {std::string("video1_joker"), 1}}));
        } else {
            EXPECT_EQ(DataManager::GetGoldCount(), goldBefore + 5);
            EXPECT_TRUE(PanelInFront(PanelType::VideoAgain));
            EXPECT_EQ(Rewards().back(), (engine::AndroidCall{"onReward", {std::string("video1_coins"), 5}}));
        }
        EXPECT_EQ(DataManager::GetVideoCount(), std::min(video, 5));
        EXPECT_EQ(Statistics(), std::vector<std::string>{"video_watched_0"});
        panels->ExitPanel();
        harness.Advance(1);
    }
    harness.SetNow(2026, 3, 11);
    Watched(0);
    EXPECT_EQ(DataManager::GetVideoCount(), 1) << "a new day starts a new count";
}

TEST_F(SystemNotifyTest, TheBoosterUnlockVideoUnlocksAndGrantsTwo) {
    PanelToolUnLock::toolIndex = 3;
    ASSERT_TRUE(DataManager::IsToolLocked(3));
    Watched(static_cast<int>(VideoBonusType::ToolUnlock));
    EXPECT_FALSE(DataManager::IsToolLocked(3));
    EXPECT_EQ(DataManager::GetToolCount(3), 2);
    EXPECT_TRUE(PanelInFront(PanelType::BonusGet));

    // A booster index outside the bar grants nothing (and writes no entry past the reward).
    panels->ExitPanel();
    harness.Advance(1);
    // Unlocking writes the reward at a place that depends on this index, so one outside the bar
    // has to be refused before the write.
    PanelToolUnLock::toolIndex = 9;
    Watched(4);
    EXPECT_EQ(Top(), nullptr);
}

TEST_F(SystemNotifyTest, SmallVideoRewards) {
    // Doubled seeds.
    Watched(static_cast<int>(VideoBonusType::DoubleSeed));
    EXPECT_TRUE(UI_SeedCount::VideoDouble());

    // One life through the reward panel.
    LivesModel::Instance().SetCurrentLives(2);
    Watched(static_cast<int>(VideoBonusType::Life));
    // The first slot of the bonus holds coins and the second lives, so {0, 1} is one life and no
    // coins: 2 lives become 3.
    EXPECT_EQ(PanelBonusGet::normalBonus, (BonusVector{0, 1}));
    EXPECT_TRUE(PanelInFront(PanelType::BonusGet));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 3);
    panels->ExitPanel();
    harness.Advance(1);

    // The level box waits 30 minutes less.
    DataManager::SetLevelBoxTime(100);
    const int before = DataManager::GetLevelBoxTime();
    Watched(static_cast<int>(VideoBonusType::LevelBoxTime));
    // 30 minutes are 1800 seconds; the tolerance of 2 allows for time that passes between the two
    // readings.
    EXPECT_NEAR(before - DataManager::GetLevelBoxTime(), 30 * 60, 2);
}

TEST_F(SystemNotifyTest, TheSaveSlotVideoHidesTheOfferMark) {
    engine::GameObject* display = scene().CreateObject("Display");
    display->SetActive(false);  // its own creation steps stay out of this test
    // Set by hand, since the object is inactive and its own start-up does not run. The receiver
    // reaches the save slot through this static.
    GameUIManager::instance = display->AddComponent<GameUIManager>();
    auto* slot = scene().CreateObject("SaveArea")->AddComponent<UI_SaveArea>();
    slot->addMark = scene().CreateObject("AddMark", slot->gameObject());
    GameUIManager::instance->saveArea = slot;

    Watched(static_cast<int>(VideoBonusType::SaveArea));
    EXPECT_FALSE(slot->addMark->activeSelf());
    // The object belongs to this test's scene, so the static must not keep pointing at it in later
    // tests.
    GameUIManager::instance = nullptr;
}

TEST_F(SystemNotifyTest, BoosterVideosAddOneAndAnnounceIt) {
    const struct {
        int purpose;
        BoosterType booster;
        UISuccessfullType picture;
        int nameRow;
    } cases[] = {
        {22, BoosterType::AllFaceUp, UISuccessfullType::AllFaceUp, 26},
        {23, BoosterType::ForeseeACard, UISuccessfullType::ForeseeACard, 27},
        {24, BoosterType::RemoveBarrier, UISuccessfullType::RemoveBarrier, 28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.purpose);
        const int before = BoosterModel::GetCount(c.booster);
        Watched(c.purpose);
        EXPECT_EQ(BoosterModel::GetCount(c.booster), before + 1);
        EXPECT_TRUE(BoosterModel::IsNewAdd(c.booster)) << "a bonus gain";
        EXPECT_EQ(UISuccessful::type, c.picture);
        EXPECT_EQ(UISuccessful::title, Row(22));
        // The popup's text is put together from translated rows, with the amount in the middle, so
        // the check holds in any language. The English sentence is compared only when language 0
        // is active.
        EXPECT_EQ(UISuccessful::content, Row(23) + " 1 " + Row(c.nameRow));
        EXPECT_TRUE(PopupInFront(UIPanelType::UISuccessful));
        harness.Advance(3);
    }
    if (MultiLanguage::GetLangageId() == 0) {
        EXPECT_EQ(UISuccessful::content, "You have got 1 Remove a barrier") << "English";
    }
}

// The argument is how many such videos were paid before: 0 to 6 pick from the fixed list, and from
// 7 on the amount is random. Fifty draws check the limits of 8 and 24, not how the amounts are
// spread.
TEST_F(SystemNotifyTest, RandomCoinsFollowTheFirstSevenThenEightToTwentyFour) {
    const int first[] = {25, 18, 22, 16, 10, 9, 15};
    for (int count = 0; count < 7; ++count) EXPECT_EQ(SystemNotify::GrantRandomCoins(count), first[count]);
    for (int i = 0; i < 50; ++i) {
        const int coins = SystemNotify::GrantRandomCoins(7 + i);
        EXPECT_GE(coins, 8);
        EXPECT_LE(coins, 24);
    }
    EXPECT_EQ(UISuccessful::type, UISuccessfullType::Coins);

    // The video itself pays by the saved count and counts itself.
    FreeCoinsAndBoosters::SetWatchRandomCount(1);
    const int before = DataManager::GetGoldCount();
    Watched(static_cast<int>(VideoBonusType::WatchRandom));
    EXPECT_EQ(DataManager::GetGoldCount(), before + 18);
    EXPECT_EQ(FreeCoinsAndBoosters::WatchRandomCount(), 2);
    EXPECT_TRUE(PopupInFront(UIPanelType::UISuccessful));
    const int last = SystemNotify::GrantRandomCoins(0);
    EXPECT_EQ(UISuccessful::content, Row(23) + " " + std::to_string(last) + " " + Row(49));
}

// ---- The coin burst ----

TEST_F(SystemNotifyTest, BurstSplits) {
    // A flying coin is worth a tenth of the amount, rounded down, and a last coin carries what is
    // left: 25 gives twelve coins of 2 and one of 1, while 19 gives nineteen coins of 1. For 5 the
    // tenth would be zero, so the whole amount travels as one coin. The parts must add up to the
    // amount; zero or less gives no coins.
    const std::pair<int, std::vector<int>> cases[] = {
        {5, {5}},
        {25, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        {30, std::vector<int>(10, 3)},
        {100, std::vector<int>(10, 10)},
        {10, std::vector<int>(10, 1)},
        {19, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, {}},
        {-4, {}},
    };
    for (const auto& [coins, split] : cases) EXPECT_EQ(SystemNotify::SplitGold(coins), split) << coins;
}

TEST_F(SystemNotifyTest, ADoubledBoxRewardFliesItsCoinsInOneByOneThenGrantsTheRest) {
    DataManager::SetLevelBoxIndex(0);
    BonusVector row{};
    // A row of the table has ten values, copied into the same slots that the reward panel reads.
    std::copy(DataManager::levelBoxTwiceBonus[0], DataManager::levelBoxTwiceBonus[0] + 10, row.begin());
    ASSERT_GT(row[0], 0);
    const std::vector<int> split = SystemNotify::SplitGold(row[0]);
    const bool hasRest = std::any_of(row.begin() + 1, row.end(), [](int v) { return v > 0; });

    ASSERT_TRUE(notify->GrantBoxAgain(0));
    EXPECT_EQ(notify->goldGoCount, static_cast<int>(split.size()));
    const int count = static_cast<int>(split.size());
    // Five coins show at once and a sixth after 0.2 s, so the checks below need more than six.
    ASSERT_GT(count, 6);
    EXPECT_EQ(FlyingCoins(), std::make_pair(count, 5)) << "five shown at once";
    harness.Advance(0.21);
    EXPECT_EQ(FlyingCoins(), std::make_pair(count, 6)) << "then one more each 0.2 s";
    // The whole amount is saved before the coins fly; coin k lands k x 0.2 + 1.2 s after the burst
    // began and only sounds.
    EXPECT_EQ(DataManager::GetGoldCount(), row[0]);
    // Now at 1.22 s, just after the first coin has landed at 1.2 s. The total has not moved, so
    // landing does not pay a second time.
    harness.Advance(1.01);
    EXPECT_EQ(DataManager::GetGoldCount(), row[0]);
    EXPECT_EQ(Top(), nullptr);
    // The last of n coins lands at (n - 1) x 0.2 + 1.2 s, and this wait ends 0.32 s later. With
    // ten coins that is 3.0 s for the landing and 3.32 s on the clock.
    harness.Advance(static_cast<double>(split.size()) * 0.2 + 0.1);
    EXPECT_EQ(DataManager::GetGoldCount(), row[0]);
    // The coin slot is emptied before the reward panel opens; left filled, the panel would pay the
    // same coins again. With nothing in the other slots, no panel opens.
    EXPECT_EQ(PanelBonusGet::normalBonus[0], 0) << "the coins were paid by the burst";
    EXPECT_EQ(PanelInFront(PanelType::BonusGet), hasRest);
    EXPECT_EQ(PlayedCount("Sound/gold_coin_collect"), static_cast<int>(split.size()));
    EXPECT_EQ(FlyingCoins().first, 0) << "every coin is gone";
}

TEST_F(SystemNotifyTest, AfterTheBurstTheRewardPanelGrantsTheRestOnly) {
    LivesModel::Instance().SetCurrentLives(1);
    PanelBonusGet::normalBonus = {20, 1, 2};
    notify->StartSequence(notify->GetBonus());
    EXPECT_EQ(DataManager::GetGoldCount(), 20) << "saved before the coins fly";
    // The last coin lands at 9 x 0.2 + 1.2 = 3.0 s. The checks at 2.9 and 3.1 s show that the
    // panel waits for it, and that the life and the two jokers come with the panel and not before.
    harness.Advance(10 * 0.2 + 0.9);  // ten coins worth 2: the burst ends at 3 s
    EXPECT_EQ(DataManager::GetGoldCount(), 20);
    EXPECT_EQ(Top(), nullptr);
    harness.Advance(0.2);
    EXPECT_EQ(DataManager::GetGoldCount(), 20);
    EXPECT_TRUE(PanelInFront(PanelType::BonusGet));
    EXPECT_EQ(PanelBonusGet::normalBonus, (BonusVector{0, 1, 2}));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
    EXPECT_EQ(DataManager::GetToolCount(0), 2);
}

// Index 0 has no row, so the grant returns false, and five seconds are enough to show that no
// burst was started. Index 40 is past the end and is brought back to the last row, 23.
TEST_F(SystemNotifyTest, TheStarBoxWithoutARowGrantsNothingAndARowPastTheTableTakesTheLast) {
    store().SetInt("StarBonusIndex", 0);
    EXPECT_FALSE(notify->GrantBoxAgain(1));
    harness.Advance(5);
    EXPECT_EQ(DataManager::GetGoldCount(), 0);

    store().SetInt("StarBonusIndex", 40);
    ASSERT_TRUE(notify->GrantBoxAgain(1));
    EXPECT_EQ(PanelBonusGet::normalBonus[0], DataManager::starBoxTwiceBonus[23][0]);
}

// Both bursts start from the one static bonus, and the second amount replaces the first while its
// coins are still flying. Each burst must hold on to its own amount: 25 in thirteen coins lands
// until 3.6 s, and the single coin of 5, begun at 0.5 s, lands at 1.7 s in the middle of it. The
// sum is 30.
TEST_F(SystemNotifyTest, TwoOverlappingBurstsEachPayTheirOwnCoins) {
    PanelBonusGet::normalBonus = {25};
    notify->StartSequence(notify->ShowGold());
    harness.Advance(0.5);
    PanelBonusGet::normalBonus = {5};
    notify->StartSequence(notify->ShowGold());
    harness.Advance(6);
    EXPECT_EQ(DataManager::GetGoldCount(), 30);
}

// ---- End to end with the desktop stand-in ----

TEST_F(SystemNotifyTest, TheDesktopPhoneWithVideosPlaysOneEndToEnd) {
    engine::DesktopAndroidBehaviour phone;
    phone.videoAvailable = true;
    // Ownership goes to AndroidSide; side is only a borrowed pointer to the phone now in use. The
    // recording phone is replaced, so this test checks lives and statuses, not recorded calls.
    auto* side = static_cast<engine::DesktopAndroidSide*>(
        engine::AndroidSide::SetCurrent(std::make_unique<engine::DesktopAndroidSide>(phone)));
    side->AnnounceStatus();
    harness.Frames(1);
    ASSERT_TRUE(SystemNotify::isVideoReady);

    LivesModel::Instance().SetCurrentLives(1);
    // Set before the video is opened, because the answer that comes back a frame later does not
    // say what the video was for.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::Life);
    SystemPorting::OpenVideoAd();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 1) << "the video ends on a later frame";
    harness.Frames(1);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
}

TEST_F(SystemNotifyTest, ADesktopPhoneWithoutVideosNeverReportsOneWatched) {
    auto* side = static_cast<engine::DesktopAndroidSide*>(
        engine::AndroidSide::SetCurrent(std::make_unique<engine::DesktopAndroidSide>()));
    // Set to true beforehand, so that the announcement has to withdraw it. The video is then asked
    // for directly, without the check a button makes, and two frames pass, one more than an answer
    // needs.
    SystemNotify::isVideoReady = true;
    side->AnnounceStatus();
    harness.Frames(1);
    EXPECT_FALSE(SystemNotify::isVideoReady);
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::DoubleSeed);
    SystemPorting::OpenVideoAd();
    harness.Frames(2);
    EXPECT_FALSE(UI_SeedCount::VideoDouble());
}

// ---- A video button ----

TEST_F(SystemNotifyTest, TheBoosterUnlockButtonAsksOnlyForAReadyVideoAndNamesItsPurpose) {
    // Without a ready video the button shows a tip and leaves the purpose at 0. The purpose must
    // change only together with a request, or a video watched for something else would pay the
    // booster unlock.
    SystemNotify::videoBonusType = 0;
    auto* panel = scene().CreateObject("ToolUnLock", canvas)->AddComponent<PanelToolUnLock>();
    panel->Video();
    EXPECT_EQ(VideoRequests(), 0);
    EXPECT_EQ(UITips::content, Row(63));
    EXPECT_EQ(SystemNotify::videoBonusType, 0);

    Message("NotifyVideoReady", "1");
    panel->Video();
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_EQ(SystemNotify::videoBonusType, static_cast<int>(VideoBonusType::ToolUnlock));
}

}  // namespace

// ---- In the whole scene ----

namespace {

// Repeats the desktop check in the complete level screen, where the message, the receiver and the
// reward panel have to find each other without the stubs of the fixture above.
class SystemNotifyInSceneTest : public maptest::LevelScreenFixture {
protected:
    void SetUp() override {
        // Reset before the scene is built, so that nothing starting up in it sees the status left
        // by another test.
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = 0;
        maptest::LevelScreenFixture::SetUp();
        // Built only if the scene has no receiver yet: the phone finds its target by name, and
        // there should be a single object with that name.
        if (!game->scene().Find("/Manager/SystemNotify", true))
            SystemNotifyLayout::Build(game->scene(), game->scene().Find("/Manager"));
        game->Frames(1);
    }
    void TearDown() override {
        // The scene goes first, then the statics, so whatever it writes while closing is cleared
        // too.
        maptest::LevelScreenFixture::TearDown();
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = 0;
    }
};

TEST_F(SystemNotifyInSceneTest, ADesktopPhoneWithVideosPaysALifeOnTheLevelScreen) {
    engine::DesktopAndroidBehaviour phone;
    phone.videoAvailable = true;
    auto* side = static_cast<engine::DesktopAndroidSide*>(
        engine::AndroidSide::SetCurrent(std::make_unique<engine::DesktopAndroidSide>(phone)));
    side->AnnounceStatus();
    game->Frames(1);
    ASSERT_TRUE(SystemNotify::isVideoReady);

    LivesModel::Instance().SetCurrentLives(1);
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::Life);
    SystemPorting::OpenVideoAd();
    // One frame covers the whole path: the watched message arrives, the receiver grants the life,
    // and BonusGet is on top with 1 life raised to 2.
    game->Frames(1);
    EXPECT_EQ(TopStackPanel(), "BonusGet");
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 2);
}

}  // namespace
