/*
 * Drives the panel manager through a fixture scene and checks its stack, its cached panels, the
 * dimming mask and the board's tap switch together. Opening a panel pauses the one below and puts
 * the new one in front; closing the top one resumes the one below. Panels survive closing and are
 * reused until CleanUp destroys them. Timed effects such as fades, close clips and toast timers
 * advance only as the tests run frames, so the durations given to Run are chosen just before and
 * just after each limit.
 */
#include "foundation/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "foundation/DictionaryExtension.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIPanelViews.h"
#include "foundation/UISuccessful.h"
#include "foundation/UITips.h"
#include "tests/foundation/PanelFixture.h"

namespace foundationtest {
namespace {

using Log = std::vector<std::string>;

class UIManagerTest : public PanelFixture {
protected:
    UIManager& ui() { return UIManager::Instance(); }
    engine::GameObject* mask() { return ui().Mask(); }
    float MaskAlpha() { return mask()->GetComponent<engine::Image>()->color().a; }
    std::vector<std::string> StackNames() {
        std::vector<std::string> names;
        for (auto& p : ui().PanelStack()) names.push_back(p->gameObject()->name());
        return names;
    }
    // The name of the root's child drawn last (in front).
    std::string Front() {
        // Children are drawn in index order, so the last one covers the others. The root needs at
        // least one child here; the mask is one of them.
        engine::Transform* root = ui().RootTransform();
        return root->GetChild(root->childCount() - 1)->gameObject()->name();
    }
    // Null for a kind that was never opened, or that CleanUp has forgotten, so tests dereference
    // the result only after opening the panel.
    UIBasePanel* Panel(UIPanelType type) { return ui().GetPanel(type); }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// The order in the log matters: the lower panel is paused before the new one enters, and the upper
// one exits before the lower one resumes. Resuming plays no enter sound, which is why only three
// sounds are expected at the end.
TEST_F(UIManagerTest, OpenAndCloseStackPauseAndResumeInOrder) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIJackpot);
    EXPECT_EQ(PanelLog(), (Log{"UIDailyLogin.OnEnter", "UIDailyLogin.OnPause", "UIJackpot.OnEnter"}));
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin", "UIJackpot"}));
    EXPECT_EQ(Front(), "UIJackpot");
    EXPECT_TRUE(Panel(UIPanelType::UIJackpot)->isActive);

    PanelLog().clear();
    ui().ClosePanel();
    EXPECT_EQ(PanelLog(), (Log{"UIJackpot.OnExit", "UIDailyLogin.OnResume"}));
    EXPECT_FALSE(Panel(UIPanelType::UIJackpot)->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(UIPanelType::UIJackpot)->isActive);
    // The panel left open stands in front of the mask.
    engine::Transform* root = ui().RootTransform();
    EXPECT_EQ(Front(), "UIDailyLogin");
    EXPECT_EQ(root->GetChild(root->childCount() - 2)->gameObject()->name(), UIManager::kMaskName);
    EXPECT_EQ(Played(), (Log{"Sound/dailog_enter", "Sound/dailog_enter", "Sound/dailog_exit"}));
}

// The mask becomes active at once but starts fully clear and reaches its full alpha within 0.35 s.
// On closing it has to stay active while it fades, so it is still showing after 0.15 s and is
// switched off only by 0.35 s.
TEST_F(UIManagerTest, MaskDimsWhilePanelsAreOpenAndFadesOutAfterTheLast) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_TRUE(mask()->activeSelf());
    EXPECT_FLOAT_EQ(MaskAlpha(), 0);
    Run(0.35f);
    EXPECT_FLOAT_EQ(MaskAlpha(), UIManager::kMaskAlpha);
    ui().ClosePanel();
    Run(0.15f);
    EXPECT_TRUE(mask()->activeSelf());
    EXPECT_LT(MaskAlpha(), UIManager::kMaskAlpha);
    Run(0.2f);
    EXPECT_FLOAT_EQ(MaskAlpha(), 0);
    EXPECT_FALSE(mask()->activeSelf());
}

// The request neither moves the panel to the front nor pauses or resumes another. Callers can't
// use OpenPanel to raise a panel that is already covered.
TEST_F(UIManagerTest, OpeningAPanelAlreadyOnTheStackDoesNothing) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIJackpot);
    PanelLog().clear();
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_TRUE(PanelLog().empty());
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin", "UIJackpot"}));
}

