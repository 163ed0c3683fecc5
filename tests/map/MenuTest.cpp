/*
 * Checks when the level screen opens a popup, flies won stars to the chest or starts a level.
 * MenuTest asks the static rules of Menu about a save it has just written. MenuSceneTest drives
 * the loaded screen: it prepares the save, arrives or presses a button, lets game time run, then
 * reads panels, texts and saved keys. Both share the store and the model singletons, and the scene
 * tests also share the static Menu::nextAction, so table tests clear what the previous row left
 * before they set up the next.
 */
#include "map/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "economy/TopLivesItem.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelPause.h"
#include "foundation/TimeManager.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/StarChestModel.h"
#include "tests/map/LevelScreenFixture.h"
#include "tests/support/GameHarness.h"

namespace {

// GoogleTest builds a new fixture, and so a new harness, for each test. The rows of one table
// share it.
class MenuTest : public ::testing::Test {
protected:
    engine::KeyValueStore& store() { return harness.store(); }
    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    testsupport::GameHarness harness;
};

struct FarmCase {
    std::optional<int> openLevels;  // absent: a fresh save (1 open level)
    int chickenHasOpen;
    bool due;
};

// The notice starts at 7 open levels, 6 being too few, and still holds at 300. A shown flag of 1
// turns it off.
TEST_F(MenuTest, TheFarmNoticeIsDueFromSevenOpenLevelsUntilShownOnce) {
    const std::vector<FarmCase> cases = {
        {std::nullopt, 0, false}, {6, 0, false}, {7, 0, true},   {8, 0, true},
        {300, 0, true},           {7, 1, false}, {40, 1, false},
    };
    for (const FarmCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.openLevels.value_or(0) << " open, shown " << c.chickenHasOpen);
        // Emptying comes first: a row without openLevels writes no count, so one left by an
        // earlier row would spoil the fresh save.
        store().DeleteAll();
        if (c.openLevels) SetOpenLevels(*c.openLevels);
        store().SetInt(Menu::kChickenHasOpenKey, c.chickenHasOpen);
        EXPECT_EQ(Menu::IsFarmNoticeDue(), c.due);
    }
}

struct PiggyCase {
    const char* what;
    int openLevels, piggyIndex, gems;
    bool announced;
    bool due;
};

// The levels needed grow with the piggy index: index 0 needs 25 and index 1 needs 50, so 49 is not
// enough there. Saved gems or an earlier announcement rule the notice out, and index 6 has no
// piggy left to offer.
TEST_F(MenuTest, ANewPiggyBankIsDueWhenOnOfferEmptyAndNotYetAnnounced) {
    const std::vector<PiggyCase> cases = {
        {"first piggy not reached", 24, 0, 0, false, false},
        {"first piggy reached", 25, 0, 0, false, true},
        {"first piggy announced", 25, 0, 0, true, false},
        {"first piggy saving", 30, 0, 10, false, false},
        {"second piggy reached", 50, 1, 0, false, true},
        {"second piggy not reached", 49, 1, 0, false, false},
        {"all six bought", 400, 6, 0, false, false},
    };
    for (const PiggyCase& c : cases) {
        SCOPED_TRACE(c.what);
        store().DeleteAll();
        SetOpenLevels(c.openLevels);
        store().SetInt("piggy_Index", c.piggyIndex);
        store().SetInt("piggy_gems", c.gems);
        // The key ends in the index, here new_piggy0, so each piggy has its own announcement.
        if (c.announced) store().SetInt("new_piggy" + std::to_string(c.piggyIndex), 1);
        EXPECT_EQ(Menu::IsNewPiggyDue(), c.due);
    }
}

struct StarCase {
    bool collected;
    int chestStars;
    bool fly;
};

