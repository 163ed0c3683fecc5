// The promotion views in the whole scene: the bottom bar and its icon row, the left ad, the more-games
// list and its entry control, the big-ad panel with the settings panel's exit and the back key, the
// start ad, and the Android side's request for our own big advert; last, all of them filled from the
// loopback promotion server.
#include <gtest/gtest.h>

#include <string>

#include "composition/GameScene.h"
#include "economy/BottomAds.h"
#include "economy/IconAd.h"
#include "economy/LeftAd.h"
#include "economy/MoreAdButton.h"
#include "economy/MoreAdCountTip.h"
#include "economy/StartAd.h"
#include "economy/SystemNotify.h"
#include "economy/UIBigAd.h"
#include "economy/UIMoreGames.h"
#include "engine/ui/Text.h"
#include "foundation/BoardTouch.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"
#include "foundation/StartGamePanel.h"
#include "foundation/UIManager.h"
#include "tests/economy/PromoFixture.h"

namespace promotest {
namespace {

// Makes a solid texture whose width serves as its identity: the tests read the width back from a
// view to learn which list entry it shows. The pixel buffer has to match the size at four bytes a
// pixel, so Picture(13) holds 13 * 10 * 4 = 520 bytes.
AdManager::Picture Picture(int width) {
    auto t = std::make_shared<engine::Texture>();
    t->width = width;
    t->height = 10;
    t->rgba.assign(static_cast<std::size_t>(width) * 10 * 4, 200);
    return t;
}

// Runs the views in a scene built by Boot. The Fill helpers put entries straight into the static
// and singleton lists the views read, and the log of Android calls shows what a tap led to.
class PromoViewsTest : public PromoFixture {
protected:
    // The base constructor has already pointed the manager at the loopback server; the settings
    // reset here drops that address again.
    PromoViewsTest() {
        // Offline unless a test serves lists: the views are filled by hand.
        engine::Settings::Instance().Reset();
        // These are statics that outlive a test, so they are put into a known state before the
        // scene is built and, apart from canTouch, again in the destructor.
        DataManager::ResetDataInitializeGuard();
        BoardTouch::canTouch = true;
        StartGamePanel::tryGotoGameScene = nullptr;
        SetOpenLevels(3);
    }
    // Runs before the base destructor and before the harness member goes, so the panels are
    // cleaned up while their scene still exists.
    ~PromoViewsTest() override {
        UIManager::Instance().CleanUp();
        StartGamePanel::tryGotoGameScene = nullptr;
        DataManager::ResetDataInitializeGuard();
    }

