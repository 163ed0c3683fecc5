// The board side's effects in the game scene: the score popups (plain until the level's first blue card,
// blue from then on), the hammer, the flying booster icon, the joker light and the sweep, each removed
// at its time.
#include "foundation/EffectManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "board/GameManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/AutoDestroy.h"
#include "foundation/ImageNum.h"
#include "foundation/Num_ShowScore.h"
#include "foundation/PanelManager.h"
#include "tests/composition/GameSceneFixture.h"

namespace foundationtest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Calls EffectManager's Show methods in a booted game scene and inspects the objects they leave
// behind: scene roots for most effects, children of the panel manager for the booster icons. SetUp
// boots the scene, fetches both singletons and zeroes the board's blue-card count, which decides
// the kind of score popup. The tests then advance game time in steps that fall on both sides of an
// effect's end. Objects are held as raw pointers, so after a step that may destroy one it has to
// be looked up again or watched through an engine::Ref.
class EffectManagerTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        Boot();
        effects = EffectManager::instance.Get();
        ASSERT_NE(effects, nullptr);
        board = GameManager::instance.Get();
        ASSERT_NE(board, nullptr);
        // Zero selects the ImageNum popup; a test that wants the Num_ShowScore one raises the
        // count to 1 before it calls the effect.
        board->currentBlueCard = 0;
    }

    // Root objects that carry a T.
    template <class T>
    std::vector<GameObject*> Roots() {
        std::vector<GameObject*> found;
        // The alive check comes first, so a destroyed object that is still listed is neither
        // counted nor asked for a component.
        for (engine::Transform* root : game->scene().roots())
            if (root->gameObject()->IsAlive() && root->gameObject()->GetComponent<T>())
                found.push_back(root->gameObject());
        return found;
    }
    // The single root object named `name`, or null.
    GameObject* Root(const std::string& name) {
        GameObject* found = nullptr;
        // The loop does not stop at a match: if several live roots share the name, the last one is
        // returned.
        for (engine::Transform* root : game->scene().roots())
            if (root->gameObject()->IsAlive() && root->gameObject()->name() == name)
                found = root->gameObject();
        return found;
    }

    EffectManager* effects = nullptr;
    GameManager* board = nullptr;
};

TEST_F(EffectManagerTest, APickedCardsScoreRisesAndFadesInThePlainPopupBeforeTheFirstBlueCard) {
    const Vector3 at{1, 2, 0};
    // The last two arguments are the rise in units and the time in seconds: the popup climbs 2
    // units over 1 s.
    effects->ShowPickCardScoreEffect(150, at, 2, 1);
    std::vector<GameObject*> popups = Roots<ImageNum>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(Roots<Num_ShowScore>().empty());
    GameObject* popup = popups[0];
    EXPECT_EQ(popup->transform().localScale(), Vector3(0.03f, 0.03f, 0.03f));
    EXPECT_EQ(popup->transform().position(), at);
    auto* digits = popup->GetComponent<ImageNum>();
    // 150 is right-aligned in five slots, so slots 0 and 1 are hidden and slot 2 holds the
    // hundreds digit.
    EXPECT_FALSE(digits->imageNums[1]->gameObject()->activeSelf());
    EXPECT_TRUE(digits->imageNums[2]->gameObject()->activeSelf());

    // At half time out-quad has covered 0.75 of the way, so y is about at.y + 1.5. The in-cubic
    // fade has used up only 0.125, which leaves alpha near 0.875.
    game->Advance(0.5);
    EXPECT_GT(popup->transform().position().y, at.y + 1);  // out-quad: past halfway at half time
    EXPECT_LT(popup->transform().position().y, at.y + 2);
    const float alpha = digits->imageNums[4]->color().a;
    EXPECT_GT(alpha, 0.5f);  // in-cubic: the fade is late
    EXPECT_LT(alpha, 1);
    // 0.5 + 0.52 = 1.02 s, just past the popup's one second, so it must be gone.
    game->Advance(0.52);
    EXPECT_TRUE(Roots<ImageNum>().empty());
}