TEST_F(UIManagerTest, PanelsAreCachedAndGetPanelNeverCreatesOne) {
    EXPECT_EQ(ui().GetPanel(UIPanelType::UIJackpot), nullptr);
    EXPECT_EQ(scene().FindByName("UIJackpot", true), nullptr);
    ui().OpenPanel(UIPanelType::UIJackpot);
    UIBasePanel* first = Panel(UIPanelType::UIJackpot);
    ui().ClosePanel();
    ui().OpenPanel(UIPanelType::UIJackpot);
    // The same pointer after closing and reopening shows that the object was only hidden, so state
    // left on a panel carries over to its next opening.
    EXPECT_EQ(Panel(UIPanelType::UIJackpot), first);
    EXPECT_EQ(first->gameObject()->transform().parent(), ui().RootTransform());
}

TEST_F(UIManagerTest, StoreOpenedOverAnotherPanelPlaysItsSoundTwiceAtOnce) {
    ui().OpenPanel(UIPanelType::UIStore);
    EXPECT_EQ(Count(Played(), "Sound/coins_shop_open"), 1);
    ui().ClosePanel();
    // Clearing the sink drops the sound of the first, lone opening, which played once. Only the
    // opening over another panel is counted from here.
    sink.Clear();
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIStore);
    const auto calls = sink.CallsOf(engine::AudioCall::Kind::OneShot);
    std::vector<uint64_t> frames;
    for (const auto& c : calls)
        if (c.name == "Sound/coins_shop_open") frames.push_back(c.frame);
    // Two entries with equal frame numbers mean the sound was doubled within one frame and not
    // repeated later.
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(UIManagerTest, CloseButtonPlaysTheTapThenTheCloseAnimationClosesThePanel) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    Run(0.5f);
    sink.Clear();
    UIBasePanel* panel = Panel(UIPanelType::UIDailyLogin);
    panel->gameObject()->FindChild("Panel/CloseButton")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Played(), (Log{"Sound/button_taped"}));
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin"}));
    // The click only starts the closing. The panel stays on the stack at 0.2 s and is gone by 0.4
    // s, when the end of the clip has closed it and given the board its taps back.
    Run(0.2f);
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin"}));  // the close clip still plays
    Run(0.2f);
    EXPECT_TRUE(StackNames().empty());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(BoardTouch::canTouch);
}

TEST_F(UIManagerTest, ToastHidesTheMaskAndThePanelBelowComesBackAtItsColourWithoutANewFade) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    Run(0.5f);
    UITips::content = "Video is not ready, try again later";
    ui().OpenPanel(UIPanelType::UITips);
    EXPECT_FALSE(mask()->activeSelf());
    auto* tips = static_cast<UITips*>(Panel(UIPanelType::UITips));
    EXPECT_EQ(tips->textContent->text(), "Video is not ready, try again later");
    EXPECT_EQ(Played().back(), "Sound/dailog_enter");

    // The toast lives for 2 s: it is still there at 1.9 s and gone at 2.1 s.
    Run(1.9f);
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin", "UITips"}));
    Run(0.2f);
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin"}));
    EXPECT_FALSE(tips->gameObject()->activeSelf());
    EXPECT_TRUE(mask()->activeSelf());
    // Checked straight after the toast closes and again one frame later. A fade started anew would
    // show a lower alpha in at least one of the two places.
    EXPECT_FLOAT_EQ(MaskAlpha(), UIManager::kMaskAlpha);
    EXPECT_EQ(Front(), "UIDailyLogin");
    Step();
    EXPECT_FLOAT_EQ(MaskAlpha(), UIManager::kMaskAlpha);
}

TEST_F(UIManagerTest, ToastWhoseTimeRunsOutUnderAnotherPanelClosesItselfAndNotThatPanel) {
    ui().OpenPanel(UIPanelType::UITips);
    Run(1);
    ui().OpenPanel(UIPanelType::UIJackpot);
    PanelLog().clear();
    // The toast is now 2.2 s old and lies below the jackpot panel. Its timer must remove that very
    // panel from the middle of the stack; closing whatever is on top would take the wrong one.
    Run(1.2f);
    EXPECT_EQ(StackNames(), (Log{"UIJackpot"}));
    // The toast writes nothing to this log, so an empty log speaks only for the panel above it.
    EXPECT_TRUE(PanelLog().empty());  // the panel above was neither closed nor resumed
    EXPECT_TRUE(Panel(UIPanelType::UIJackpot)->gameObject()->activeSelf());
    EXPECT_FALSE(Panel(UIPanelType::UITips)->gameObject()->activeSelf());
    EXPECT_TRUE(mask()->activeSelf());
    EXPECT_FALSE(BoardTouch::canTouch);
}