TEST_F(MenuTest, TheLastLevelsStarsFlyOnceAndOnlyIntoAChestWithRoom) {
    const std::vector<StarCase> cases = {
        {false, 0, true},   {false, 19, true}, {false, 20, false},
        {false, 23, false}, {true, 0, false},  {true, 20, false},
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "collected " << c.collected << ", chest " << c.chestStars);
        store().DeleteAll();
        if (c.collected) LevelDataManager::Instance().SetStarCollected(6);
        store().SetInt(StarChestModel::kStarCountKey, c.chestStars);
        EXPECT_EQ(Menu::CanStarsFly(6), c.fly);
        // Level 5 is never marked, so only the chest decides. In the row {true, 0} level 6 gives
        // false and level 5 true: the mark belongs to one level.
        EXPECT_EQ(Menu::CanStarsFly(5), c.chestStars < StarChestModel::MAX_STARS);
    }
}

}  // namespace

namespace maptest {
namespace {

class MenuSceneTest : public LevelScreenFixture {};

// Which popup, if any, a pass took.
enum class Taken { None, Farm, Piggy, Spin, Daily, Start };

// The flags say what is used up before the pass, and openLevels decides which of the rest are due.
struct PassCase {
    const char* what;
    int openLevels;
    bool farmShown, piggyAnnounced, spinsShown, dailyClaimed;
    LevelNextAction pending;
    Taken taken;
};

// The rows use up one popup after another, which exposes the order: farm, piggy, spin, daily
// bonus, then the pending start. With six open levels the piggy, spin and daily flags are unset,
// yet none of them is due.
TEST_F(MenuSceneTest, APassOpensTheFirstDuePopupAloneAndOnlyAnEmptyPassTakesUpThePendingStart) {
    const std::vector<PassCase> cases = {
        {"all due", 30, false, false, false, false, LevelNextAction::PopUpPlayPanel, Taken::Farm},
        {"farm shown", 30, true, false, false, false, LevelNextAction::PopUpPlayPanel, Taken::Piggy},
        {"piggy announced", 30, true, true, false, false, LevelNextAction::PopUpPlayPanel, Taken::Spin},
        {"spins shown", 30, true, true, true, false, LevelNextAction::PopUpPlayPanel, Taken::Daily},
        {"nothing due, start pending", 30, true, true, true, true, LevelNextAction::PopUpPlayPanel,
         Taken::Start},
        {"nothing due, nothing pending", 30, true, true, true, true, LevelNextAction::NoAction, Taken::None},
        {"farm due at seven", 7, false, false, false, false, LevelNextAction::PopUpPlayPanel, Taken::Farm},
        {"six open, start pending", 6, true, false, false, false, LevelNextAction::PopUpPlayPanel,
         Taken::Start},
    };
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A panel left open by the row before would be taken for this row's result.
        if (PanelManager* panels = PanelManager::instance) panels->OnLoadScene();
        UIManager::Instance().CleanUp();
        for (const char* key : {Menu::kChickenHasOpenKey, "new_piggy0", DailyLoginMode::kBonusTimeKey,
                                DailyLoginMode::kPopUpTimeKey})
            store().DeleteKey(key);
        // Each spin row has two keys, one named after the level count in column 0 and one after
        // the row index.
        for (int row = 0; row < PanelSpin::kRowCount; ++row) {
            store().DeleteKey("SpinOpen" + std::to_string(PanelSpin::spinData[row][0]));
            store().DeleteKey(PanelSpin::kSpinPanelTipKey + std::to_string(row));
        }
        SetOpenLevels(c.openLevels);
        if (c.farmShown) store().SetInt(Menu::kChickenHasOpenKey, 1);
        if (c.piggyAnnounced) store().SetInt("new_piggy0", 1);
        // Stops at the first row that needs more than the open levels, so it relies on column 0 of
        // spinData rising. Only spins already reached are marked.
        if (c.spinsShown)
            for (int row = 0; row < PanelSpin::kRowCount && PanelSpin::spinData[row][0] <= c.openLevels;
                 ++row) {
                store().SetInt("SpinOpen" + std::to_string(PanelSpin::spinData[row][0]), 1);
                store().SetInt(PanelSpin::kSpinPanelTipKey + std::to_string(row), 1);
            }
        if (c.dailyClaimed) DailyLoginMode::Instance().SaveBonusTime();
        Menu::nextAction = c.pending;

        // Called directly, so no star flight or arrival delay comes before the pass.
        menu().DoNextAction();

        // A marker may be set only by this pass or by the setup. In the row "all due" the farm key
        // becomes 1 while the piggy and spin keys stay unset, so a pass that opened two popups
        // would fail here.
        EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey) == 1, c.taken == Taken::Farm || c.farmShown);
        EXPECT_EQ(store().GetInt("new_piggy0") == 1, c.taken == Taken::Piggy || c.piggyAnnounced);
        EXPECT_EQ(store().GetInt(std::string(PanelSpin::kSpinPanelTipKey) + "0") == 1,
                  c.taken == Taken::Spin || c.spinsShown);
        // The popup time counts as unset when empty or "0". Rows with a claimed bonus expect it
        // unset too, so the claim alone must not write it.
        const std::string popup = store().GetString(DailyLoginMode::kPopUpTimeKey);
        EXPECT_EQ(!popup.empty() && popup != "0", c.taken == Taken::Daily);
        EXPECT_EQ(TopStackPanel(), c.taken == Taken::Start  ? "UIPlayGoal"
                                   : c.taken == Taken::Spin ? "UISpin"
                                                            : "");
        // The farm notice belongs to UIManager and leaves TopStackPanel empty, so it needs its own
        // check.
        if (c.taken == Taken::Farm) {
            EXPECT_EQ(UIManager::Instance().TopPanel(),
                      UIManager::Instance().GetPanel(UIPanelType::UISuccessful));
        }
        // A popup leaves the pending start for a later pass; an empty pass clears it.
        EXPECT_EQ(Menu::nextAction,
                  c.taken == Taken::Start || c.taken == Taken::None ? LevelNextAction::NoAction : c.pending);
    }
}