    // The scene, past the title overlay's own entry (its bar request and the start ad's check), with
    // the overlay put away as Play does.
    void Boot() {
        GameScene::Build(game.scene());
        game.Advance(1);
        // The overlay has to be hidden before Init, which returns the bar to rest (status 0) after
        // whatever the overlay asked of it. The frames that follow let running slides finish.
        Find("/Level/LevelCanvas/StartGamePanel")->SetActive(false);
        if (BottomAds* bar = BottomAds::Instance()) bar->Init();
        game.Frames(40);
    }
    // The flag makes inactive objects findable too. Tests need that to check hidden views and to
    // switch the overlay back on after Boot has put it away.
    engine::GameObject* Find(const std::string& path) { return game.scene().Find(path, true); }
    AdManager& Manager() {
        AdManager* m = AdManager::Instance();
        // An ASSERT cannot be used here, since it returns without a value and this function
        // returns a reference.
        EXPECT_NE(m, nullptr);
        return *m;
    }
    // Link and picture of one game share an index. The entries are appended while the numbering
    // starts at 0 on each call, so FillIcons(4) and then FillIcons(2) leave six entries with
    // widths 10, 11, 12, 13, 10, 11.
    void FillIcons(int n) {
        for (int i = 0; i < n; ++i) {
            Manager().adLoadedMarketURL.push_back(Link("com.icon.g" + std::to_string(i)));
            Manager().listAppIconSprite.push_back(Picture(10 + i));
        }
        // The flag goes up before the event is raised, so a listener that checks it finds the
        // lists ready.
        AdManager::isIconAdReady = true;
        AdManager::actionIconAdReady.Raise();
    }
    void FillBig(int n) {
        for (int i = 0; i < n; ++i) {
            BigAd::Instance().spriteBigAd.push_back(Picture(100 + i));
            BigAd::Instance().listMarketUrl.push_back(Link("com.big.g" + std::to_string(i)));
        }
        // Set even for n = 0, which gives the start-ad test a raised flag over an empty list. The
        // big ad's own flag needs at least three pictures.
        BigAd::Instance().hasStartAdLoaded = true;
        BigAd::Instance().hasBigAdLoaded = n > 2;
    }
    // The first game lives in the separate big lists and the other four in the small ones; the
    // view numbers them 0 and 1 to 4, five in all. The loaded flag is set before UpdateMoreCount,
    // the call that makes the entry control appear without a frame passing.
    void FillMore() {
        AdManager::listSpriteBigMore = {Picture(50)};
        AdManager::listMarketUrlBigMore = {Link("com.more.g0")};
        for (int i = 1; i <= 4; ++i) {
            AdManager::listSpriteSmallMore.push_back(Picture(50 + i));
            AdManager::listMarketUrlSmallMore.push_back(Link("com.more.g" + std::to_string(i)));
        }
        AdManager::isMoreGamesLoaded = true;
        AdManager::UpdateMoreCount();
    }
    // A missing object counts as not shown, so a false result alone does not prove that the path
    // exists.
    bool Shown(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // Compares the whole argument list, so a call that carries the event along with further
    // arguments is not counted.
    int StatisticsSent(const std::string& event) {
        int n = 0;
        for (const auto& call : game.android().CallsTo("sendStatistics"))
            if (call.args == std::vector<engine::AndroidArg>{event}) ++n;
        return n;
    }
    // Keeps the order of the calls. Comparing the result with a one-element vector therefore also
    // proves that no other page was opened.
    std::vector<std::string> OpenedLinks() {
        std::vector<std::string> links;
        for (const auto& call : game.android().CallsTo("openURL"))
            links.push_back(std::get<std::string>(call.args.at(0)));
        return links;
    }
    // The same Android call carries several commands, told apart by the number: 2 asks for the
    // exit dialog, 7 for the Android side's more-games page.
    bool ExitDialogAsked() {
        for (const auto& call : game.android().CallsTo("saveParam"))
            if (call.args == std::vector<engine::AndroidArg>{2}) return true;
        return false;
    }

    static constexpr const char* kBar = "/AdCanvas/BottomAds";
    // A prefix, not a full path: the tests append the icon's index and then a child, as in
    // "3/Picture".
    static constexpr const char* kIcons = "/AdCanvas/BottomAds/Strip/Content/Icon";
};

TEST_F(PromoViewsTest, TheBottomBarComesInOnlyWithThreeOpenLevelsAndNoPurchase) {
    struct Case {
        int levels;
        int bought;
        int afterShow;
        int afterHide;
    };
    Boot();
    BottomAds* bar = BottomAds::Instance();
    ASSERT_NE(bar, nullptr);
    // Status 0 is at rest, 1 is shown and -1 is hidden. With two levels neither call moves the
    // bar. A purchase blocks Show but not Hide, so the third row reads 0 and then -1; its 0 also
    // shows that Init cleared the -1 left by the second row.
    for (const Case& c : {Case{2, 0, 0, 0}, Case{3, 0, 1, -1}, Case{3, 1, 0, -1}}) {
        SetOpenLevels(c.levels);
        game.store().SetInt("HaveBoughtGold", c.bought);
        bar->Init();
        bar->Show();
        EXPECT_EQ(bar->Status(), c.afterShow) << c.levels << " levels, bought " << c.bought;
        bar->Hide();
        EXPECT_EQ(bar->Status(), c.afterHide) << c.levels << " levels, bought " << c.bought;
    }
    // A stack panel brings the bar in and takes it back to rest when it closes; it slides on screen.
    game.store().SetInt("HaveBoughtGold", 0);
    // The last case left three open levels, so with the purchase cleared just above, both
    // conditions for the bar hold again.
    PanelManager::instance->EnterPanel(PanelType::MoreGame);
    game.Frames(40);
    EXPECT_EQ(bar->Status(), 1);
    EXPECT_TRUE(Shown(std::string(kBar) + "/Strip"));
    PanelManager::instance->ExitPanel();
    game.Frames(40);
    EXPECT_EQ(bar->Status(), 0);
    EXPECT_FALSE(Shown(std::string(kBar) + "/Strip"));
}

TEST_F(PromoViewsTest, TheIconRowMarksNewGamesAndATapOpensTheStorePage) {
    Boot();
    BottomAds* bar = BottomAds::Instance();
    bar->Show();
    game.Frames(40);
    // Fewer games than icons: the row stays hidden.
    FillIcons(4);
    bar->ShowOur();
    EXPECT_FALSE(Shown(std::string(kBar) + "/Strip/Content"));
    // Brings the list to six games, enough for the five icons.
    FillIcons(2);
    bar->ShowOur();
    game.Frames(40);
    ASSERT_TRUE(Shown(std::string(kBar) + "/Strip/Content"));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(kIcons + std::to_string(i) + "/New")) << i;
    // Icon 3 shows the fourth entry, whose width is 10 + 3 = 13.
    EXPECT_EQ(Find(kIcons + std::string("3/Picture"))->GetComponent<engine::RawImage>()->texture()->width,
              13);