TEST_F(EffectManagerTest, FromTheFirstBlueCardOnTheBluePopupFlashesItsLight) {
    board->currentBlueCard = 1;
    effects->ShowPickCardScoreEffect(250, {0, 0, 0}, 2, 1);
    ASSERT_TRUE(Roots<ImageNum>().empty());
    std::vector<GameObject*> popups = Roots<Num_ShowScore>();
    ASSERT_EQ(popups.size(), 1u);
    auto* digits = popups[0]->GetComponent<Num_ShowScore>();
    // This popup fills its images from the left: 250 takes images 0 to 2 and turns image 3 off,
    // unlike the right-aligned ImageNum.
    EXPECT_TRUE(digits->image[2]->gameObject()->activeSelf());
    EXPECT_FALSE(digits->image[3]->gameObject()->activeSelf());
    game->Advance(0.2);
    EXPECT_GT(digits->lightSprite->color().a, 0.9f);
    EXPECT_EQ(digits->image[0]->color().a, 1);  // the digits fade only in the second half
    // Now at 0.75 s, midway through the half in which the digits fade; the next step reaches 1.02
    // s, past the end.
    game->Advance(0.55);
    EXPECT_LT(digits->image[0]->color().a, 0.6f);
    game->Advance(0.27);
    EXPECT_TRUE(Roots<Num_ShowScore>().empty());
}

TEST_F(EffectManagerTest, AStockCardsScoreAtTheEndRisesFromItsPlaceOverTheOthers) {
    effects->ShowPickCardScoreEffect(100, {0, 0, 0}, 3, 1);
    effects->ShowHandCardScoreEffect(500, {0, -8, 0}, 5, 1);
    // The stock card's popup was created second, so it has to be the last root. Both popups carry
    // an ImageNum here, because the blue-card count is still zero.
    GameObject* last = game->scene().roots().back()->gameObject();
    ASSERT_NE(last->GetComponent<ImageNum>(), nullptr);
    EXPECT_EQ(last->transform().position().y, -8);
    game->Advance(0.5);
    // The rise is 5, and out-cubic has covered 0.875 of it at half time: y is about -8 + 4.375 =
    // -3.625, above the bound of -4.25.
    EXPECT_GT(last->transform().position().y, -8 + 2.5f * 1.5f);  // out-cubic: well past halfway
    game->Advance(0.52);
    EXPECT_TRUE(Roots<ImageNum>().empty());
}

TEST_F(EffectManagerTest, TheHammerJumpsOntoTheCardWhileItSwingsAndGoesAfterwards) {
    const Vector3 card{1, 4, 0};
    // For the card at (1, 4) the hammer starts at (6, 2) and ends at (4, 2), 2 units to the left,
    // turned to 40 degrees. The 0.52 s step is just past the 0.5 s given here, so the end pose can
    // be compared closely.
    effects->ShowTool2AniEffect(card, 0.5f);
    GameObject* hammer = Root("Tool2Ani");
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->transform().position(), card + Vector3(5, -2, 0));
    game->Advance(0.52);
    EXPECT_NEAR((hammer->transform().position() - (card + Vector3(3, -2, 0))).Magnitude(), 0, 1e-3);
    EXPECT_NEAR(hammer->transform().localEulerAngles().z, 40, 1e-2);
    // The hammer outlives its movement for a moment, but is gone by 0.82 s in total.
    game->Advance(0.3);
    EXPECT_EQ(Root("Tool2Ani"), nullptr);
}