struct StartCase {
    const char* what;
    int lives;
    int unlimitedSeconds;
    int openLevels;
    const char* panel;  // the stack panel entered, "" for a direct start
};

// The lives check comes first: no life with 40 open levels gives the shop, not the start panel.
// With a life left, six open levels bring UIPlayGoal, while five go straight to the game.
TEST_F(MenuSceneTest, ALevelStartsThroughTheLivesCheckAndAboveFiveOpenLevelsThroughTheStartPanel) {
    const std::vector<StartCase> cases = {
        {"no life", 0, 0, 3, "LivesShop"},  {"no life, many levels", 0, 0, 40, "LivesShop"},
        {"unlimited lives", 0, 600, 3, ""}, {"six open", 2, 0, 6, "UIPlayGoal"},
        {"five open", 1, 0, 5, ""},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (PanelManager* panels = PanelManager::instance) panels->OnLoadScene();
        ASSERT_EQ(SceneMngr::currentScene, CurrentScene::Level);
        SetOpenLevels(c.openLevels);
        LevelDataManager::Instance().SetCurrentLevel(c.openLevels);
        // A nonzero score, so that the 0 read after a direct start proves the reset.
        LevelDataManager::Instance().SetCurrentScore(77);
        LivesModel::Instance().SetCurrentLives(c.lives);
        // Unlimited time lasts 600 s once given and would otherwise still run in the next rows.
        store().DeleteKey(LivesModel::kUnlimitedEndTimeKey);
        if (c.unlimitedSeconds > 0) LivesModel::Instance().AddUnlimitedLivesTime(c.unlimitedSeconds);

        Menu::TryGotoGameScene();
        EXPECT_EQ(TopStackPanel(), c.panel);
        // Long enough for a scene change to finish; rows that stop at a panel must still be in
        // Level after it.
        game->Advance(1.2);
        const bool direct = std::string(c.panel).empty();
        EXPECT_EQ(SceneMngr::currentScene, direct ? CurrentScene::Game : CurrentScene::Level);
        if (direct) {
            EXPECT_EQ(LevelDataManager::Instance().CurrentScore(), 0);
            // The next row starts from the level screen, as the assertion at the top of the loop
            // demands.
            SceneMngr::Instance()->GotoSceneLevel();
            game->Advance(1.2);
        }
    }
}

