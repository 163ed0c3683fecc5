/*
 * Drives the reward panel the way the game does: a test sets its static inputs (normalBonus, or
 * bonusType with its indexes), opens it through the panel manager and checks holdings and drawing.
 * The grant happens during opening, so holdings can be read straight after Open(), and the later
 * closing adds nothing. A coins-only reward uses singleSlot and closes itself after two seconds;
 * the other rewards use muitSlot and wait for OK. Tests that set only normalBonus rely on the
 * starting bonusType being the one that hands it out.
 */
#include "economy/PanelBonusGet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "economy/LivesModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "foundation/DataManager.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

using Type = PanelBonusGet::BonusType;

// What the player holds, in the reward's ten-entry layout.
BonusVector Holdings() {
    BonusVector h{};
    h[PanelBonusGet::kCoins] = DataManager::GetGoldCount();
    h[PanelBonusGet::kLives] = LivesModel::Instance().CurrentLives();
    // Tool numbers are shifted into the reward layout: tool 0 is entry 2, so a reward of {0, 0, 2}
    // raises GetToolCount(0) by two.
    for (int tool = 0; tool < PanelBonusGet::kBoosterCount; ++tool)
        h[static_cast<size_t>(PanelBonusGet::kFirstBooster + tool)] = DataManager::GetToolCount(tool);
    h[PanelBonusGet::kUndo] = DataManager::GetUnDoCount();
    return h;
}

// Comparing differences lets a test run on holdings left over from earlier grants instead of
// starting from nothing.
BonusVector Minus(const BonusVector& a, const BonusVector& b) {
    BonusVector d{};
    for (size_t i = 0; i < d.size(); ++i) d[i] = a[i] - b[i];
    return d;
}

class PanelBonusGetTest : public rewardstest::RewardPanelFixture {
protected:
    // The amounts are mostly distinct within a pack, so a swapped index shows up in the granted
    // vector. Packs order their numbers differently: starterPack is {Jokers, coins}, jokerPack
    // repeats such pairs for each joker index, and seasonGift holds the first season in its first
    // four numbers and the second in the last five.
    PanelBonusGetTest() {
        LivesModel::Instance().SetCurrentLives(0);
        Packs().starterPack.bonus = {3, 400};
        Packs().jokerPack.bonus = {1, 100, 2, 200, 3, 300};
        Packs().progressBooster.bonus = {500, 1, 2, 3, 4};
        Packs().fireworkBlast.bonus = {4, 250};
        Packs().livesBundle.bonus = {3, 120};
        Packs().seasonGift.bonus = {1000, 2, 3, 4, 2000, 5, 1, 6, 7};
    }

    // The panel is looked up by type, not by its place on the stack, so the pointer can still be
    // read after the panel has closed.
    PanelBonusGet* Open() {
        panels->EnterPanel(PanelType::BonusGet);
        return Panel<PanelBonusGet>(PanelType::BonusGet);
    }
    // Asks the manager rather than the object's visibility; a panel covered by another one still
    // counts as open.
    bool IsOpen() const { return panels->IsOpen(Panel<PanelBonusGet>(PanelType::BonusGet)); }

    // Uses activeInHierarchy, so an active slot under a hidden parent counts as not shown.
    static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
    static std::string Label(PanelBonusGet* p, int i) {
        return p->bonusSlotText[static_cast<size_t>(i)]->text();
    }
    static bool SlotShown(PanelBonusGet* p, int i) { return Shown(p->bonusSlot[static_cast<size_t>(i)]); }
    static engine::Vector2 CardPosition(PanelBonusGet* p) {
        return p->singleSlot->GetComponent<engine::RectTransform>()->anchoredPosition();
    }
    static void PressOk(PanelBonusGet* p) {
        p->muitSlot->FindChild("OkButton")->GetComponent<engine::Button>()->Click();
    }
};

