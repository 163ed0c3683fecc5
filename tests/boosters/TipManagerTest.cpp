// The tutorial overlay on a small level in the whole scene: lights and their pool, the Hammer's target
// lights, and the one-off tips (blue cards, streak bar, undo button) with the taps that close them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/UI_CardTarget.h"
#include "boosters/ComboBonus.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "localization/MultiLanguage.h"
#include "tests/boosters/TutorialFixture.h"

namespace boostertest {
namespace {

using engine::Vector3;

// One row of four face-up cards, the third of them blue when asked: 5, 7, 3 and 8 over an open 4, so the
// first and the third fit; a gold Queen apart from them keeps the level going until it is taken.
boardtest::TinyLevel RowLevel(bool blue) {
    boardtest::TinyLevel level;
    level.Set("handCardCount", "5")
        .Set("bossCardCount", "0")
        .Set("mapSize", "2,1,10")
        .Set("map", std::string(blue ? "1,0,1,0,69,0,1,0,0,0," : "1,0,1,0,1,0,1,0,0,0,") +
                        "\n\n 0,0,0,0,0,0,0,0,3,0")
        .Set("fixedCard", "4,9,9,9,9|5,7,3,8,11");
    return level;
}

class TipManagerTest : public TutorialFixture {
protected:
    void Start(int level, bool blue = false, int open = 5) {
        WriteLevel(level, RowLevel(blue));
        if (!booted) Boot(open);
        booted = true;
        Enter(level);
        ASSERT_FALSE(board->isTiping);
    }
    Card* Table(size_t i) { return board->tableCardList.at(i).Get(); }
    static engine::GameObject* Pointer(const engine::Ref<engine::GameObject>& light) {
        return light->transform().GetChild(TipManager::kPointerChild)->gameObject();
    }
    static engine::SpriteRenderer* Glow(const engine::Ref<engine::GameObject>& light) {
        return light->transform()
            .GetChild(TipManager::kGlowChild)
            ->gameObject()
            ->GetComponent<engine::SpriteRenderer>();
    }
    static engine::Canvas* CanvasOf(engine::GameObject* object) {
        return object ? object->GetComponent<engine::Canvas>() : nullptr;
    }
    engine::Canvas* GoalSlot(int i) {
        return CanvasOf(GameUIManager::Instance()->cardTarget->slot[static_cast<size_t>(i)].Get());
    }
    static void ExpectSorting(engine::Canvas* canvas, const std::string& layer, int order) {
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->sortingLayerName(), layer);
        EXPECT_EQ(canvas->sortingOrder(), order);
    }
    size_t Children() const { return static_cast<size_t>(tipsObject()->transform().childCount()); }
    engine::GameObject* tipsObject() const { return TipManager::instance->gameObject(); }

    bool booted = false;
};

TEST_F(TipManagerTest, LitPairCarriesOnePointerAndItsLightsComeBackToThePool) {
    Start(5);
    Card* first = Table(0);
    Card* second = Table(2);
    tips()->SetCardColliders(false);
    tips()->ShowTip({first, second}, {first->transform().position(), board->usedPos});
    game->Advance(2);

    ASSERT_EQ(tips()->tipLightList.size(), 2u);
    const engine::Ref<engine::GameObject> a = tips()->tipLightList[0];
    const engine::Ref<engine::GameObject> b = tips()->tipLightList[1];
    EXPECT_TRUE(Pointer(a)->activeSelf());
    EXPECT_FALSE(Pointer(b)->activeSelf());
    EXPECT_NEAR(Pointer(a)->GetComponent<engine::SpriteRenderer>()->color().a, 0.95f, 1e-4);
    EXPECT_EQ(b->transform().position(), board->usedPos);
    // The first glow pulses for as long as the highlight stays; the second has faded in once and stays.
    EXPECT_TRUE(engine::Tweens::IsTweening(Glow(a)));
    EXPECT_FALSE(engine::Tweens::IsTweening(Glow(b)));
    EXPECT_FLOAT_EQ(Glow(b)->color().a, 1);
    EXPECT_EQ(TappableCards(), (std::vector<Card*>{first, second}));
    EXPECT_TRUE(OnLayer(first, TipManager::kTipLayer));

    // A step's exit: lights away at once; 0.25 s later every card locked and back on its layer, the
    // dimming object still up.
    tips()->ExitTip(false, false);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().position(), TipManager::kParkedLightPos);
    EXPECT_EQ(tips()->tipLightPool.size(), 2u);
    game->Advance(0.3);
    EXPECT_TRUE(TappableCards().empty());
    EXPECT_TRUE(OnLayer(first, TipManager::kCardLayer));
    EXPECT_TRUE(MaskShown());

    // The next highlight reuses the pooled lights; the end hands the board back.
    const size_t children = Children();
    tips()->ShowTip({second}, {second->transform().position()});
    EXPECT_EQ(Children(), children);
    EXPECT_TRUE(tips()->tipLightPool.size() == 1u);
    tips()->ExitTip(true, true);
    game->Advance(0.3);
    EXPECT_EQ(TappableCards().size(), CardCount());
    EXPECT_FALSE(MaskShown());
}