// With no lives both roads end at LivesShop without a scene change, so one loaded screen serves
// both tries.
TEST_F(MenuSceneTest, TheTitlesPlayAndTheScreensPlayButtonTakeTheSameRoad) {
    LivesModel::Instance().SetCurrentLives(0);
    ASSERT_TRUE(StartGamePanel::tryGotoGameScene);
    StartGamePanel::tryGotoGameScene();
    EXPECT_EQ(TopStackPanel(), "LivesShop");
    PanelManager::instance->OnLoadScene();

    game->scene().Find("/Level/LevelCanvas/StartGamePanel", true)->SetActive(false);
    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/PlayButton"));
    EXPECT_EQ(TopStackPanel(), "LivesShop");
    PanelManager::instance->OnLoadScene();

    ASSERT_TRUE(game->PressButton("/Level/LevelCanvas/Menu/SettingButton"));
    EXPECT_EQ(TopStackPanel(), "UISetting");
    EXPECT_EQ(PanelPause::type, SettingType::Level);
}

TEST_F(MenuSceneTest, TheLevelTextNamesTheHighestOpenLevelOnArrival) {
    // The first start's flight had no star to show; it still marked level 0 and gave touch back.
    EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(0));
    EXPECT_TRUE(TouchOn());
    EXPECT_EQ(menu().textLevel->text(), "Level 1");

    SetOpenLevels(12);
    Arrive();
    EXPECT_EQ(menu().textLevel->text(), "Level 12");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 12);

    // After the last level there is no level 501 to load: the last one is offered again.
    SetOpenLevels(501);
    Arrive();
    EXPECT_EQ(menu().textLevel->text(), "Level 500");
    EXPECT_EQ(LevelDataManager::Instance().CurrentLevel(), 500);
}

// Stars of the flight: under the level screen, then under the chest icon's parent.
int FlyingStars(engine::Scene& scene) {
    int n = 0;
    // A star changes parent on its way, so looking under one parent alone would miss some.
    for (const char* path : {"/Level/LevelCanvas/Menu", "/Level/LevelCanvas/Menu/TopBar"}) {
        const engine::Transform& t = scene.Find(path, true)->transform();
        for (int i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject()->name() == Menu::kStarLayoutName) ++n;
    }
    return n;
}

// The farm notice is the sign that a pass has run: its key must stay 0 during the flight and turn
// to 1 after it.
TEST_F(MenuSceneTest, TheWonStarsAreCreditedToTheChestBeforeTheyFlyAndThePassFollowsTheFlight) {
    SetOpenLevels(7);  // level 6 was won last; the farm notice is due
    LevelDataManager::Instance().SetLevelStarCount(6, 3);
    store().SetInt(StarChestModel::kStarCountKey, 5);

    Arrive();
    // Credited and marked at once, before a single star has flown.
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 8);
    EXPECT_TRUE(LevelDataManager::Instance().IsStarCollected(6));
    EXPECT_FALSE(TouchOn());

    // All three stars are out after 0.1 + 3/6 + 0.1 = 0.7 s.
    game->Advance(0.7);
    EXPECT_EQ(FlyingStars(game->scene()), 3);
    // The flight ends 0.6 s after the last star set off: 0.1 + 3/6 + 0.1 + 3 x (0.1 + 1/6) + 0.6 = 2.1 s.
    game->Advance(1.3);
    EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey), 0);
    EXPECT_FALSE(TouchOn());
    // 2.0 s have passed, just short of the end at 2.1; this step goes on to 2.3.
    game->Advance(0.3);
    EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey), 1);
    EXPECT_TRUE(TouchOn());
    // Still 5 + 3: the landings must not credit the stars a second time.
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 8);
    game->Advance(1.0);
    EXPECT_EQ(FlyingStars(game->scene()), 0);

    // The next arrival finds the stars collected: no flight, and the pass 0.1 s later.
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    // Removes the farm notice of the first pass. Its key stays 1, so the next pass can reach the
    // pending start.
    UIManager::Instance().CleanUp();
    Arrive();
    EXPECT_TRUE(TouchOn());
    game->Advance(0.2);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 8);
    EXPECT_EQ(TopStackPanel(), "UIPlayGoal");
}

