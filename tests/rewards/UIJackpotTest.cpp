/*
 * Opens the pinball board from its registered layouts, drives it through its button handlers while
 * the harness runs frames and physics, and reads the outcome from the model, the save and the
 * recorded platform calls. A drop takes the model from Loading to Playing, to End when the ball
 * touches a slot, and back to Loading once the prize is announced; a stuck ball goes from Playing
 * straight back to Loading. Some tests skip the fall by handing the ball a collision or calling
 * the payout directly. The model is a singleton that outlives a test, so the fixture resets it at
 * both ends.
 */
#include "rewards/UIJackpot.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "boosters/BoosterModel.h"
#include "economy/LivesModel.h"
#include "economy/PanelGoldShop.h"
#include "economy/layouts/StoreLayouts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/util/Random.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "rewards/layouts/PinballLayouts.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace {

// The physics runs at the board's real size in the game's scene.
constexpr float kUiScale = LayoutKit::kUiScale;

const std::string& Row(int row) {
    return MultiLanguage::GetLanguageStringById(row);
}

class UIJackpotTest : public rewardstest::RewardPanelFixture {
protected:
    UIJackpotTest() {
        PinballLayouts::Register();
        StoreLayouts::Register();
        canvas->transform().SetLocalScale({kUiScale, kUiScale, 1});
        ResetModel();
        SetOpenLevels(12);
        // No opening gift in the middle of a test.
        store().SetInt(JackpotModle::kFirstPlayKey, -1);
        // With no free drops by default, a drop costs coins unless the test grants free ones
        // first.
        store().SetInt(JackpotModle::kFreeTimesKey, 0);
    }
    ~UIJackpotTest() override { ResetModel(); }

    // The listeners go too, because a board from an earlier test may have added them and would
    // otherwise be called on the next state change. End is only a parking state here: opening the
    // board moves it to Loading.
    static void ResetModel() {
        JackpotModle& model = JackpotModle::Instance();
        model.OnChnageJackpotType.RemoveAll();
        model.jackpotType = JackpotType::End;
        model.bonusType = BonusType::Null;
    }
    static JackpotModle& Model() { return JackpotModle::Instance(); }
    static JackpotType State() { return Model().GetJackpotType(); }

    // Runs two frames after opening, by which time the jackpot slot may have begun to slide. A
    // test that needs the slot's starting place opens the panel itself.
    UIJackpot* Open() {
        UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
        harness.Frames(2);
        return dynamic_cast<UIJackpot*>(UIManager::Instance().GetPanel(UIPanelType::UIJackpot));
    }
    // A panel that was never created comes back null and counts as not open.
    static bool IsOpen(UIPanelType type) {
        UIBasePanel* panel = UIManager::Instance().GetPanel(type);
        return panel && UIManager::Instance().IsOpen(panel);
    }
    // Frames until the state leaves `from`, at most `seconds`; the game time that took.
    double RunWhile(JackpotType from, double seconds) {
        // This is the loop's game time, so the result does not depend on the speed of the machine.
        // The limit is tested before each frame, so the result can run over it by up to a frame.
        // The caller tells a timeout from a change by reading the state afterwards.
        const double start = harness.loop().time();
        while (State() == from && harness.loop().time() - start < seconds) harness.Frames(1);
        return harness.loop().time() - start;
    }
    // The board's own reports; a coin grant also reports the coins themselves.
    std::vector<engine::AndroidCall> Rewards() {
        // A coin prize leaves more than one onReward call; keeping the names that start with
        // jackpot_ counts it once. The test for empty arguments has to come first, because the
        // first argument is read right after it.
        std::vector<engine::AndroidCall> calls;
        for (const auto& call : harness.android().CallsTo("onReward"))
            if (!call.args.empty() && std::get<std::string>(call.args[0]).starts_with("jackpot_"))
                calls.push_back(call);
        return calls;
    }
    // Counts the calls whose first argument is the event name. && binds tighter than ?:, so the
    // whole condition picks 1 or 0, and a call without arguments adds 0.
    int Statistics(const std::string& event) {
        int n = 0;
        for (const auto& call : harness.android().CallsTo("sendStatistics"))
            n += !call.args.empty() && std::get<std::string>(call.args[0]) == event ? 1 : 0;
        return n;
    }
    // The local position is in the layout's units, so it can be compared with kRestY and the slot
    // heights whatever the canvas scale is.
    static engine::Vector3 BallPosition(UIJackpot* board) {
        return board->uIPinball->transform().localPosition();
    }
};