TEST_F(TipManagerTest, HammerTargetLightsFollowTheCardsAndTheHitUnlocksEveryCard) {
    Start(5);
    Card* target = Table(1);
    target->transform().SetEulerAngles({0, 0, 30});
    tips()->SetCardColliders(false);
    tips()->ShowTool2Tip({Table(0), target});
    ASSERT_EQ(tips()->tool2TipLight.size(), 2u);
    const engine::Ref<engine::GameObject> light = tips()->tool2TipLight[1];
    EXPECT_FALSE(Pointer(light)->activeSelf());
    EXPECT_EQ(light->transform().position(), target->transform().position());
    EXPECT_NEAR(light->transform().eulerAngles().z, 30, 1e-3);
    EXPECT_EQ(TappableCards(), (std::vector<Card*>{Table(0), target}));
    EXPECT_TRUE(mask()->enabled());

    tips()->EixtTool2Tip();
    EXPECT_TRUE(tips()->tool2TipLight.empty());
    EXPECT_FALSE(light->activeSelf());
    game->Advance(0.3);
    EXPECT_EQ(TappableCards().size(), CardCount());
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(OnLayer(target, TipManager::kCardLayer));
}

TEST_F(TipManagerTest, BlueTipBelongsToTheFirstBlueLevelAndItsTapsTurnThePageAndPlay) {
    Start(5, true);
    EXPECT_EQ(game->store().GetInt("BlueTip", 0), 1);
    EXPECT_EQ(game->store().GetInt("BlueTipStage", 0), 5);
    ASSERT_TRUE(tips()->isBlueTip);
    EXPECT_TRUE(tips()->buleTipGo1->activeSelf());
    ExpectSorting(GoalSlot(TipManager::kBlueSlot), TipManager::kTipLayer, 5);

    // Page two lifts the gold goal instead; the same press plays the card under it.
    Card* five = Table(0);
    TapCard(five, 0.1);
    EXPECT_EQ(Open(), five);
    EXPECT_FALSE(tips()->buleTipGo1->activeSelf());
    EXPECT_TRUE(tips()->buleTipGo2->activeSelf());
    ExpectSorting(GoalSlot(TipManager::kBlueSlot), TipManager::kDefaultLayer, 5);
    ExpectSorting(GoalSlot(TipManager::kGoldSlot), TipManager::kTipLayer, 5);

    TapAt({0, 20, 0}, 0.3);
    EXPECT_FALSE(tips()->isBlueTip);
    EXPECT_FALSE(tips()->buleTipGo2->activeSelf());
    EXPECT_FALSE(MaskShown());
    ExpectSorting(GoalSlot(TipManager::kGoldSlot), TipManager::kDefaultLayer, 5);

    // The same level shows it on every play; another blue level never does.
    Leave();
    Enter(5);
    EXPECT_TRUE(tips()->isBlueTip);
    TapAt({0, 20, 0}, 0.1);
    TapAt({0, 20, 0}, 0.3);
    Leave();
    WriteLevel(6, RowLevel(true));
    Enter(6);
    EXPECT_FALSE(tips()->isBlueTip);
    EXPECT_EQ(game->store().GetInt("BlueTipStage", 0), 5);
}

TEST_F(TipManagerTest, StreakBarTipOnTheFirstPlayOfLevelThreeLocksTheBoardUntilATap) {
    Start(3);
    ASSERT_TRUE(tips()->isShowingStreakTip);
    EXPECT_TRUE(tips()->objUndo->activeSelf());
    EXPECT_EQ(tips()->textCommon->text(), MultiLanguage::GetLanguageStringById(TipManager::kStreakTipRow));
    EXPECT_FALSE(board->canTouch);
    EXPECT_TRUE(TappableCards().empty());
    engine::GameObject* bar = ComboBonus::Instance()->gameObject();
    ExpectSorting(CanvasOf(bar), TipManager::kTipLayer, 1);
    const Vector3 arrow = tips()->objGuideArrow->transform().position();
    const Vector3 expected = bar->transform().position() + TipManager::kStreakArrowOffset;
    EXPECT_NEAR(arrow.x, expected.x, 1e-3);
    EXPECT_NEAR(arrow.y, expected.y, 1e-3);

    const size_t table = board->tableCardList.size();
    TapCard(Table(0), 0.05);
    EXPECT_EQ(board->tableCardList.size(), table) << "the closing tap plays no card";
    EXPECT_FALSE(tips()->objUndo->activeSelf());
    EXPECT_FALSE(MaskShown());
    ExpectSorting(CanvasOf(bar), TipManager::kDefaultLayer, 1);
    game->Advance(0.3);
    EXPECT_TRUE(board->canTouch);
    EXPECT_EQ(TappableCards().size(), CardCount());

    Leave();
    Enter(3);
    EXPECT_FALSE(tips()->isShowingStreakTip);
}