// The two-second close is bracketed from both sides: the card has slid in by 0.6 s, the panel is
// still open at 1.9 s and closed at 2.1 s. One more second lets the card slide back out and the
// object switch off.
TEST_F(PanelBonusGetTest, CoinsAloneShowTheSmallCardAndCloseAfterTwoSeconds) {
    PanelBonusGet::normalBonus = {30};
    PanelBonusGet* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(DataManager::GetGoldCount(), 30) << "granted on opening";
    EXPECT_TRUE(Shown(p->singleSlot));
    EXPECT_FALSE(Shown(p->muitSlot));
    EXPECT_EQ(p->singleGoldText->text(), "30");
    EXPECT_EQ(CardPosition(p), PanelBonusGet::kSingleSlotHidden);
    EXPECT_EQ(PlayedCount("Sound/BonusGet"), 1);

    harness.Advance(0.6);
    EXPECT_NEAR(CardPosition(p).y, 0, 1e-3);
    harness.Advance(1.3);
    EXPECT_TRUE(IsOpen());
    harness.Advance(0.2);
    EXPECT_FALSE(IsOpen()) << "closed by itself 2 s after opening";
    harness.Advance(1.0);
    EXPECT_NEAR(CardPosition(p).y, PanelBonusGet::kSingleSlotHidden.y, 1e-3);
    EXPECT_FALSE(p->gameObject()->activeSelf());
    EXPECT_EQ(DataManager::GetGoldCount(), 30) << "closing grants nothing more";
}

TEST_F(PanelBonusGetTest, OneItemIsDrawnLargeAndWaitsForThePlayer) {
    PanelBonusGet::normalBonus = {0, 1};
    PanelBonusGet* p = Open();
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 1);
    EXPECT_TRUE(Shown(p->muitSlot));
    EXPECT_FALSE(Shown(p->singleSlot));
    // The enlarged scale is expected on hidden slots too, not just on the one that is drawn.
    for (int i = 0; i < PanelBonusGet::kSlotCount; ++i) {
        EXPECT_EQ(SlotShown(p, i), i == PanelBonusGet::kLives) << i;
        EXPECT_FLOAT_EQ(p->bonusSlot[static_cast<size_t>(i)]->transform().localScale().x, 1.5f) << i;
    }
    EXPECT_EQ(Label(p, PanelBonusGet::kLives), "x1");
    EXPECT_TRUE(Shown(p->objBottomOne));
    EXPECT_FALSE(p->imageBottom->enabled());

    // Far beyond the two seconds after which a coins card would have closed itself.
    harness.Advance(5);
    EXPECT_TRUE(IsOpen());
    PressOk(p);
    EXPECT_FALSE(IsOpen());
}

// An empty entry still gets its text, "x0"; it is the slot's visibility that keeps it from the
// player.
TEST_F(PanelBonusGetTest, SeveralItemsKeepTheirSizeAndLabelEveryEntryButTheCoinsWithAnX) {
    PanelBonusGet::normalBonus = {25, 2, 1, 0, 3, 0, 0, 0, 0, 4};
    PanelBonusGet* p = Open();
    const std::vector<std::string> labels = {"25", "x2", "x1", "x0", "x3", "x0", "x0", "x0", "x0", "x4"};
    for (int i = 0; i < PanelBonusGet::kSlotCount; ++i) {
        EXPECT_EQ(Label(p, i), labels[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(SlotShown(p, i), PanelBonusGet::normalBonus[static_cast<size_t>(i)] > 0) << i;
        EXPECT_FLOAT_EQ(p->bonusSlot[static_cast<size_t>(i)]->transform().localScale().x, 1) << i;
    }
    EXPECT_FALSE(Shown(p->objBottomOne));
    EXPECT_TRUE(p->imageBottom->enabled());
    EXPECT_TRUE(Shown(p->muitSlot));
}

// The marker is negative, so it must neither be added to the lives count nor hide its slot as an
// amount of zero would. It still counts as a single item, hence the one-item bottom.
TEST_F(PanelBonusGetTest, UnlimitedLivesAreALabelOnly) {
    PanelBonusGet::normalBonus = {0, PanelBonusGet::kUnlimitedLives};
    PanelBonusGet* p = Open();
    EXPECT_EQ(Label(p, PanelBonusGet::kLives), "UnLimitLife");
    EXPECT_TRUE(SlotShown(p, PanelBonusGet::kLives));
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), 0);
    EXPECT_TRUE(Shown(p->muitSlot)) << "a lives entry of -1 is no coins-only reward";
    EXPECT_TRUE(Shown(p->objBottomOne));
    harness.Advance(3);
    EXPECT_TRUE(IsOpen());
}