TEST_F(EffectManagerTest, ABoosterIconFliesFromAboveThePanelsToItsPlace) {
    PanelManager* panels = PanelManager::instance.Get();
    ASSERT_NE(panels, nullptr);
    const Vector3 end{3, -9, 0};
    // The two times add up to 0.7 s for wait and flight together. The final flag picks the high
    // start (true) or the low one (false).
    effects->ShowToolUnLockEffect(6, end, 0.5f, 0.2f, true);
    effects->ShowToolUnLockEffect(1, end, 0.5f, 0.2f, false);
    std::vector<GameObject*> icons;
    for (engine::Transform* child : panels->transform().children())
        if (child->gameObject()->name() == "ToolUnLock") icons.push_back(child->gameObject());
    ASSERT_EQ(icons.size(), 2u);
    // The icon made second is the last child, so each new icon goes in behind the existing panels
    // and icons in sibling order.
    EXPECT_EQ(icons[1]->transform().GetSiblingIndex(), panels->transform().childCount() - 1);
    EXPECT_EQ(icons[0]->GetComponent<engine::Image>()->sprite(), effects->toolSprite[6]);
    // The high start is 83 units above the low one.
    EXPECT_FLOAT_EQ(icons[0]->transform().localPosition().y - icons[1]->transform().localPosition().y, 83);

    game->Advance(0.15);  // still waiting for its delay
    EXPECT_FLOAT_EQ(icons[0]->transform().localPosition().y, EffectManager::kToolIconHigh);
    // A Ref turns false once its object is destroyed, whereas the raw pointers in icons would
    // dangle. They are taken while both icons still exist, and the checks at 0.55 s and 0.75 s lie
    // on either side of the 0.7 s end.
    engine::Ref<GameObject> big = icons[0];
    engine::Ref<GameObject> small = icons[1];
    game->Advance(0.4);
    EXPECT_TRUE(big);
    game->Advance(0.2);
    EXPECT_FALSE(big);  // destroyed when the move completes
    EXPECT_FALSE(small);
}

TEST_F(EffectManagerTest, TheJokerLightComesToTheWastePileAfterItsDelayAndGoesByItself) {
    GameRoot()->SetActive(true);  // the wait runs on the effect manager, which lives with the board side
    effects->ShowJokerLightDelay(0.2f);
    // 0.15 s is short of the 0.2 s delay, and the next step, to 0.22 s, is just past it.
    game->Advance(0.15);
    EXPECT_EQ(Root("JokerLight"), nullptr);
    game->Advance(0.07);
    GameObject* light = Root("JokerLight");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->transform().position(), board->usedPos + Vector3(-0.07f, 0, 0));
    ASSERT_NE(light->GetComponent<AutoDestroy>(), nullptr);
    // The lifetime is read from the component itself, so the test holds if that value is tuned;
    // 0.05 s is the margin past the end.
    game->Advance(light->GetComponent<AutoDestroy>()->deleyDestroyTime + 0.05);
    EXPECT_EQ(Root("JokerLight"), nullptr);
}

TEST_F(EffectManagerTest, TheSweepCrossesTheBoardInASecondAndGoesTwoSecondsLater) {
    effects->ShowLevelTool1();
    GameObject* sweep = Root("LevelTool1");
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->transform().position(), Vector3(12, -0.64f, 0));
    game->Advance(0.5);
    // From 12 to -15 is 27 units, so half the time gives 12 - 13.5 = -1.5.
    EXPECT_NEAR(sweep->transform().position().x, -1.5f, 0.3f);  // linear
    game->Advance(0.52);
    EXPECT_FLOAT_EQ(sweep->transform().position().x, -15);
    // This makes 2.92 s in total, still inside the sweep's 3 s; the step after it reaches 3.07 s.
    game->Advance(1.9);
    EXPECT_NE(Root("LevelTool1"), nullptr);
    game->Advance(0.15);
    EXPECT_EQ(Root("LevelTool1"), nullptr);
}

TEST_F(EffectManagerTest, AnAutoDestroyOfZeroKeepsItsObject) {
    // A time of zero means no timer at all, not immediate destruction. The 0.5 s object serves as
    // the control that the timers ran during the 3 s.
    GameObject* kept = game->scene().CreateObject("Kept");
    kept->AddComponent<AutoDestroy>(0.0f);
    GameObject* gone = game->scene().CreateObject("Gone");
    gone->AddComponent<AutoDestroy>(0.5f);
    game->Advance(3);
    EXPECT_NE(Root("Kept"), nullptr);
    EXPECT_EQ(Root("Gone"), nullptr);
}

}  // namespace
}  // namespace foundationtest