TEST_F(UIManagerTest, ToastClosedEarlyCancelsItsTimer) {
    ui().OpenPanel(UIPanelType::UITips);
    Run(1);
    ui().ClosePanel();
    Run(0.5f);
    ui().OpenPanel(UIPanelType::UIJackpot);
    // By now 2.5 s have passed since the toast opened. Had its timer outlived the early close, it
    // would have fired while the jackpot panel was alone on the stack.
    Run(1);  // past the first toast's 2 s
    EXPECT_EQ(StackNames(), (Log{"UIJackpot"}));

    // A toast opened again lasts its own 2 s.
    ui().OpenPanel(UIPanelType::UITips);
    Run(1.9f);
    EXPECT_EQ(StackNames(), (Log{"UIJackpot", "UITips"}));
    Run(0.2f);
    EXPECT_EQ(StackNames(), (Log{"UIJackpot"}));
}

TEST_F(UIManagerTest, ClosingAPanelKeepsBoardTapsOffWhileAnotherStillCoversTheBoard) {
    // Two panels of this framework: taps stay off until the second one closes too.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIJackpot);
    // Calling the end-of-animation handler directly closes the panel without waiting for its clip.
    Panel(UIPanelType::UIJackpot)->OnCloseAnimationFinshied();
    EXPECT_FALSE(BoardTouch::canTouch);
    Panel(UIPanelType::UIDailyLogin)->OnCloseAnimationFinshied();
    EXPECT_TRUE(BoardTouch::canTouch);

    // A toast over a stack panel in a level: taps stay off until that panel closes too.
    panels->EnterPanel(PanelType::ToolShop);
    ui().OpenPanel(UIPanelType::UITips);
    Run(2.1f);
    EXPECT_FALSE(ui().HasOpenPanel());
    EXPECT_FALSE(BoardTouch::canTouch);
    panels->ExitPanel();
    EXPECT_TRUE(BoardTouch::canTouch);

    // Not in a level, the stack panel does not hold taps.
    sceneManager->nowScene = SceneType::Level;
    panels->EnterPanel(PanelType::ToolShop);
    ui().OpenPanel(UIPanelType::UITips);
    Run(2.1f);
    EXPECT_TRUE(BoardTouch::canTouch);
}

TEST_F(UIManagerTest, CleanUpClosesEverythingAndDestroysWhatItForgets) {
    // Counted before any panel exists, so equality at the end proves that both the closed, cached
    // jackpot panel and the two open ones were destroyed.
    const size_t baseline = scene().objectCount();
    ui().OpenPanel(UIPanelType::UIJackpot);
    ui().ClosePanel();
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UITips);
    engine::Ref<UIBasePanel> login = Panel(UIPanelType::UIDailyLogin);
    PanelLog().clear();
    ui().CleanUp();
    // Closing one by one: the toast first, which brings the panel below forward before it closes.
    EXPECT_EQ(PanelLog(), (Log{"UIDailyLogin.OnResume", "UIDailyLogin.OnExit"}));
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(ui().GetPanel(UIPanelType::UIDailyLogin), nullptr);
    // A frame is run before looking for the objects, since their destruction need not be complete
    // when CleanUp returns. The reference taken earlier then tests false and does not dangle.
    Step();
    EXPECT_FALSE(login);
    EXPECT_EQ(scene().objectCount(), baseline);
    // CleanUp does not cut the mask off; it still needs its normal fade time to disappear.
    Run(0.4f);
    EXPECT_FALSE(mask()->activeSelf());

    // The next opening builds a fresh panel from its layout.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    EXPECT_NE(Panel(UIPanelType::UIDailyLogin), nullptr);
    EXPECT_EQ(StackNames(), (Log{"UIDailyLogin"}));
}

TEST_F(UIManagerTest, WatchdogHidesAMaskLeftShowingWithinASecond) {
    // Shows the mask behind the manager's back, with no panel open, so nothing but the periodic
    // check can hide it.
    mask()->SetActive(true);
    Run(1.05f);
    EXPECT_FALSE(mask()->activeSelf());

    // Not while a panel is active under the root.
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    Run(2);
    EXPECT_TRUE(mask()->activeSelf());
}

