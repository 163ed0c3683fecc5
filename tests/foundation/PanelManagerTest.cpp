/*
 * Drives the stack panel manager through openings, exits, back-key presses and a scene load, and
 * checks the result from outside. The fixture builds a fresh scene for each test and has already
 * stepped one frame, so the manager is running when a test body starts. The logging panels write
 * their operations into one shared list; clearing it mid-test limits a check to the calls that
 * follow. Stack changes show at once, while fades, particles and key presses need frames of 0.05
 * s. The later tests open panels of the second framework too, because both share the board taps
 * and the back key.
 */
#include "foundation/PanelManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/foundation/PanelFixture.h"

namespace foundationtest {
namespace {

using Log = std::vector<std::string>;

class PanelManagerTest : public PanelFixture {
protected:
    // Lists names from the bottom of the stack to the top, so the last entry is the front panel.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (auto& p : panels->panelStack) names.push_back(p->gameObject()->name());
        return names;
    }
    // Needs a kind that has been opened before, since at() throws for a missing key. A closed
    // panel stays in panelList, so this also works after its exit.
    PanelBase* Panel(PanelType type) { return panels->panelList.at(type); }
};

TEST_F(PanelManagerTest, CreationRegistersAndHidesTheDataManagerObject) {
    EXPECT_EQ(PanelManager::instance.Get(), panels);
    // Hiding is checked as a scale of zero, not as an inactive object.
    EXPECT_EQ(dataManager->transform().localScale(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(panels->panelStack.empty());
}

TEST_F(PanelManagerTest, EnterAndExitStackPauseAndResumeInOrder) {
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    // The new panel gets its data before the one beneath is paused, and enters only after that
    // pause. Gift had nothing beneath it, so its entry logs no pause.
    EXPECT_EQ(PanelLog(),
              (Log{"Gift.GetData", "Gift.OnEnter", "GoldShop.GetData", "Gift.OnPause", "GoldShop.OnEnter"}));
    EXPECT_EQ(StackNames(), (Log{"Gift", "GoldShop"}));
    // The front panel is drawn last among the manager's children.
    EXPECT_EQ(panels->transform().GetChild(panels->transform().childCount() - 1)->gameObject()->name(),
              "GoldShop");

    PanelLog().clear();
    panels->ExitPanel();
    EXPECT_EQ(PanelLog(), (Log{"GoldShop.OnExit", "Gift.OnResume"}));
    // Nothing lies beneath Gift now, so this exit logs no OnResume.
    panels->ExitPanel();
    panels->ExitPanel();  // empty: nothing happens
    EXPECT_EQ(PanelLog(), (Log{"GoldShop.OnExit", "Gift.OnResume", "Gift.OnExit"}));
    EXPECT_TRUE(panels->panelStack.empty());
}

TEST_F(PanelManagerTest, PanelIsMadeOnceAndCachedForTheRun) {
    panels->EnterPanel(PanelType::Gift);
    engine::GameObject* object = Panel(PanelType::Gift)->gameObject();
    EXPECT_EQ(object->transform().parent(), &panels->transform());
    panels->ExitPanel();
    // Ten frames, enough for the exit fade to end; the object stays active until then.
    Run(0.5f);
    EXPECT_FALSE(object->activeSelf());
    // Counted once the panel exists, so a second build of it would raise the number.
    const size_t objects = scene().objectCount();

    panels->EnterPanel(PanelType::Gift);
    EXPECT_EQ(Panel(PanelType::Gift)->gameObject(), object);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(scene().objectCount(), objects);
    // GetData belongs to the making of a panel, not to its opening: two entries, one call.
    EXPECT_EQ(std::count(PanelLog().begin(), PanelLog().end(), "Gift.GetData"), 1);
}

TEST_F(PanelManagerTest, ChildAlreadyUnderTheManagerIsUsedWithoutLoadingTheLayout) {
    int built = 0;
    engine::Scene::RegisterLayout("BoxInfo", [&built](engine::Scene& s, engine::GameObject* parent) {
        ++built;
        return BuildLoggingPanel(s, parent, "BoxInfo");
    });
    engine::GameObject* existing = BuildLoggingPanel(scene(), panels->gameObject(), "BoxInfo");
    // Starts inactive, so the last check proves that entering switched it on.
    existing->SetActive(false);
    panels->EnterPanel(PanelType::BoxInfo);
    EXPECT_EQ(built, 0);
    EXPECT_EQ(panels->TopPanel()->gameObject(), existing);
    EXPECT_TRUE(existing->activeSelf());
}

TEST_F(PanelManagerTest, MaskFadesInOnEntryAndOutOnExitThenHidesThePanel) {
    panels->EnterPanel(PanelType::Gift);
    PanelBase* gift = Panel(PanelType::Gift);
    engine::Image* mask = gift->mask;
    ASSERT_NE(mask, nullptr);
    // No frame has run since the entry, so this is the starting value of the fade.
    EXPECT_FLOAT_EQ(mask->color().a, 0);
    // Two frames land inside the fade-in; the four after them bring the total to 0.3 s, where the
    // mask is at its full alpha.
    Run(0.1f);
    EXPECT_GT(mask->color().a, 0);
    EXPECT_LT(mask->color().a, PanelBase::kMaskAlpha);
    Run(0.2f);
    EXPECT_FLOAT_EQ(mask->color().a, PanelBase::kMaskAlpha);

    panels->ExitPanel();
    // The trigger may still be waiting or may already have moved the animator to its state, so
    // either one counts as closing.
    EXPECT_TRUE(gift->animator->IsTriggerSet(PanelBase::kCloseTrigger) || gift->animator->IsInState("Close"));
    // Brackets the end of the exit fade: the panel is still active after 5 frames (0.25 s) and
    // hidden after 9 (0.45 s).
    Run(0.25f);
    EXPECT_TRUE(gift->gameObject()->activeSelf());  // still fading
    Run(0.2f);
    EXPECT_FLOAT_EQ(mask->color().a, 0);
    EXPECT_FALSE(gift->gameObject()->activeSelf());
    EXPECT_EQ(Played(), (Log{"Sound/PanelEnter", "Sound/PanelExit"}));
    EXPECT_FLOAT_EQ(VolumeOf("Sound/PanelEnter"), 2);  // the sound's gain at full setting
}

TEST_F(PanelManagerTest, PanelEnteredAgainDuringItsExitFadeStaysOpen) {
    panels->EnterPanel(PanelType::Gift);
    Run(0.3f);
    panels->ExitPanel();
    // Stops two frames into the exit fade, while the hiding at its end is still to come.
    Run(0.1f);
    panels->EnterPanel(PanelType::Gift);
    // Twenty frames reach well past the point where the old fade would have hidden the panel, so a
    // leftover hide would show up here.
    Run(1);
    PanelBase* gift = Panel(PanelType::Gift);
    EXPECT_TRUE(gift->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(gift->mask->color().a, PanelBase::kMaskAlpha);
}

TEST_F(PanelManagerTest, EnteringAnOpenPanelBringsItToTheFrontOnce) {
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    PanelLog().clear();
    // Gift is open but covered. It must move to the top rather than be added twice, and GoldShop,
    // now beneath it, is the one to pause.
    panels->EnterPanel(PanelType::Gift);
    EXPECT_EQ(StackNames(), (Log{"GoldShop", "Gift"}));
    EXPECT_EQ(PanelLog(), (Log{"GoldShop.OnPause", "Gift.OnEnter"}));

    // The top panel entered again is not paused by itself and still leaves with one exit.
    PanelLog().clear();
    panels->EnterPanel(PanelType::Gift);
    EXPECT_EQ(PanelLog(), (Log{"Gift.OnEnter"}));
    EXPECT_EQ(StackNames(), (Log{"GoldShop", "Gift"}));

    PanelLog().clear();
    // One exit removes Gift completely although it was entered three times; a duplicate entry
    // would have resumed Gift instead of GoldShop.
    panels->ExitPanel();
    EXPECT_EQ(PanelLog(), (Log{"Gift.OnExit", "GoldShop.OnResume"}));
    panels->ExitPanel();
    EXPECT_TRUE(panels->panelStack.empty());
}

TEST_F(PanelManagerTest, PausedPanelShowsItsParticlesHalfASecondAfterTheOneAboveCloses) {
    panels->EnterPanel(PanelType::Gift);
    // The logging layout gives each stack panel a single particle object, so front() is all there
    // is to watch.
    engine::GameObject* sparkle = Panel(PanelType::Gift)->particle.front();
    panels->EnterPanel(PanelType::GoldShop);
    EXPECT_FALSE(sparkle->activeSelf());
    panels->ExitPanel();
    // Nine frames make 0.45 s, just short of the delay; the two after them make 0.55 s, just past
    // it.
    Run(0.45f);
    EXPECT_FALSE(sparkle->activeSelf());
    Run(0.1f);
    EXPECT_TRUE(sparkle->activeSelf());
}

// One row of the tap test: the scene kind, the tap flag before any panel opens, and the flag
// expected while panels are open and after the last one closes.
struct TouchCase {
    SceneType scene;
    bool touchBefore;
    bool touchWhileOpen;
    bool touchAfterClose;
};

class PanelManagerTouchTest : public PanelManagerTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(PanelManagerTouchTest, BoardTapsAreSwitchedOnlyWhileTheSceneKindIsPlay) {
    const TouchCase c = GetParam();
    // Replaces the Play kind set by the fixture, and must come before the first entry, which
    // already decides about the taps.
    sceneManager->nowScene = c.scene;
    BoardTouch::canTouch = c.touchBefore;
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    EXPECT_EQ(BoardTouch::canTouch, c.touchWhileOpen);
    panels->ExitPanel();
    EXPECT_EQ(BoardTouch::canTouch, c.touchWhileOpen);  // a panel is still open
    panels->ExitPanel();
    EXPECT_EQ(BoardTouch::canTouch, c.touchAfterClose);
}

// Play goes from true to false and back to true. The other kinds keep their starting value: the
// row starting true shows that opening does not switch taps off, and the rows starting false show
// that closing does not switch them on.
INSTANTIATE_TEST_SUITE_P(Scenes, PanelManagerTouchTest,
                         ::testing::Values(TouchCase{SceneType::Play, true, false, true},
                                           TouchCase{SceneType::Level, true, true, true},
                                           TouchCase{SceneType::Level, false, false, false},
                                           TouchCase{SceneType::Main, false, false, false}));

TEST_F(PanelManagerTest, ClosingTheLastStackPanelKeepsTapsOffWhileASecondFrameworkPanelIsOpen) {
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    panels->EnterPanel(PanelType::Gift);
    panels->ExitPanel();
    EXPECT_FALSE(BoardTouch::canTouch);
    // Calls the end-of-animation handler directly, so the popup counts as closed without running
    // frames. Taps return only now, when neither framework has a panel open.
    UIManager::Instance().GetPanel(UIPanelType::UIDailyLogin)->OnCloseAnimationFinshied();
    EXPECT_TRUE(BoardTouch::canTouch);
}

TEST_F(PanelManagerTest, OnLoadSceneClosesEverythingAtOnceWithoutResumingOrTouchingTaps) {
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    PanelLog().clear();
    panels->OnLoadScene();
    // Panels are told from the front to the back, and no OnExit or OnResume is logged.
    EXPECT_EQ(PanelLog(), (Log{"GoldShop.OnLoadScene", "Gift.OnLoadScene"}));
    EXPECT_TRUE(panels->panelStack.empty());
    // Checked without running a frame: this way of closing has no fade to wait for.
    EXPECT_FALSE(Panel(PanelType::Gift)->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(PanelType::GoldShop)->gameObject()->activeSelf());
    // Entering switched the taps off in the Play scene, and the load leaves them so.
    EXPECT_FALSE(BoardTouch::canTouch);
}

TEST_F(PanelManagerTest, EnterByNameParsesTheMemberAndIgnoresOtherText) {
    // The std::string selects the overload that takes a name instead of a PanelType.
    panels->EnterPanel(std::string("GoldShop"));
    panels->EnterPanel(std::string("NoSuchPanel"));
    EXPECT_EQ(StackNames(), (Log{"GoldShop"}));
}

TEST_F(PanelManagerTest, KindWithoutLayoutOpensNothing) {
    panels->EnterPanel(PanelType::Fish);
    EXPECT_TRUE(panels->panelStack.empty());
    // A failed opening must leave no entry behind, or a later lookup would find a kind that has no
    // panel.
    EXPECT_EQ(panels->panelList.count(PanelType::Fish), 0u);
}

// One row of the back-key test: the side the player is on and the role the settings must open in.
struct BackKeyCase {
    CurrentScene scene;
    SettingType role;
};

class PanelManagerBackKeyTest : public PanelManagerTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(PanelManagerBackKeyTest, WithNoPanelOpenTheBackKeyOpensTheSettingsInTheSidesRole) {
    SceneMngr::currentScene = GetParam().scene;
    // Starts from the opposite role, so the check cannot pass on a value left from before. With
    // Game expected, the type starts as Level.
    PanelPause::type = GetParam().role == SettingType::Game ? SettingType::Level : SettingType::Game;
    PressBack();
    EXPECT_EQ(StackNames(), (Log{"UISetting"}));
    EXPECT_EQ(PanelPause::type, GetParam().role);
    // front() on an empty list is undefined, so the test has to stop here if nothing was played.
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().front(), "Sound/button_taped");
}

INSTANTIATE_TEST_SUITE_P(Sides, PanelManagerBackKeyTest,
                         ::testing::Values(BackKeyCase{CurrentScene::Game, SettingType::Game},
                                           BackKeyCase{CurrentScene::Level, SettingType::Level}));

TEST_F(PanelManagerTest, BackKeyClosesTheFrontPanelOnlyOncePerPress) {
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    // A press spans two frames, one with the key down and one with it up, and must close one
    // panel, not one per frame.
    PressBack();
    EXPECT_EQ(StackNames(), (Log{"Gift"}));
    PressBack();
    EXPECT_TRUE(panels->panelStack.empty());
}

// Something else that answers the back key in the same frame, after the manager.
class LaterBackKeyReader : public engine::Component {
public:
    // Counts the frames in which this reader, and not the manager, got the key.
    int seen = 0;
    void Update() override {
        if (PanelManager::TakeBackKey()) ++seen;
    }
};

TEST_F(PanelManagerTest, HandledBackKeyIsConsumedForTheRestOfTheFrame) {
    auto* reader = scene().CreateObject("Reader")->AddComponent<LaterBackKeyReader>();
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::GoldShop);
    PressBack();
    // The manager took the key to close GoldShop, so a second TakeBackKey in that frame returns
    // false.
    EXPECT_EQ(reader->seen, 0);
    EXPECT_EQ(StackNames(), (Log{"Gift"}));
}

TEST_F(PanelManagerTest, BackKeyLeavesTheRateUsPanelOpen) {
    panels->EnterPanel(PanelType::Gift);
    panels->EnterPanel(PanelType::UIRateUS);
    PressBack();
    EXPECT_EQ(StackNames(), (Log{"Gift", "UIRateUS"}));
    // Closing from code still works on this panel. With it gone, the next press reaches Gift as
    // usual.
    panels->ExitPanel();
    PressBack();
    EXPECT_TRUE(panels->panelStack.empty());
}

// The back key goes to the popup in front, whichever framework opened it, and acts once.
TEST_F(PanelManagerTest, BackKeyClosesTheSecondFrameworkPanelInFrontInsteadOfOpeningTheSettings) {
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    // Lets the opening animation finish before the press; the run after the press does the same
    // for the closing one.
    Run(1);
    PressBack();
    Run(1);
    EXPECT_TRUE(panels->panelStack.empty());
    EXPECT_FALSE(UIManager::Instance().HasOpenPanel());

    // A stack panel under a second-framework one: one press closes only the one in front.
    panels->EnterPanel(PanelType::Gift);
    UIManager::Instance().OpenPanel(UIPanelType::UIDailyLogin);
    Run(1);
    // The popup was opened last, so it is in front and takes this press, while Gift stays in the
    // stack for the next.
    PressBack();
    Run(1);
    EXPECT_FALSE(UIManager::Instance().HasOpenPanel());
    EXPECT_EQ(StackNames(), (Log{"Gift"}));
    PressBack();
    EXPECT_TRUE(panels->panelStack.empty());
}

// A stack panel opened from a second-framework popup (the rate prompt from the level-complete screen)
// shows in front of it, and takes the back key first.
TEST_F(PanelManagerTest, AStackPanelOpensInFrontOfASecondFrameworkPanel) {
    UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
    Run(1);
    engine::Transform& stack = panels->gameObject()->transform();
    // The root and the stack are siblings under the canvas, and a higher index is drawn later. The
    // popup must be in front first, or the check after the entry would prove nothing.
    ASSERT_GT(UIManager::Instance().RootTransform()->GetSiblingIndex(), stack.GetSiblingIndex());
    panels->EnterPanel(PanelType::GoldShop);
    EXPECT_GT(stack.GetSiblingIndex(), UIManager::Instance().RootTransform()->GetSiblingIndex());
    PressBack();
    Run(1);
    EXPECT_TRUE(panels->panelStack.empty());
    // The press was used up by GoldShop, so the popup behind it is still open.
    EXPECT_TRUE(UIManager::Instance().HasOpenPanel());
}

}  // namespace
}  // namespace foundationtest