// Saved before the flight, shown as each star lands: the count, the bar and the shake follow the stars.
TEST_F(MenuSceneTest, TheChestCountsAndShakesAsEachStarLands) {
    SetOpenLevels(4);
    LevelDataManager::Instance().SetLevelStarCount(3, 3);
    store().SetInt(StarChestModel::kStarCountKey, 2);
    Arrive();
    EXPECT_EQ(store().GetInt(StarChestModel::kStarCountKey), 5) << "credited before the flight";
    engine::GameObject* chest = menu().transformStarEndPos.Get();
    ASSERT_NE(chest, nullptr);
    const engine::Vector3 rest = chest->transform().localPosition();
    // The save already holds 2 + 3 = 5, while the label still shows the old 2.
    EXPECT_EQ(menu().textChestStars->text(), "2/" + std::to_string(StarChestModel::MAX_STARS));
    std::vector<int> shown;
    bool shookEarly = false;
    // 60 steps of 0.05 s cover 3 s, more than the 2.1 s of a three-star flight.
    for (int frame = 0; frame < 60; ++frame) {
        game->Advance(0.05);
        const std::string text = menu().textChestStars->text();
        const int count = std::stoi(text.substr(0, text.find('/')));
        // Keeps a count only when it changes, so two stars added at once would leave a gap, such
        // as 2, 4, 5.
        if (shown.empty() || shown.back() != count) shown.push_back(count);
        // While only one count is recorded no star has landed, so the chest must be at rest.
        if (shown.size() == 1 && chest->transform().localPosition() != rest) shookEarly = true;
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5})) << "one more at each landing";
    EXPECT_FALSE(shookEarly) << "no shake before the first star lands";
}

// Hiding /Level after 0.5 s cuts the flight off while touch is disabled. The two stars are in the
// chest since the arrival, and touch must come back although the flight never reaches its end.
TEST_F(MenuSceneTest, LeavingDuringTheFlightKeepsTheStarsAndTouchInput) {
    SetOpenLevels(4);
    LevelDataManager::Instance().SetLevelStarCount(3, 2);
    Arrive();
    game->Advance(0.5);
    game->scene().Find("/Level", true)->SetActive(false);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 2);
    EXPECT_TRUE(TouchOn());
}

// 18 + 3 would be 21, but the count stops at 20. The farm notice is due, so a pass would set its
// key; 3 s are enough to see that none follows the 2.1 s flight.
TEST_F(MenuSceneTest, AFlightThatFillsTheChestMakesNoPass) {
    SetOpenLevels(7);
    LevelDataManager::Instance().SetLevelStarCount(6, 3);
    store().SetInt(StarChestModel::kStarCountKey, 18);
    Menu::nextAction = LevelNextAction::PopUpPlayPanel;
    Arrive();
    game->Advance(3.0);
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), StarChestModel::MAX_STARS);
    EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey), 0);
    EXPECT_EQ(Menu::nextAction, LevelNextAction::PopUpPlayPanel);
    EXPECT_TRUE(TouchOn());
}

// The full chest leaves level 3 unmarked, and that is what lets the second arrival, with the chest
// emptied, credit its two stars.
TEST_F(MenuSceneTest, AFullChestKeepsTheStarsForALaterArrival) {
    SetOpenLevels(4);
    LevelDataManager::Instance().SetLevelStarCount(3, 2);
    store().SetInt(StarChestModel::kStarCountKey, 20);
    Arrive();
    EXPECT_TRUE(TouchOn());
    EXPECT_FALSE(LevelDataManager::Instance().IsStarCollected(3));
    store().SetInt(StarChestModel::kStarCountKey, 0);
    Arrive();
    EXPECT_EQ(StarChestModel::Instance().GetStarCount(), 2);
}