// bundle matters to the NormalGift rows and joker to the JokerGift rows; the others leave both at
// 0.
struct TypeCase {
    const char* what;
    Type type;
    int bundle, joker;
    BonusVector granted;  // coins, lives, Joker .. Fireworks, undos
};

TEST_F(PanelBonusGetTest, EachBonusTypeGrantsItsReward) {
    const int bundle5 = DataManager::bundleCoinCount[5];
    // Expected vectors follow from the constructor's packs. For ProgressGift, {500, 1, 2, 3, 4}
    // gives 500 coins, then 1 goes to entry 4, 2 to entry 2, 3 to entry 6 and 4 to entry 3.
    // JokerGift 2 takes the third pair, {3, 300}. An index past the pairs or an unknown type must
    // grant nothing.
    const std::vector<TypeCase> cases = {
        {"FirstGift", Type::FirstGift, 0, 0, {150, 5, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"NormalGift 0",
         Type::NormalGift,
         0,
         0,
         {DataManager::bundleCoinCount[0], 0, 1, 1, 1, 1, 1, 1, 0, 1}},
        {"NormalGift 5", Type::NormalGift, 5, 0, {bundle5, 0, 20, 20, 20, 20, 20, 20, 0, 20}},
        {"SweetGift", Type::SweetGift, 0, 0, {0, 5, 2, 2, 2, 2, 2, 2, 0, 0}},
        {"SaleGift", Type::SaleGift, 0, 0, {400, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"JokerGift 0", Type::JokerGift, 0, 0, {100, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"JokerGift 2", Type::JokerGift, 0, 2, {300, 0, 3, 0, 0, 0, 0, 0, 0, 0}},
        {"ProgressGift", Type::ProgressGift, 0, 0, {500, 0, 2, 4, 1, 0, 3, 0, 0, 0}},
        {"ToolGift", Type::ToolGift, 0, 0, {250, 0, 0, 0, 0, 0, 0, 0, 4, 0}},
        {"LifeGift", Type::LifeGift, 0, 0, {120, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a joker pack past the list", Type::JokerGift, 0, 3, {}},
        {"no such type", static_cast<Type>(11), 0, 0, {}},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // FirstGift and SweetGift give five lives each; without this reset the lives cap would cut
        // the later grant and the difference would come out too small.
        LivesModel::Instance().SetCurrentLives(0);
        PanelBonusGet::bonusType = c.type;
        PanelBonusGet::bundleIdx = c.bundle;
        PanelBonusGet::jokerBonusType = c.joker;
        // Taken after the lives reset and before opening, so the difference holds this one grant
        // only.
        const BonusVector before = Holdings();
        PanelBonusGet* p = Open();
        EXPECT_EQ(Minus(Holdings(), before), c.granted);
        EXPECT_EQ(Shown(p->singleSlot), PanelBonusGet::IsCoinsOnly(c.granted));
        panels->ExitPanel();
        // Gives the closing time to finish before the same panel is opened for the next case.
        harness.Advance(1);
    }
}

// Each entry meets its own limit: 95 + 10 tools stop at toolMax and 3 + 4 lives at MaxLives().
// Spending 50 out of 10 coins is refused whole, not cut to zero, and does not stop the other
// grants.
TEST_F(PanelBonusGetTest, GrantsGoThroughTheirOwnersLimits) {
    DataManager::ChangeToolCount(0, 95);
    LivesModel::Instance().SetCurrentLives(3);
    DataManager::ChangeGoldCount(10);
    PanelBonusGet::normalBonus = {-50, 4, 10};
    Open();
    EXPECT_EQ(DataManager::GetToolCount(0), DataManager::toolMax);
    EXPECT_EQ(LivesModel::Instance().CurrentLives(), LivesModel::Instance().MaxLives());
    EXPECT_EQ(DataManager::GetGoldCount(), 10) << "a spend beyond the balance is refused";
}

// SweetGift holds no coins, yet a "coin" use of 0 is still reported to Android. Exactly one call
// also means that its lives and boosters are not reported through onUse.
TEST_F(PanelBonusGetTest, TheCoinsAreGrantedAlsoWhenThereAreNone) {
    PanelBonusGet::bonusType = Type::SweetGift;
    harness.android().Clear();
    Open();
    const auto uses = harness.android().CallsTo("onUse");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].args, (std::vector<engine::AndroidArg>{std::string("coin"), 0}));
}

// MakeBonus() is called directly, so the draw is tested without opening the panel or changing
// holdings. With three equally likely boosters, 30 draws would miss one of them only about once in
// 64,000 runs per season.
TEST_F(PanelBonusGetTest, TheSeasonGiftsGiveOneRandomPreLevelBoosterDrawnAtEachOpening) {
    struct Season {
        Type type;
        BonusVector fixed;  // the entries that do not depend on the draw
        int drawn;          // the amount the drawn booster gets
    };
    // Season 1 comes from {1000, 2, 3, 4}: coins, drawn amount, lives, Jokers. Season 2 comes from
    // {2000, 5, 1, 6, 7}: coins, drawn amount, lives, then entries 8 and 9.
    const std::vector<Season> seasons = {
        {Type::SeasonGift1, {1000, 3, 4, 0, 0, 0, 0, 0, 0, 0}, 2},
        {Type::SeasonGift2, {2000, 1, 0, 0, 0, 0, 0, 0, 6, 7}, 5},
    };
    for (const Season& s : seasons) {
        PanelBonusGet::bonusType = s.type;
        std::array<int, 3> picks{};
        for (int opening = 0; opening < 30; ++opening) {
            BonusVector b = PanelBonusGet::MakeBonus();
            int hit = -1;
            for (int k = 5; k <= 7; ++k)
                if (b[static_cast<size_t>(k)] != 0) {
                    EXPECT_EQ(hit, -1) << "one booster only";
                    EXPECT_EQ(b[static_cast<size_t>(k)], s.drawn);
                    hit = k;
                    // Clearing the drawn entry leaves just the fixed part, which can then be
                    // compared as a whole.
                    b[static_cast<size_t>(k)] = 0;
                }
            // Has to stop the test here: with hit at -1, the index hit - 5 below would fall
            // outside picks.
            ASSERT_NE(hit, -1);
            ++picks[static_cast<size_t>(hit - 5)];
            EXPECT_EQ(b, s.fixed);
        }
        for (int n : picks) EXPECT_GT(n, 0) << "each of the three is drawn";
    }
}

// Opening does not use up the static inputs, so the two Jokers are granted twice: 2 + 2 = 4. A
// caller must set them before each new reward.
TEST_F(PanelBonusGetTest, OpeningAgainWithoutNewInputsGrantsTheSameRewardAgain) {
    PanelBonusGet::normalBonus = {0, 0, 2};
    PanelBonusGet* p = Open();
    PressOk(p);
    harness.Advance(1);
    Open();
    EXPECT_EQ(DataManager::GetToolCount(0), 4);
}

// The timed close cannot act while another panel covers the card; it acts once the card is in front.
TEST_F(PanelBonusGetTest, CoinsCoveredWhenTheirTimeComesCloseOnceInFrontAgain) {
    PanelBonusGet::normalBonus = {30};
    PanelBonusGet* p = Open();
    ASSERT_NE(p, nullptr);
    panels->EnterPanel(PanelType::UISetting);
    harness.Advance(2.5);
    EXPECT_TRUE(IsOpen()) << "covered: left alone";
    // This takes away the settings panel, the one in front. The overdue card then closes within
    // the same call, as no time is advanced before the check.
    panels->ExitPanel();
    EXPECT_FALSE(IsOpen()) << "in front again: closed";
}

// The second reward reuses the panel while the first one's timer has a second left. The three
// seconds that follow carry it well past that moment, so a timer left running would close the
// panel unasked.
TEST_F(PanelBonusGetTest, ARewardOpenedOverCoinsWaitsForThePlayer) {
    PanelBonusGet::normalBonus = {30};
    Open();
    harness.Advance(1);
    PanelBonusGet::normalBonus = {0, 0, 1};
    PanelBonusGet* p = Open();
    EXPECT_FALSE(Shown(p->singleSlot));
    harness.Advance(3);
    EXPECT_TRUE(IsOpen()) << "the coins' timer no longer closes the panel";
}

}  // namespace
