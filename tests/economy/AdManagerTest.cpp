// The promotion manager and the big list against the loopback promotion server: the four lists
// fetched, cached and parsed, the second start on the cache, failed refreshes, hostile lists and the
// offline game.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "economy/SystemPorting.h"
#include "engine/image/ImageFile.h"
#include "foundation/LevelDataManager.h"
#include "tests/economy/PromoFixture.h"

namespace promotest {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

class AdManagerTest : public PromoFixture {};

TEST_F(AdManagerTest, AFirstStartFetchesStoresAndShowsEveryList) {
    ServeGoodLists();
    AdManager* manager = StartManager();
    // The built-in rows are in at once; of the level-gated lists only the big one has started.
    EXPECT_TRUE(AdManager::isIconAdReady);
    EXPECT_EQ(manager->adLoadedMarketURL.size(), 6u);
    EXPECT_TRUE(manager->hadLoadBig);
    EXPECT_FALSE(manager->hadLoadLeft);
    Drive(20);

    for (auto [list, key] : {std::pair{List::Icon, "icon_ad_string_content"},
                             {List::Left, "left_ad_string_content"},
                             {List::MoreGames, "more_ad_string"},
                             {List::Big, "big_ad_string"}}) {
        EXPECT_EQ(promo.Served(list), 1) << key;
        EXPECT_FALSE(game.store().GetString(key).empty()) << key;
    }
    // Icons: the downloaded games in list order ahead of the six built-in rows.
    ASSERT_EQ(manager->adLoadedMarketURL.size(), 8u);
    EXPECT_EQ(manager->adLoadedMarketURL[0], Link("com.icon.one"));
    EXPECT_EQ(manager->adLoadedMarketURL[1], Link("com.icon.two"));
    EXPECT_EQ(manager->listAppIconSprite[1]->width, 42);
    // Big list: three pictures, so the panel may show.
    EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_EQ(BigAd::Instance().spriteBigAd.size(), 3u);
    // Left and more games.
    EXPECT_TRUE(manager->isLeftLoaded);
    EXPECT_EQ(manager->leftAdUrl, (std::vector<std::string>{Link("com.left.one"), Link("com.left.two")}));
    EXPECT_TRUE(AdManager::isMoreGamesLoaded);
    EXPECT_EQ(AdManager::moreGameCount, 5);
    EXPECT_EQ(AdManager::GetMoreMarketUrl(0), Link("com.more.g0"));
    EXPECT_EQ(AdManager::GetMoreMarketSprite(4)->width, 74);

    // Each picture is kept under its package, re-encoded, inside the data folder.
    const std::set<std::string> files = FilesIn(game.dataFolder());
    for (const char* name : {"icon_adcom.icon.one.png", "bigadcom.big.g2_h.png", "leftcom.left.twoPause.png",
                             "morecom.more.g0.jpg"})
        EXPECT_TRUE(files.count(name)) << name;
    EXPECT_TRUE(engine::ImageFile::InDataFolder().Read("morecom.more.g3.jpg").has_value());
}

TEST_F(AdManagerTest, ASecondStartShowsTheCacheAndOnlyRefreshesIt) {
    ServeGoodLists();
    StartManager();
    Drive(20);
    const int pictures = promo.ServedPicture("b1.png");

    // The server has moved on: the next start still shows what was cached, from the picture files.
    promo.SetPicture("n.png", testsupport::PromoServer::Png(150, 60));
    promo.SetList(List::Big, Link("com.big.new") + "*{base}/pictures/n.png");
    AdManager* manager = Restart();
    Drive(20);
    EXPECT_EQ(BigAd::Instance().listMarketUrl.size(), 3u);
    EXPECT_EQ(promo.ServedPicture("b1.png"), pictures);
    EXPECT_EQ(promo.ServedPicture("n.png"), 0);
    EXPECT_EQ(manager->leftAdUrl.size(), 2u);
    // ...and keeps the fresh text for the start after.
    EXPECT_EQ(game.store().GetString("big_ad_string"),
              Link("com.big.new") + "*" + promo.PictureLink("n.png"));
    Restart();
    Drive(5);
    EXPECT_EQ(BigAd::Instance().listMarketUrl, (std::vector<std::string>{Link("com.big.new")}));
}

TEST_F(AdManagerTest, ARefreshThatFailsKeepsTheGoodCache) {
    struct Case {
        int status;
        const char* body;
    };
    for (const Case& c : {Case{500, "Internal Server Error"}, Case{404, "<html>not here</html>"},
                          Case{200, ""}, Case{200, " \r\n"}}) {
        SCOPED_TRACE(c.status);
        ServeGoodLists();
        Restart();
        Drive(20);
        const std::string cached = game.store().GetString("big_ad_string");
        ASSERT_FALSE(cached.empty());
        for (List list : {List::Icon, List::Left, List::MoreGames, List::Big})
            promo.SetList(list, c.body, c.status);
        AdManager* manager = Restart();
        Drive(20);
        EXPECT_EQ(game.store().GetString("big_ad_string"), cached);
        EXPECT_FALSE(game.store().GetString("icon_ad_string_content").empty());
        EXPECT_FALSE(game.store().GetString("more_ad_string").empty());
        EXPECT_TRUE(BigAd::Instance().hasBigAdLoaded);
        EXPECT_TRUE(manager->isLeftLoaded);
        EXPECT_TRUE(AdManager::isMoreGamesLoaded);
    }
}

TEST_F(AdManagerTest, HostileListsChangeNothingOutsideThePromotionViews) {
    // One good game among entries meant to escape the data folder, to reach a game key, or to make
    // the game hold a huge picture.
    std::string huge = testsupport::PromoServer::Png(8, 8);
    // A PNG whose header claims 20,000 x 20,000 pixels.
    auto put32 = [&huge](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            huge[at + static_cast<std::size_t>(k)] = static_cast<char>(v >> (24 - 8 * k));
    };
    put32(16, 20000);
    put32(20, 20000);
    promo.SetPicture("huge.png", huge);
    promo.SetPicture("big.png", std::string(50u << 20, 'x'));
    promo.SetPicture("page.png", "<html><body>login</body></html>");
    promo.SetPicture("ok.png", testsupport::PromoServer::Png(90, 50));
    const std::string hostile =
        Link("../../../evil") + "*{base}/pictures/ok.png*" + Link("com.a/../../b") +
        "*{base}/pictures/ok.png*no_ads*{base}/pictures/ok.png*Gold*{base}/pictures/ok.png*" +
        Link("com.a=Rate") + "*{base}/pictures/ok.png*" + Link("com.huge") + "*{base}/pictures/huge.png*" +
        Link("com.fat") + "*{base}/pictures/big.png*" + Link("com.page") + "*{base}/pictures/page.png*" +
        Link("com.good") + "*{base}/pictures/ok.png";
    promo.SetList(List::Big, hostile);
    promo.SetList(List::Left, hostile);
    game.store().SetInt("Gold", 250);
    const fs::path outside = game.dataFolder().parent_path();
    const std::set<std::string> before = FilesIn(game.dataFolder());

    AdManager* manager = StartManager();
    Drive(20);

    // Only the good game is listed; the huge, fat and non-picture bodies are "no picture".
    EXPECT_EQ(BigAd::Instance().listMarketUrl, (std::vector<std::string>{Link("com.good")}));
    EXPECT_FALSE(BigAd::Instance().hasBigAdLoaded);
    EXPECT_EQ(manager->leftAdUrl, (std::vector<std::string>{Link("com.good")}));
    // Taps count under the good link only; no game key was touched.
    BigAd::Instance().OpenMarket();
    EXPECT_EQ(game.store().GetInt(Link("com.good")), 1);
    EXPECT_FALSE(game.store().HasKey("no_ads"));
    EXPECT_EQ(game.store().GetInt("Gold"), 250);
    EXPECT_FALSE(game.store().HasKey("Rate"));
    AdManager::SetLinkCount("no_ads", 1);
    EXPECT_FALSE(game.store().HasKey("no_ads"));
    // Exactly the good game's pictures were written, inside the data folder.
    std::set<std::string> added = FilesIn(game.dataFolder());
    for (const std::string& name : before) added.erase(name);
    EXPECT_EQ(added, (std::set<std::string>{"bigadcom.good_h.png", "leftcom.goodPause.png"}));
    EXPECT_FALSE(fs::exists(outside / "evil_h.png"));
    EXPECT_FALSE(fs::exists(outside / "bigad.."));
    // The store page asked for is the good one, as one argument.
    const auto opened = game.android().CallsTo("openURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (std::vector<engine::AndroidArg>{Link("com.good")}));
}

TEST_F(AdManagerTest, OfflineNothingIsAskedForAndNothingShows) {
    engine::Settings::Instance().Reset();
    ServeGoodLists();
    AdManager* manager = StartManager();
    EXPECT_EQ(game.http().Pending(), 0u);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    Drive(5);
    EXPECT_EQ(game.server().Served(), 0);
    EXPECT_FALSE(AdManager::isIconAdReady);
    EXPECT_TRUE(manager->adLoadedMarketURL.empty());
    EXPECT_FALSE(manager->hadLoadBig);
    EXPECT_FALSE(BigAd::Instance().hasStartAdLoaded);
    EXPECT_FALSE(AdManager::isMoreGamesLoaded);
}

TEST_F(AdManagerTest, TheLevelGatedListsStartOneAtATimeAsLevelsOpen) {
    ServeGoodLists();
    SetOpenLevels(1);
    AdManager* manager = StartManager();
    Drive(5);
    EXPECT_EQ(promo.Served(List::Icon), 1);
    EXPECT_FALSE(manager->hadLoadBig);
    SetOpenLevels(2);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    EXPECT_TRUE(manager->hadLoadBig);
    Drive(10);
    // The end of the big pictures asks again, but two levels are not enough for the left list.
    EXPECT_FALSE(manager->hadLoadLeft);
    SetOpenLevels(3);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    EXPECT_TRUE(manager->hadLoadLeft);
    EXPECT_FALSE(manager->hadLoadMore);
    Drive(10);
    EXPECT_EQ(promo.Served(List::MoreGames), 0);
    SetOpenLevels(4);
    LevelDataManager::Instance().actionOpenLevelChanged.Raise();
    Drive(10);
    EXPECT_EQ(promo.Served(List::MoreGames), 1);
    EXPECT_TRUE(AdManager::isMoreGamesLoaded);
}

TEST_F(AdManagerTest, TheIconsAreSortedByTapsBuiltInRowsIncluded) {
    ServeGoodLists();
    game.store().SetInt("tap_times" + Link("com.icon.one"), 2);
    game.store().SetInt("tap_times" + Link("com.marbleowl.tilebloom"), 1);
    AdManager* manager = StartManager();
    Drive(5);
    ASSERT_EQ(manager->adLoadedMarketURL.size(), 8u);
    EXPECT_EQ(manager->adLoadedMarketURL.front(), Link("com.icon.two"));
    EXPECT_EQ(manager->adLoadedMarketURL[6], Link("com.marbleowl.tilebloom"));
    EXPECT_EQ(manager->adLoadedMarketURL.back(), Link("com.icon.one"));
}

// ---- The big list's rotation, without a server ----

class BigAdTest : public PromoFixture {
protected:
    void Fill(int pictures) {
        BigAd& big = BigAd::Instance();
        for (int i = 0; i < pictures; ++i) {
            auto t = std::make_shared<engine::Texture>();
            t->width = i + 1;
            big.spriteBigAd.push_back(t);
            big.listMarketUrl.push_back(Link("com.g" + std::to_string(i + 1)));
        }
    }
    int Next() {
        AdManager::Picture p = BigAd::Instance().GetAdSprite();
        return p ? p->width : 0;
    }
};

TEST_F(BigAdTest, EachPictureStaysForThreeShowingsAndATapMovesOn) {
    Fill(3);
    std::vector<int> shown;
    for (int i = 0; i < 11; ++i) shown.push_back(Next());
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1}));
    // The current game is 1 (its third showing was the last); a tap counts it and moves to 2.
    BigAd::Instance().OpenMarket();
    EXPECT_EQ(game.store().GetInt(Link("com.g1")), 1);
    EXPECT_EQ(Next(), 2);
    EXPECT_EQ(game.android().CallsTo("openURL").at(0).args,
              (std::vector<engine::AndroidArg>{Link("com.g1")}));
    // The tapped game goes behind the others at the next sort.
    BigAd::Instance().SortByClickCOunt();
    EXPECT_EQ(BigAd::Instance().listMarketUrl.back(), Link("com.g1"));
}

TEST_F(BigAdTest, AnEmptyListShowsNothingAndOpensNothing) {
    EXPECT_EQ(BigAd::Instance().GetAdSprite(), nullptr);
    BigAd::Instance().OpenMarket();
    EXPECT_TRUE(game.android().CallsTo("openURL").empty());
}

}  // namespace
}  // namespace promotest