    ASSERT_TRUE(game.PressButton(kIcons + std::string("2")));
    const std::string link = Link("com.icon.g2");
    EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{link}));
    // The icon row saves its taps under a "tap_times" prefix, while the left ad, the start ad and
    // the more-games list use the bare link as the key.
    EXPECT_EQ(game.store().GetInt("tap_times" + link), 1);
    EXPECT_EQ(StatisticsSent("_ad_icon_taped"), 1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(kIcons + std::to_string(i) + "/New"), i != 2) << i;
}

TEST_F(PromoViewsTest, TheLeftAdShowsTheLeastTappedGameUntilTapped) {
    Boot();
    const std::string path = "/Level/LevelCanvas/LeftAd";
    EXPECT_FALSE(Shown(path + "/Ad"));
    for (int i = 0; i < 3; ++i) {
        Manager().leftAdSprite.push_back(Picture(60 + i));
        Manager().leftAdUrl.push_back(Link("com.left.g" + std::to_string(i)));
    }
    Manager().isLeftLoaded = true;
    // With saved counts of 3, 0 and 0 the second and third games tie for the fewest taps, and the
    // earlier one wins: index 1.
    game.store().SetInt(Link("com.left.g0"), 3);
    // The left ad picks its game when it is enabled, so switching it off and on makes it choose
    // again.
    auto reshow = [&] {
        Find(path)->SetActive(false);
        Find(path)->SetActive(true);
    };
    reshow();
    LeftAd* left = Find(path)->GetComponent<LeftAd>();
    EXPECT_EQ(left->adIndex, 1);
    EXPECT_TRUE(Shown(path + "/Ad/New"));
    EXPECT_EQ(Find(path + "/Ad/Picture")->GetComponent<engine::RawImage>()->texture()->width, 61);
    left->OnButtonPlayGameTadped();
    EXPECT_EQ(game.store().GetInt(Link("com.left.g1")), 1);
    // The mark goes out with the tap itself, with no new showing.
    EXPECT_FALSE(Shown(path + "/Ad/New"));
    EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{Link("com.left.g1")}));
    reshow();
    // The counts are now 3, 1 and 0, so the choice moves on to the third game.
    EXPECT_EQ(left->adIndex, 2);
    // After any purchase the left ad stays away.
    game.store().SetInt("no_ads", 1);
    reshow();
    EXPECT_FALSE(Shown(path + "/Ad"));
}