TEST_F(UIJackpotTest, EntryLabelsTheSlotsAndPutsTheJackpotSlotAtTheLeftOfItsTrack) {
    // Opened without running a frame: the jackpot slot slides with the physics steps, and at -176
    // it is still where the entry put it.
    UIManager::Instance().OpenPanel(UIPanelType::UIJackpot);
    auto* board = dynamic_cast<UIJackpot*>(UIManager::Instance().GetPanel(UIPanelType::UIJackpot));
    ASSERT_NE(board, nullptr);
    const std::vector<std::string> labels = {"X1", "X1", "28", "X1", "X1", "Jackpot", "X1", "28", "X1", "X1"};
    // Asserted rather than expected, because the loop would read past the end of a shorter list.
    ASSERT_EQ(board->Bonuses.size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(board->Bonuses[i]->bounsText->text(), labels[i]) << i;
    const engine::Vector3 jackpot = board->Bonuses[UIJackpot::kJackpotSlot]->transform().localPosition();
    EXPECT_FLOAT_EQ(jackpot.x, -176);
    EXPECT_FLOAT_EQ(jackpot.y, -312);
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(BallPosition(board).y, UIPinball::kRestY);
}

TEST_F(UIJackpotTest, AFreeDropFallsUnderThePhysicsLandsInASlotAndPaysItOnce) {
    store().SetInt(JackpotModle::kFreeTimesKey, 1);
    UIJackpot* board = Open();
    EXPECT_TRUE(board->free->activeSelf());
    EXPECT_FALSE(board->crop->activeSelf());
    // The tap takes the free drop and counts it at once, before the ball moves: the free count
    // goes from 1 to 0 and the drop count from 0 to 1.
    board->OnButtonDropTaped();
    EXPECT_EQ(State(), JackpotType::Playing);
    EXPECT_EQ(Model().GetFreeCount(), 0);
    EXPECT_EQ(Model().GetJackpotDropCount(), 1);
    EXPECT_EQ(Statistics("jackpot_drop"), 1);
    EXPECT_FALSE(board->free->activeSelf());
    EXPECT_TRUE(board->crop->activeSelf());
    // Resting for the release delay, then falling.
    harness.Advance(0.4);
    EXPECT_EQ(BallPosition(board).y, UIPinball::kRestY);
    // 0.4 s was still inside the release delay; 0.9 s is past it, with enough fall to move the
    // ball more than 20 units.
    harness.Advance(0.5);
    EXPECT_LT(BallPosition(board).y, UIPinball::kRestY - 20);

    // Stops on the first frame after the state leaves Playing, so the landing can be looked at
    // before the announcement moves the board on.
    RunWhile(JackpotType::Playing, 10);
    ASSERT_EQ(State(), JackpotType::End);
    const BonusType landed = Model().bonusType;
    EXPECT_NE(landed, BonusType::Null);
    EXPECT_LT(BallPosition(board).y, -290);
    // The prize is paid as the ball lands, so a quit before the announcement keeps it.
    harness.Frames(1);
    EXPECT_EQ(Model().GetJackpotBonusType(), landed);
    ASSERT_EQ(Rewards().size(), 1u);
    EXPECT_FALSE(IsOpen(UIPanelType::UISuccessful));

    // Two seconds later it is announced, once; the board waits for the next drop.
    harness.Advance(2.05);
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(Model().GetJackpotBonusType(), landed);
    ASSERT_EQ(Rewards().size(), 1u);
    EXPECT_TRUE(IsOpen(UIPanelType::UISuccessful));
    EXPECT_EQ(UISuccessful::title, Row(UIJackpot::kCongratulationsRow));
    EXPECT_EQ(BallPosition(board).y, UIPinball::kRestY);
    // Five more seconds would bring out a second payment if the return to Loading paid the kept
    // bonus type again.
    harness.Advance(5);
    EXPECT_EQ(Rewards().size(), 1u);
}

TEST_F(UIJackpotTest, APaidDropWithTooFewCoinsOpensTheCoinShopAndTakesNothing) {
    // One coin short of the price of 35. With no free drop the tap has to pay, and its failure
    // must leave the coins, the drop count, the statistics and the state as they were.
    DataManager::ChangeGoldCount(34);
    UIJackpot* board = Open();
    board->OnButtonDropTaped();
    harness.Frames(2);
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_EQ(DataManager::GetGoldCount(), 34);
    EXPECT_EQ(Model().GetJackpotDropCount(), 0);
    EXPECT_NE(TopAs<PanelGoldShop>(), nullptr);
    EXPECT_EQ(Statistics("jackpot_drop"), 0);
}

TEST_F(UIJackpotTest, APaidDropCostsThirtyFiveCoinsAndTheLabelCountsDown) {
    DataManager::ChangeGoldCount(50);
    UIJackpot* board = Open();
    EXPECT_EQ(board->dropCount->text(), "35");
    board->OnButtonDropTaped();
    // The saved coins fall at once, 50 - 35 = 15, and the label follows as an animation: still 50
    // at the tap, between the two at 0.5 s and 15 by 1.1 s. Code that needs the balance must not
    // read it from the label.
    EXPECT_EQ(DataManager::GetGoldCount(), 15);
    EXPECT_EQ(Model().GetJackpotDropCount(), 1);
    EXPECT_EQ(board->goldCount->text(), "50");
    harness.Advance(0.5);
    const int halfway = std::stoi(board->goldCount->text());
    EXPECT_LT(halfway, 50);
    EXPECT_GT(halfway, 15);
    harness.Advance(0.6);
    EXPECT_EQ(board->goldCount->text(), "15");
}

TEST_F(UIJackpotTest, ExitDropAndStoreAreIgnoredWhileTheBallFalls) {
    // Two free drops, so that a second accepted tap would show: the free count would end at 0
    // instead of 1 and the drop count at 2.
    store().SetInt(JackpotModle::kFreeTimesKey, 2);
    UIJackpot* board = Open();
    board->OnButtonDropTaped();
    harness.Advance(0.7);
    board->OnButtonDropTaped();
    board->OnExitButton();
    board->ButtonEnterGemsShop();
    // Forty frames give an exit or shop tap that got through time to take effect.
    harness.Frames(40);
    EXPECT_EQ(Model().GetFreeCount(), 1);
    EXPECT_EQ(Model().GetJackpotDropCount(), 1);
    EXPECT_TRUE(IsOpen(UIPanelType::UIJackpot));
    EXPECT_EQ(board->exitButtonImg->color(), UIJackpot::kGrey);
    // The like button still works while the ball falls.
    board->ButtonGood();
    EXPECT_EQ(Model().GetJackpotGoodCount(), 1);
}

TEST_F(UIJackpotTest, AWedgedBallEndsTheDropWithinTheBoundAndGivesTheDropBack) {
    store().SetInt(JackpotModle::kFreeTimesKey, 1);
    UIJackpot* board = Open();
    // A cup right under the resting ball, that no slot is part of.
    engine::GameObject* field = board->uIPinball->gameObject()->parent();
    // The first box is the floor, from y -50 to -40. The other two are walls that reach up to y
    // 10, with inner faces at x -55 and 55, so the ball drops into a box 110 wide.
    for (auto [size, pos] : {std::pair{engine::Vector2{120, 10}, engine::Vector2{0, -45}},
                             std::pair{engine::Vector2{10, 60}, engine::Vector2{-60, -20}},
                             std::pair{engine::Vector2{10, 60}, engine::Vector2{60, -20}}})
        LayoutKit::Node(scene(), field, "Cup", size, pos)->AddComponent<engine::BoxCollider2D>(size);
    board->OnButtonDropTaped();
    // No slot is touched, so End is not reached and the board's own time bound has to end the
    // drop. The 0.1 s in the check below allows for the length of a frame.
    const double took = RunWhile(JackpotType::Playing, 30);
    EXPECT_EQ(State(), JackpotType::Loading);
    EXPECT_LE(took, UIJackpot::kWedgedSeconds + UIJackpot::kReleaseDelay + 0.1);
    EXPECT_TRUE(Rewards().empty());
    // The tap took the free drop, 1 to 0, and the stuck ball brings it back to 1 without any
    // reward.
    EXPECT_EQ(Model().GetFreeCount(), 1);
    EXPECT_EQ(board->exitButtonImg->color(), engine::Color::White());
    EXPECT_EQ(BallPosition(board).y, UIPinball::kRestY);
    board->OnExitButton();
    harness.Advance(1);
    EXPECT_FALSE(IsOpen(UIPanelType::UIJackpot));
}

// The slot's place and speed before a touch, and what they must be after it. The speed is in units
// per physics step and its sign is the direction.
struct DodgeCase {
    const char* what;
    float x, speed;
    float speedAfter, xAfter;
};

TEST_F(UIJackpotTest, ATouchNearTheBottomCentreMakesTheJackpotSlotDodgeOncePerDrop) {
    UIJackpot* board = Open();
    Bonus* jackpot = board->Bonuses[UIJackpot::kJackpotSlot];
    // In all four cases the touch multiplies the speed by 1.2, from 8 to 9.6. A slot near enough
    // to the centre also jumps 30 units the way it is moving: 50 to 80, or -10 to -40. At 65 it
    // still jumps to 95; at 100 it speeds up but stays where it is.
    const std::vector<DodgeCase> cases = {
        {"near the centre, moving right", 50, 8, 9.6f, 80},
        {"near the centre, moving left", -10, -8, -9.6f, -40},
        {"at the reach's edge", 65, 8, 9.6f, 95},
        {"too far out to jump", 100, 8, 9.6f, 100},
    };
    // A divider is not a slot, so touching it cannot be taken for a landing.
    engine::GameObject* wall = board->uIPinball->gameObject()->parent()->FindChild("Divider4");
    ASSERT_NE(wall, nullptr);
    for (const DodgeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Arms the dodge again for this case. No frame runs inside the loop, so neither the
        // physics nor the slot's own sliding moves what is placed here by hand.
        board->uIPinball->PinballState(false);
        jackpot->transform().SetLocalPosition({c.x, -312, 0});
        jackpot->speed = c.speed;
        board->uIPinball->transform().SetLocalPosition({10, -470, 0});
        engine::Collision2D touch;
        touch.gameObject = wall;
        board->uIPinball->OnCollisionEnter2D(touch);
        EXPECT_FLOAT_EQ(jackpot->speed, c.speedAfter);
        EXPECT_FLOAT_EQ(jackpot->transform().localPosition().x, c.xAfter);
        // A second dodge would raise the speed to 9.6 × 1.2 = 11.52.
        board->uIPinball->OnCollisionEnter2D(touch);
        EXPECT_FLOAT_EQ(jackpot->speed, c.speedAfter) << "a second touch in the same drop";
    }
    // Outside the band nothing happens.
    board->uIPinball->PinballState(false);
    jackpot->speed = 8;
    // Each point breaks one limit: x 30 is too far from the centre where 10 was near enough, y
    // -455 is too high and y -490 too low, with -470 inside. None of them uses up the dodge, so
    // arming it once serves all three.
    for (engine::Vector3 at :
         {engine::Vector3{30, -470, 0}, engine::Vector3{0, -455, 0}, engine::Vector3{0, -490, 0}}) {
        board->uIPinball->transform().SetLocalPosition(at);
        engine::Collision2D touch;
        touch.gameObject = wall;
        board->uIPinball->OnCollisionEnter2D(touch);
        EXPECT_FLOAT_EQ(jackpot->speed, 8);
    }
}

TEST_F(UIJackpotTest, TheJackpotSlotSlidesBetweenItsBoundsAndStandsStillOnceTheBallHasLanded) {
    UIJackpot* board = Open();
    Bonus* jackpot = board->Bonuses[UIJackpot::kJackpotSlot];
    // A step of 8 from 170 would reach 178. The slot is held at its bound, 176, and its speed
    // turns round, so the next step gives 168.
    jackpot->transform().SetLocalPosition({170, -312, 0});
    jackpot->speed = 8;
    jackpot->StepMotion();
    EXPECT_FLOAT_EQ(jackpot->transform().localPosition().x, 176);
    EXPECT_FLOAT_EQ(jackpot->speed, -8);
    jackpot->StepMotion();
    EXPECT_FLOAT_EQ(jackpot->transform().localPosition().x, 168);
    // Per physics step of 0.02 s.
    harness.Advance(0.2);
    // Ten steps of 8 make 80, which puts the slot near 88. The tolerance is one step, since 0.2 s
    // of frames may hold one physics step more or less.
    EXPECT_NEAR(jackpot->transform().localPosition().x, 168 - 80, 8.01);
    // Set by hand, with no ball in play: the state alone stops the slot.
    Model().SetJackpotType(JackpotType::End);
    const float x = jackpot->transform().localPosition().x;
    harness.Advance(0.5);
    EXPECT_FLOAT_EQ(jackpot->transform().localPosition().x, x);
}

TEST_F(UIJackpotTest, ALegendaryLandingPlaysTheBoardsTwoEffectsButNotTheBallsOwn) {
    UIJackpot* board = Open();
    // A slot touch counts as a landing while the state is Playing, so the state is set by hand and
    // the collision handed over without a fall.
    Model().SetJackpotType(JackpotType::Playing);
    engine::Collision2D touch;
    touch.gameObject = board->Bonuses[4]->gameObject();
    ASSERT_EQ(board->Bonuses[4]->bonusType, BonusType::Legendary);
    board->uIPinball->OnCollisionEnter2D(touch);
    EXPECT_EQ(State(), JackpotType::End);
    EXPECT_EQ(Model().bonusType, BonusType::Legendary);
    EXPECT_FALSE(board->uIPinball->collisionEffect->activeSelf());
    EXPECT_TRUE(board->collisionEffect->activeSelf());
    EXPECT_TRUE(board->collisionEffect1->activeSelf());
    // A touch of another slot after the landing counts for nothing.
    touch.gameObject = board->Bonuses[2]->gameObject();
    board->uIPinball->OnCollisionEnter2D(touch);
    EXPECT_EQ(Model().bonusType, BonusType::Legendary);
    harness.Advance(2.1);
    // By now the prize has been both paid and announced, and the two together have added a single
    // Joker.
    EXPECT_EQ(BoosterModel::GetCount(BoosterType::Joker), 1);
}

// What one slot pays. The count appears in both the popup text and the report, so one number
// checks the two.
struct PrizeCase {
    BonusType type;
    UISuccessfullType picture;
    const char* report;
    int count;
    int contentRow;
};

TEST_F(UIJackpotTest, EachSlotPaysItsPrizeWithItsTextAndReport) {
    const std::vector<PrizeCase> cases = {
        {BonusType::Common, UISuccessfullType::JackpotBall, "jackpot_ball", 1, UIJackpot::kFreeDropRow},
        {BonusType::Uncommon, UISuccessfullType::Lives, "jackpot_lives", 1, UIJackpot::kLifeRow},
        {BonusType::Uncommon2, UISuccessfullType::Lives, "jackpot_lives", 1, UIJackpot::kLifeRow},
        {BonusType::Unusual, UISuccessfullType::Coins, "jackpot_coins", 28, UIJackpot::kCoinsRow},
        {BonusType::Jackpot, UISuccessfullType::Coins, "jackpot_coins", 28, UIJackpot::kCoinsRow},
        {BonusType::Legendary, UISuccessfullType::Joker, "jackpot_booster_joker", 1, UIJackpot::kBoosterRow},
    };
    for (const PrizeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The cases share one save, so balances and reports are compared as differences: the
        // second coin case starts with the 28 coins of the first.
        const int coins = DataManager::GetGoldCount();
        const int drops = Model().GetFreeCount();
        const int lives = LivesModel::Instance().BonusLives();
        const int jokers = BoosterModel::GetCount(BoosterType::Joker);
        const std::size_t reports = Rewards().size();
        // The payout grants and reports by itself, with no board open. What it returns is the
        // picture and text for the announcement.
        const UIJackpot::Prize prize = UIJackpot::PayPrize(c.type);
        EXPECT_EQ(prize.picture, c.picture);
        EXPECT_EQ(prize.content,
                  Row(UIJackpot::kYouHaveGotRow) + " " + std::to_string(c.count) + " " + Row(c.contentRow));
        ASSERT_EQ(Rewards().size(), reports + 1);
        EXPECT_EQ(Rewards().back().args, (std::vector<engine::AndroidArg>{std::string(c.report), c.count}));
        // Each balance is checked in each case, zero included, so a prize that also touched
        // another balance would be caught.
        EXPECT_EQ(DataManager::GetGoldCount() - coins, c.picture == UISuccessfullType::Coins ? 28 : 0);
        EXPECT_EQ(Model().GetFreeCount() - drops, c.type == BonusType::Common ? 1 : 0);
        EXPECT_EQ(LivesModel::Instance().BonusLives() - lives, c.picture == UISuccessfullType::Lives ? 1 : 0);
        EXPECT_EQ(BoosterModel::GetCount(BoosterType::Joker) - jokers,
                  c.type == BonusType::Legendary ? 1 : 0);
    }
    // Nothing for a Null slot.
    const std::size_t reports = Rewards().size();
    EXPECT_EQ(UIJackpot::PayPrize(BonusType::Null).content, "");
    EXPECT_EQ(Rewards().size(), reports);
}

TEST_F(UIJackpotTest, ARareLandingGrantsOneOfTheThreeBoostersAndReportsItByName) {
    std::map<BoosterType, int> drawn;
    // Thirty draws make a missing booster very unlikely: with even odds, the chance of missing at
    // least one of the three is about 3 × (2/3)^30, less than 1 in 50,000.
    for (int i = 0; i < 30; ++i) {
        const std::map<BoosterType, int> before = {
            {BoosterType::AllFaceUp, BoosterModel::GetCount(BoosterType::AllFaceUp)},
            {BoosterType::ForeseeACard, BoosterModel::GetCount(BoosterType::ForeseeACard)},
            {BoosterType::RemoveBarrier, BoosterModel::GetCount(BoosterType::RemoveBarrier)}};
        const UIJackpot::Prize prize = UIJackpot::PayPrize(BonusType::Rare);
        const auto booster = static_cast<BoosterType>(static_cast<int>(prize.picture) - 1);
        // The picture's value less one gives the booster. It is asserted here because at() below
        // throws for a booster outside the three.
        ASSERT_TRUE(before.contains(booster));
        EXPECT_EQ(BoosterModel::GetCount(booster), before.at(booster) + 1);
        EXPECT_EQ(Rewards().back().args, (std::vector<engine::AndroidArg>{
                                             "jackpot_booster_" + std::string(BoosterTypeName(booster)), 1}));
        ++drawn[booster];
    }
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(UIJackpotTest, TheFifthLikeEmptiesTheMeterAndGivesAFreeDrop) {
    // Four likes are stored, so the tap below is the fifth: the meter goes back to 0 instead of
    // showing 5, and the free drops go from 0 to 1.
    store().SetInt(JackpotModle::kGoodCountKey, 4);
    UIJackpot* board = Open();
    EXPECT_TRUE(board->goodBtn->IsInteractable());
    board->ButtonGood();
    harness.Frames(2);
    EXPECT_EQ(Model().GetJackpotGoodCount(), 0);
    EXPECT_EQ(Model().GetFreeCount(), 1);
    EXPECT_TRUE(IsOpen(UIPanelType::UISuccessful));
    EXPECT_EQ(UISuccessful::content,
              Row(UIJackpot::kActiveBoostersRow) + " 1 " + Row(UIJackpot::kFreeDropRow));
    // Resting now: the button is grey and takes no tap.
    EXPECT_FALSE(board->goodBtn->IsInteractable());
    EXPECT_EQ(board->freeCount->text(), "1");
}

// A seeded batch of drops through the real board: every slot is reached and none takes more than
// about a third of the drops. The shares are printed for the record.
TEST_F(UIJackpotTest, ASeededBatchOfDropsReachesEverySlotAndNoSlotTakesMoreThanAThird) {
    constexpr int kDrops = 300;
    // The default generator is shared, so seeding it here makes the batch repeatable and keeps the
    // limits below from failing by chance. A change to the layout or the physics changes the falls
    // even with the same seed, so the shares have to be looked at again after one.
    engine::Random::Default().Seed(20261227);
    UIJackpot* board = Open();
    std::array<int, PinballLayouts::kSlotCount> landed{};
    double longest = 0;
    int unlanded = 0;
    for (int drop = 0; drop < kDrops; ++drop) {
        // Refilled before each drop; once the free drops ran out, the tap would ask for coins
        // instead.
        store().SetInt(JackpotModle::kFreeTimesKey, 5);
        board->OnButtonDropTaped();
        ASSERT_EQ(State(), JackpotType::Playing);
        const double took = RunWhile(JackpotType::Playing, 20);
        // Timed from the tap, so the longest fall includes the release delay.
        longest = std::max(longest, took);
        // Loading here means the ball got stuck and the drop was given back. There is no slot to
        // count, and the total of such drops must be 0 at the end.
        if (State() != JackpotType::End) {
            ++unlanded;
            continue;
        }
        const BonusType type = Model().bonusType;
        // Which slot: the one whose type it is, the two sides told apart by the ball's side.
        int slot = -1;
        const float x = BallPosition(board).x;
        // A type can sit on both sides, so it does not name the slot alone: a ball at x -100 takes
        // the match among slots 0 to 4, one at x 100 the match from 5 up. Jackpot and Legendary
        // skip the side test; the jackpot slot slides across the middle, so the ball's side says
        // nothing about it.
        for (int i = 0; i < PinballLayouts::kSlotCount; ++i) {
            if (PinballLayouts::kSlotTypes[static_cast<std::size_t>(i)] != type) continue;
            if (type == BonusType::Jackpot || type == BonusType::Legendary || (x < 0) == (i < 5)) slot = i;
        }
        ASSERT_GE(slot, 0);
        ++landed[static_cast<std::size_t>(slot)];
        // The next tap would be ignored until the announcement, about 2 s after the landing, has
        // brought the board back to Loading; 3 s covers that.
        RunWhile(JackpotType::End, 3);
    }
    std::printf("pinball: %d drops, longest fall %.2f s, %d without landing\n", kDrops, longest, unlanded);
    for (int i = 0; i < PinballLayouts::kSlotCount; ++i)
        std::printf("  slot %d (type %d): %3d drops, %5.1f%%\n", i,
                    static_cast<int>(PinballLayouts::kSlotTypes[static_cast<std::size_t>(i)]),
                    landed[static_cast<std::size_t>(i)],
                    100.0 * landed[static_cast<std::size_t>(i)] / kDrops);
    EXPECT_EQ(unlanded, 0);
    for (int i = 0; i < PinballLayouts::kSlotCount; ++i) {
        EXPECT_GT(landed[static_cast<std::size_t>(i)], 0) << "slot " << i << " is never reached";
        // In whole numbers 300 * 36 / 100 is 108 drops, a little above a third.
        EXPECT_LE(landed[static_cast<std::size_t>(i)], kDrops * 36 / 100)
            << "slot " << i << " takes too many";
    }
}

// A stand-in store popup, so the test sees the board open the store by its kind.
class StoreStandIn : public UIBasePanel {};

TEST_F(UIJackpotTest, TheStoreButtonOpensTheStoreOnlyWhileTheBoardWaitsForADrop) {
    // The layout is registered under the panel type's name, so opening UIStore builds this one. It
    // holds a bare panel, which is enough for IsOpen to find.
    engine::Scene::RegisterLayout(std::string(UIPanelTypeName(UIPanelType::UIStore)),
                                  [](engine::Scene& s, engine::GameObject* parent) {
                                      engine::GameObject* root = LayoutKit::FullScreen(s, parent, "UIStore");
                                      root->AddComponent<StoreStandIn>();
                                      return root;
                                  });
    store().SetInt(JackpotModle::kFreeTimesKey, 1);
    UIJackpot* board = Open();
    board->OnButtonDropTaped();
    harness.Advance(0.7);
    board->ButtonEnterGemsShop();
    harness.Frames(2);
    EXPECT_FALSE(IsOpen(UIPanelType::UIStore));
    // Plays the drop out: the fall, the time in End until the announcement, then the popup's own
    // closing. Loading is asserted before the second tap, so that the opening is tied to that
    // state.
    RunWhile(JackpotType::Playing, 10);
    RunWhile(JackpotType::End, 3);
    harness.Advance(2.5);  // the prize popup closes by itself
    ASSERT_EQ(State(), JackpotType::Loading);
    board->ButtonEnterGemsShop();
    harness.Frames(2);
    EXPECT_TRUE(IsOpen(UIPanelType::UIStore));
}

}  // namespace