// The farm key again shows whether a pass ran. It is set back to 0 so the notice is due when the
// hidden screen gets the event.
TEST_F(MenuSceneTest, TheServerTimeMakesAPassOnlyWhileTheScreenShows) {
    SetOpenLevels(7);
    TimeManager::notifyNetworkTimeGot.Raise();
    EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey), 1);

    store().SetInt(Menu::kChickenHasOpenKey, 0);
    game->scene().Find("/Level", true)->SetActive(false);
    TimeManager::notifyNetworkTimeGot.Raise();
    EXPECT_EQ(store().GetInt(Menu::kChickenHasOpenKey), 0);
}

// With the starting 5 lives the countdown field shows language string 3 instead of a time.
TEST_F(MenuSceneTest, TheTopBarsLivesCounterFollowsTheLivesAndItsTapOpensTheLivesShop) {
    const std::string path = "/Level/LevelCanvas/Menu/TopBar/Lives";
    engine::GameObject* object = game->scene().Find(path);
    ASSERT_NE(object, nullptr);
    TopLivesItem* counter = object->GetComponent<TopLivesItem>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->textLivesCount->text(), "5");
    EXPECT_EQ(counter->textCountDown->text(), MultiLanguage::GetLanguageStringById(3));
    EXPECT_FALSE(counter->textUnlimited->activeInHierarchy());

    // A life lost on the board shows within a second, with the refill's countdown.
    ASSERT_TRUE(LivesModel::Instance().SubtracALife());
    game->Advance(1.0);
    EXPECT_EQ(counter->textLivesCount->text(), "4");
    EXPECT_EQ(counter->textCountDown->text(), "30:00");

    // The title overlay covers the screen until the player leaves it.
    game->scene().Find("/Level/LevelCanvas/StartGamePanel", true)->SetActive(false);
    // Drops earlier sounds, so a button_taped entry found below was recorded after this point.
    game->audio().Clear();
    ASSERT_TRUE(game->PressButton(path));
    EXPECT_EQ(TopStackPanel(), "LivesShop");
    const auto& calls = game->audio().calls();
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
        return call.name.find("button_taped") != std::string::npos;
    }));
}

// At scale 2 the 4 x 2 picture measures 8 x 4 in the world. Both axes get the same factor, so it
// keeps its shape and may run past the view's sides. With a view 10 high the scale becomes 2 * 10
// / 4 = 5 and the picture 20 x 10.
TEST_F(MenuSceneTest, ACoverPictureFillsTheCameraViewAndCentresOnIt) {
    engine::GameObject* cover = game->scene().CreateObject("Cover");
    cover->transform().SetPosition({3, -4, 7});
    cover->transform().SetLocalScale({2, 2, 1});
    cover->AddComponent<engine::SpriteRenderer>()->SetSize({4, 2});
    Menu::MatchingAnimatorToCamera(cover);

    const engine::Camera* camera = engine::Camera::main();
    const float height = 2 * camera->orthographicSize();
    const float width = height * camera->aspect();
    // The view is taller than wide: the picture's 4 world units of height stretch to the view's height.
    ASSERT_GE(height, width);
    EXPECT_FLOAT_EQ(cover->transform().localScale().y, 2 * height / 4);
    EXPECT_FLOAT_EQ(cover->transform().localScale().x, 2 * height / 4);
    EXPECT_FLOAT_EQ(cover->transform().position().x, camera->transform().position().x);
    EXPECT_FLOAT_EQ(cover->transform().position().y, camera->transform().position().y);
    // Only x and y follow the camera; the depth stays as it was.
    EXPECT_FLOAT_EQ(cover->transform().position().z, 7);
}

}  // namespace
}  // namespace maptest