TEST_F(PromoViewsTest, TheMoreGamesListCountsMarksAndPulsesTheFirstUntappedGame) {
    Boot();
    const std::string item = "/Level/LevelCanvas/MoreGamesItem";
    EXPECT_FALSE(Shown(item));
    FillMore();
    EXPECT_TRUE(Shown(item));
    EXPECT_EQ(Find(item + "/Badge/Count")->GetComponent<engine::Text>()->text(), "5");

    ASSERT_TRUE(game.PressButton(item));
    UIMoreGames* list = UIMoreGames::Instance();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(UIManager::Instance().IsOpen(list));
    // Gives the pulse time to move the first button's scale away from 1; the other buttons stay at
    // exactly 1.
    game.Frames(20);
    auto scaleX = [&](int i) {
        return list->views.downloadButton[static_cast<std::size_t>(i)]->transform().localScale().x;
    };
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(list->views.mark[static_cast<std::size_t>(i)]->activeSelf());
    EXPECT_GT(scaleX(0), 1.0f);
    EXPECT_FLOAT_EQ(scaleX(1), 1.0f);

    list->OnButtonMoreGamesTaped(0);
    game.Frames(20);
    EXPECT_EQ(game.store().GetInt(Link("com.more.g0")), 1);
    // One of five games is tapped, so four are left and the pulse passes to the next untapped one.
    EXPECT_EQ(AdManager::moreGameCount, 4);
    EXPECT_EQ(Find(item + "/Badge/Count")->GetComponent<engine::Text>()->text(), "4");
    EXPECT_FALSE(list->views.mark[0]->activeSelf());
    EXPECT_FLOAT_EQ(scaleX(0), 1.0f);
    EXPECT_GT(scaleX(1), 1.0f);
    // A count the big ad raised to 2 counts as tapped for the badge but keeps its mark.
    game.store().SetInt(Link("com.more.g1"), 2);
    // The count was written straight to the store, past the tap handler, so the badge and the list
    // are both refreshed by hand. Games 0 and 1 now count as tapped: 5 - 2 = 3.
    AdManager::UpdateMoreCount();
    list->RefreshContent();
    EXPECT_EQ(AdManager::moreGameCount, 3);
    EXPECT_TRUE(list->views.mark[1]->activeSelf());
}

TEST_F(PromoViewsTest, TheEntryControlsShowWithTheListAndElseAskTheAndroidSide) {
    Boot();
    // The tip is part of the settings panel, so the panel is entered before the tip is looked up.
    PanelManager::instance->EnterPanel(PanelType::UISetting);
    engine::GameObject* tipObject = Find("/PopupCanvas/PanelManager/UISetting/Panel/MoreAdCountTip");
    engine::GameObject* buttonObject = Find("/Level/LevelCanvas/StartGamePanel/Panel/MoreAdButton");
    ASSERT_NE(tipObject, nullptr);
    ASSERT_NE(buttonObject, nullptr);
    auto* tip = tipObject->GetComponent<MoreAdCountTip>();
    auto* button = buttonObject->GetComponent<MoreAdButton>();
    EXPECT_FALSE(tip->objContent->activeSelf());
    EXPECT_FALSE(button->objContent->activeSelf());
    // Without a list both ask for the Android side's own page (command 7).
    tip->OnButtonMoreTaped();
    button->OnButtonMoreTaped();
    int more = 0;
    for (const auto& call : game.android().CallsTo("saveParam"))
        if (call.args == std::vector<engine::AndroidArg>{7}) ++more;
    EXPECT_EQ(more, 2);
    EXPECT_EQ(UIManager::Instance().TopPanel(), nullptr);

    FillMore();
    EXPECT_TRUE(tip->objContent->activeSelf());
    EXPECT_EQ(tip->textCount->text(), "5");
    // The two controls open the list by different routes: the tip enters it on the PanelManager
    // stack, the button opens it through UIManager.
    tip->OnButtonMoreTaped();
    EXPECT_EQ(PanelManager::instance->TopPanel()->gameObject()->name(), "MoreGame");
    // The button sits on the overlay that Boot put away, so the overlay comes back before the
    // button's content is checked.
    Find("/Level/LevelCanvas/StartGamePanel")->SetActive(true);
    EXPECT_TRUE(button->objContent->activeSelf());
    button->OnButtonMoreTaped();
    ASSERT_NE(UIMoreGames::Instance(), nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen(UIMoreGames::Instance()));
}

