#pragma once
// The promotion manager against the loopback promotion server: a harness, the server's four lists and
// pictures, and starts of the manager on the same saved state and data folder (a second start of the
// game, as far as promotion goes).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "economy/AdManager.h"
#include "economy/BigAd.h"
#include "engine/config/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "foundation/DataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PromoServer.h"

namespace promotest {

using List = testsupport::PromoServer::List;

class PromoFixture : public ::testing::Test {
protected:
    PromoFixture() : promo(game.server()) {
        AdManager::ResetRun();
        engine::Settings::Instance().Reset();
        engine::Settings::Instance().Set("server.promo_host", promo.Base());
        AdManager::SetHttpClient(&game.http());
        DataManager::SetAdConfigHttpClient(&game.http());
        SetOpenLevels(4);
    }
    ~PromoFixture() override {
        AdManager::SetHttpClient(nullptr);
        DataManager::SetAdConfigHttpClient(nullptr);
        engine::Settings::Instance().Reset();
        AdManager::ResetRun();
    }

    void SetOpenLevels(int count) { game.store().SetInt("open_level_count", count); }

    static std::string Link(const std::string& package) { return "market://details?id=" + package; }

    // Lists of distinct games whose pictures the server holds, each picture a different width so a
    // test can tell them apart.
    void ServeGoodLists() {
        promo.SetPicture("i1.png", testsupport::PromoServer::Png(41, 40));
        promo.SetPicture("i2.png", testsupport::PromoServer::Png(42, 40));
        promo.SetList(List::Icon, "{base}/pictures/i1.png*" + Link("com.icon.one") +
                                      "*{base}/pictures/i2.png*" + Link("com.icon.two"));
        std::string big;
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "b" + std::to_string(i) + ".png";
            promo.SetPicture(name, testsupport::PromoServer::Png(100 + i, 60));
            big += Link("com.big.g" + std::to_string(i)) + "*{base}/pictures/" + name + "*";
        }
        promo.SetList(List::Big, big);
        promo.SetPicture("l1.png", testsupport::PromoServer::Png(61, 64));
        promo.SetPicture("l2.png", testsupport::PromoServer::Png(62, 64));
        promo.SetList(List::Left, Link("com.left.one") + "*{base}/pictures/l1.png*" + Link("com.left.two") +
                                      "*{base}/pictures/l2.png");
        std::string more = "{base}/pictures/m0b.jpg*" + Link("com.more.g0");
        promo.SetPicture("m0b.jpg", testsupport::PromoServer::Jpeg(80, 40));
        for (int i = 1; i <= 4; ++i) {
            const std::string name = "m" + std::to_string(i) + ".jpg";
            promo.SetPicture(name, testsupport::PromoServer::Jpeg(70 + i, 40));
            more += "*{base}/pictures/" + name + "*" + Link("com.more.g" + std::to_string(i));
        }
        promo.SetList(List::MoreGames, more + "\n");
    }

    AdManager* StartManager() {
        managerObject = game.scene().CreateObject("AdManager");
        AdManager* manager = managerObject->AddComponent<AdManager>();
        game.Frames(1);
        return manager;
    }

    // A new run of the game on the same saved state and data folder.
    AdManager* Restart() {
        if (managerObject) game.scene().DestroyImmediate(managerObject);
        managerObject = nullptr;
        AdManager::ResetRun();
        game.ReopenStore();
        return StartManager();
    }

    // Game time passes; while a download is on its way the frames wait for it in real time.
    void Drive(double seconds) {
        const double end = game.loop().time() + seconds;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (game.loop().time() < end && std::chrono::steady_clock::now() < deadline) {
            if (game.http().Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            game.Frames(1);
        }
    }

    testsupport::GameHarness game;
    testsupport::PromoServer promo;
    engine::GameObject* managerObject = nullptr;
};

}  // namespace promotest