TEST_F(UIManagerTest, TapOnTheMaskHidesItOnlyWhenNothingElseShows) {
    engine::Button* tap = mask()->GetComponent<engine::Button>();
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    tap->Click();
    EXPECT_TRUE(mask()->activeSelf());
    // Hides the panel without closing it through the manager. The tap then hides the mask, so what
    // counts is whether a panel is active, not whether one was opened.
    Panel(UIPanelType::UIDailyLogin)->gameObject()->SetActive(false);
    tap->Click();
    EXPECT_FALSE(mask()->activeSelf());
}

// The mask follows the panel in front: it goes when the offer covers the login panel, returns for
// the jackpot panel and goes again once the offer is back on top.
TEST_F(UIManagerTest, ContinueOfferShowsWithoutTheMask) {
    ui().OpenPanel(UIPanelType::UIDailyLogin);
    ui().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
    EXPECT_FALSE(mask()->activeSelf());
    ui().OpenPanel(UIPanelType::UIJackpot);
    EXPECT_TRUE(mask()->activeSelf());
    ui().ClosePanel();
    EXPECT_FALSE(mask()->activeSelf());  // the offer is in front again
}

TEST_F(UIManagerTest, DictionaryLookupGivesTheDefaultForAnAbsentKey) {
    std::map<int, std::string> map{{1, "one"}};
    EXPECT_EQ(DictionaryExtension::TryGet(map, 1), "one");
    EXPECT_EQ(DictionaryExtension::TryGet(map, 2), "");
}

// The whole road: 1,000 panels opened and closed over 100 returns to the level screen.
TEST_F(UIManagerTest, ThousandPanelsOverHundredSceneSwitchesKeepTheObjectCountFlat) {
    engine::GameObject* level = scene().CreateObject("Level");
    engine::GameObject* game = scene().CreateObject("Game");
    game->SetActive(false);
    engine::GameObject* fade = LayoutKit::FullScreen(scene(), canvas, "SceneChange");
    auto* fadeImage = LayoutKit::AddImage(fade, "", engine::Color::Clear());
    fade->SetActive(false);
    engine::GameObject* switcherObject = scene().CreateObject("SceneMngr");
    // The object stays inactive while the component is added and its fields are filled, so
    // activation finds the fields already set.
    switcherObject->SetActive(false);
    auto* switcher = switcherObject->AddComponent<SceneMngr>();
    switcher->objLevel = level;
    switcher->objGame = game;
    switcher->imageSceneChange = fadeImage;
    switcherObject->SetActive(true);

    const std::vector<UIPanelType> kinds = {
        UIPanelType::UIDailyLogin, UIPanelType::UIJackpot,    UIPanelType::UIPiggyBank, UIPanelType::UIStore,
        UIPanelType::UITips,       UIPanelType::UISuccessful, UIPanelType::UIComplete};
    size_t flat = 0;
    int opened = 0;
    for (int round = 0; round < 100; ++round) {
        switcher->GotoSceneGame();
        Run(1.05f);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Game);
        for (int i = 0; i < 10; ++i) {
            // Shifting by the round lets each of the seven kinds meet each position, and so each
            // way of closing. Round 0 ends with indices 1 and 2 open, the jackpot and the piggy
            // bank. Neighbours always differ; otherwise the last opening would find its panel
            // already on the stack and do nothing.
            const UIPanelType kind = kinds[static_cast<size_t>(round + i) % kinds.size()];
            ui().OpenPanel(kind);
            ASSERT_EQ(ui().TopPanel(), ui().GetPanel(kind));
            ++opened;
            if (i >= 8) continue;  // the last two are still open when the level ends
            // Three ways of closing take turns: the button, which needs 0.4 s for its clip, the
            // direct close, and the end-of-animation handler. Of the first eight panels they close
            // three, three and two.
            if (i % 3 == 0) {
                ui().TopPanel()->OnCloseButtonTaped();
                Run(0.4f);
            } else if (i % 3 == 1) {
                ui().ClosePanel();
            } else {
                ui().TopPanel()->OnCloseAnimationFinshied();
            }
        }
        switcher->GotoSceneLevel();
        Run(1.05f);
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        // Two panels were left open on purpose, so the return to the level screen must have closed
        // them.
        ASSERT_FALSE(ui().HasOpenPanel());
        // The first round sets the reference, because one full trip has then created whatever
        // stays for good. Even one object leaked per round would fail in the second.
        if (round == 0) flat = scene().objectCount();
        ASSERT_EQ(scene().objectCount(), flat) << "after round " << round;
    }
    EXPECT_EQ(opened, 1000);
}

}  // namespace
}  // namespace foundationtest