TEST_F(PromoViewsTest, TheSettingsExitShowsTheBigAdAndOneBackPressClosesOnlyIt) {
    Boot();
    FillBig(3);
    PanelPause::type = SettingType::Level;
    PanelManager::instance->EnterPanel(PanelType::UISetting);
    auto* settings = dynamic_cast<PanelPause*>(PanelManager::instance->TopPanel());
    ASSERT_NE(settings, nullptr);
    settings->OnButtonExitTaped();
    game.Frames(40);
    UIBigAd* ad = UIBigAd::Instance();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen(ad));
    // The exit uses the layout with buttons, whose picture is imageAd1; the full layout shows
    // imageAd instead.
    EXPECT_TRUE(ad->objWithButtons->activeSelf());
    EXPECT_FALSE(ad->objFull->activeSelf());
    EXPECT_EQ(ad->imageAd1->texture()->width, 100);
    EXPECT_FALSE(ExitDialogAsked());
    // A showing from the exit does not count as one of the periodic tries.
    EXPECT_EQ(UIBigAd::trySHowTimes, 0);

    game.PressBack();
    EXPECT_FALSE(UIManager::Instance().IsOpen(ad));
    EXPECT_EQ(PanelManager::instance->TopPanel(), settings);
    // The next press is the settings panel's own.
    game.PressBack();
    game.Frames(60);
    EXPECT_EQ(PanelManager::instance->TopPanel(), nullptr);

    // After a purchase the exit goes straight to the Android side's dialog.
    game.store().SetInt("HaveBoughtGold", 1);
    PanelManager::instance->EnterPanel(PanelType::UISetting);
    // Uses the pointer taken before the panel was closed, so this relies on PanelManager keeping
    // the panel object and entering the same one again.
    settings->OnButtonExitTaped();
    EXPECT_TRUE(ExitDialogAsked());
    EXPECT_FALSE(UIManager::Instance().IsOpen(ad));
}

TEST_F(PromoViewsTest, PeriodicTriesShowTheBigAdEveryThirdTime) {
    Boot();
    // Had this try been counted, the big ad would already appear on the second of the loaded tries
    // below instead of the third.
    EXPECT_FALSE(UIBigAd::TryToShow(false));  // not loaded: not counted
    FillBig(3);
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) {
        shown.push_back(UIBigAd::TryToShow(false));
        // Calls the end of the closing animation directly, so each try starts with the ad closed
        // and no frames have to run.
        if (UIBigAd* ad = UIBigAd::Instance(); ad && UIManager::Instance().IsOpen(ad))
            ad->OnCloseAnimationFinshied();
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
}

TEST_F(PromoViewsTest, TheAndroidSidesRequestShowsTheBigAdElseTheMoreGamesList) {
    Boot();
    SystemNotify* notify = SystemNotify::Instance();
    ASSERT_NE(notify, nullptr);
    // With neither the big ad nor the list loaded, the request opens nothing in either panel
    // manager.
    notify->NotifyShowOurBigAd("");
    EXPECT_EQ(PanelManager::instance->TopPanel(), nullptr);
    EXPECT_EQ(UIManager::Instance().TopPanel(), nullptr);
    FillMore();
    notify->NotifyShowOurBigAd("");
    ASSERT_NE(PanelManager::instance->TopPanel(), nullptr);
    EXPECT_EQ(PanelManager::instance->TopPanel()->gameObject()->name(), "MoreGame");
    FillBig(3);
    // The big ad takes precedence once loaded, even with the more-games list still open on the
    // stack.
    notify->NotifyShowOurBigAd("");
    UIBigAd* ad = UIBigAd::Instance();
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(UIManager::Instance().IsOpen(ad));
    // No try this run: the full layout.
    EXPECT_TRUE(ad->objFull->activeSelf());
    ad->OnButtonDownloadTaped();
    EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{Link("com.big.g0")}));
    EXPECT_EQ(StatisticsSent("_ad_big_taped"), 1);
}