TEST_F(TipManagerTest, UndoTipHoldsTheBoardUntilTheUndoButtonIsPressed) {
    Start(5);
    DataManager::ChangeUnDoCount(2 - DataManager::GetUnDoCount());
    ASSERT_FALSE(UI_UnDoButton::HasShowTip());
    // A draw while the 5 and the 3 fit the open 4.
    TapCard(TopStock(), 0.6);
    ASSERT_TRUE(tips()->objUndo->activeSelf());
    EXPECT_EQ(tips()->textCommon->text(), MultiLanguage::GetLanguageStringById(TipManager::kUndoTipRow));
    EXPECT_FALSE(board->canTouch);
    ExpectSorting(CanvasOf(UI_UnDoButton::Instance()->gameObject()), TipManager::kTipLayer, 5);
    const size_t table = board->tableCardList.size();
    board->canTouch = true;  // even with board taps on, the tip's panel keeps card taps out
    TapCard(Table(0), 0.3);
    EXPECT_EQ(board->tableCardList.size(), table);

    ASSERT_TRUE(game->PressButton(kUnDoPath));
    game->Advance(0.3);
    EXPECT_TRUE(UI_UnDoButton::HasShowTip());
    EXPECT_FALSE(tips()->objUndo->activeSelf());
    EXPECT_FALSE(tips()->objGuideArrow->activeSelf());
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(board->canTouch);
    ExpectSorting(CanvasOf(UI_UnDoButton::Instance()->gameObject()), TipManager::kDefaultLayer, 0);

    // Once pressed, a needless draw shows no tip again.
    TapCard(TopStock(), 0.6);
    EXPECT_FALSE(tips()->objUndo->activeSelf());
}

// The level's first draw is the board's own: before it only a joker fits, and a joker on the table must
// not make it open the undo tip as a needless draw would.
TEST_F(TipManagerTest, TheFirstDrawOfALevelShowsNoUndoTipEvenWithAJokerOnTheTable) {
    boardtest::TinyLevel level = RowLevel(false);
    level.Set("map", "5,0,1,0,1,0,1,0,0,0,\n\n 0,0,0,0,0,0,0,0,3,0")
        .Set("fixedCard", "4,9,9,9,9|1000,7,3,8,11");
    WriteLevel(5, level);
    Boot(5);
    ASSERT_FALSE(UI_UnDoButton::HasShowTip());
    Enter(5);
    ASSERT_EQ(Table(0)->cardType, CardType::Joker);
    EXPECT_FALSE(tips()->objUndo->activeSelf());
    EXPECT_TRUE(board->canTouch);
}

// Leaving a level while a tip is up must not carry it, or its locks, into the next level.
TEST_F(TipManagerTest, LeavingALevelWithATipUpStartsTheNextOneClear) {
    enum class Tip { StreakBar, BlueCards, HammerLights, UndoPointer };
    for (Tip tip : {Tip::StreakBar, Tip::BlueCards, Tip::HammerLights, Tip::UndoPointer}) {
        SCOPED_TRACE(static_cast<int>(tip));
        switch (tip) {
            case Tip::StreakBar:
                Start(3);
                ASSERT_TRUE(tips()->isShowingStreakTip);
                break;
            case Tip::BlueCards:
                game->store().DeleteKey("BlueTip");
                Start(5, true);
                ASSERT_TRUE(tips()->isBlueTip);
                break;
            case Tip::HammerLights:
                Start(6);
                tips()->SetCardColliders(false);
                tips()->ShowTool2Tip({Table(0)});
                ASSERT_FALSE(tips()->tool2TipLight.empty());
                break;
            case Tip::UndoPointer:
                Start(6);
                DataManager::ChangeUnDoCount(2 - DataManager::GetUnDoCount());
                UI_UnDoButton::SetHasShowTip(false);
                TapCard(TopStock(), 0.6);
                if (!tips()->objUndo->activeSelf()) tips()->ShowUndoTip();
                break;
        }
        Leave();
        WriteLevel(7, RowLevel(false));
        Enter(7);
        EXPECT_FALSE(tips()->isShowingStreakTip);
        EXPECT_FALSE(tips()->isBlueTip);
        EXPECT_FALSE(tips()->isComboTip);
        EXPECT_FALSE(tips()->objUndo->activeSelf());
        EXPECT_FALSE(tips()->objGuideArrow->activeSelf());
        EXPECT_FALSE(tips()->buleTipGo1->activeSelf());
        EXPECT_FALSE(tips()->buleTipGo2->activeSelf());
        EXPECT_TRUE(tips()->tool2TipLight.empty());
        EXPECT_FALSE(MaskShown());
        EXPECT_TRUE(board->canTouch);
        EXPECT_EQ(TappableCards().size(), CardCount());
        // The 5 fits the open 4 and is played at the first tap.
        Card* five = Table(0);
        TapCard(five);
        EXPECT_EQ(Open(), five);
        Leave();
    }
}

}  // namespace
}  // namespace boostertest