TEST_F(PromoViewsTest, TheStartAdShowsOnceAndNeverFromAnEmptyList) {
    Boot();
    // Placed on the title overlay, hidden until its check.
    ASSERT_NE(Find("/Level/LevelCanvas/StartGamePanel/Panel/StartAd"), nullptr);
    auto startScreen = [&] {
        engine::GameObject* root = game.scene().CreateObject("StartScreen");
        // The root stays inactive until rawImage is set, so the component is not enabled before it
        // has its picture. Switching the root on then starts its check.
        root->SetActive(false);
        engine::GameObject* picture = game.scene().CreateObject("Picture", root);
        auto* ad = root->AddComponent<StartAd>();
        ad->rawImage = picture->AddComponent<engine::RawImage>();
        picture->SetActive(false);
        root->SetActive(true);
        game.Frames(1);
        return ad;
    };
    struct Case {
        int pictures;
        int noAds;
        bool shown;
    };
    // One row that shows, and one each for an empty list and a purchase. The trace number joins
    // both inputs: 10, 0 and 11.
    for (const Case& c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.pictures * 10 + c.noAds);
        // Both resets are needed: FillBig appends to the lists, and the start ad shows once per
        // run, so an earlier row would decide a later one.
        BigAd::Instance().ResetRun();
        StartAd::ResetRun();
        game.store().SetInt("no_ads", c.noAds);
        FillBig(c.pictures);
        StartAd* start = startScreen();
        // The two advances bracket the delay: still hidden after 0.45 seconds, decided by about
        // 0.55.
        game.Advance(0.45);
        EXPECT_FALSE(start->IsShow());
        game.Advance(0.1);
        EXPECT_EQ(start->IsShow(), c.shown);
        if (c.shown) {
            EXPECT_EQ(start->rawImage->texture()->width, 100);
            start->OnButtonAdTaped();
            EXPECT_FALSE(start->IsShow());
            EXPECT_EQ(game.store().GetInt(Link("com.big.g0")), 1);
            EXPECT_EQ(StatisticsSent("_ad_start_taped"), 1);
            // Once per run: the start screen shown again keeps it away.
            StartAd* again = startScreen();
            game.Advance(1);
            EXPECT_FALSE(again->IsShow());
        }
    }
}

TEST_F(PromoViewsTest, EveryViewIsFilledFromTheLoopbackPromotionServer) {
    // The constructor cleared the address, so it is set again, and before Boot creates the
    // manager.
    engine::Settings::Instance().Set("server.promo_host", promo.Base());
    SetOpenLevels(4);
    ServeGoodLists();
    Boot();
    // Twenty seconds of game time for the lists and pictures to arrive; Drive slows the frames
    // while a request is pending.
    Drive(20);
    BottomAds::Instance()->Show();
    game.Frames(40);
    // The served icon list holds two games, with pictures 41 and 42 wide, so only the first two
    // icons are checked.
    EXPECT_EQ(Find(kIcons + std::string("0/Picture"))->GetComponent<engine::RawImage>()->texture()->width,
              41);
    EXPECT_EQ(Find(kIcons + std::string("1/Picture"))->GetComponent<engine::RawImage>()->texture()->width,
              42);
    EXPECT_TRUE(Shown("/Level/LevelCanvas/MoreGamesItem"));
    SystemNotify::Instance()->NotifyShowOurBigAd("");
    ASSERT_NE(UIBigAd::Instance(), nullptr);
    // The served big pictures are 101 to 103 wide; the check accepts whichever of them is chosen.
    EXPECT_GT(UIBigAd::Instance()->imageAd->texture()->width, 100);
}

}  // namespace
}  // namespace promotest
