// The coin shop's video offer follows the ad configuration: a player with one open level is offered
// no video until the download has ended, and is offered one afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "economy/layouts/VideoLayouts.h"
#include "engine/config/Settings.h"
#include "foundation/DataManager.h"
#include "tests/economy/StoreFixture.h"

namespace {

class AdConfigVideoTest : public economytest::StoreFixture {
protected:
    AdConfigVideoTest() {
        VideoLayouts::Register();
        ResetAdStatics();
        DataManager::SetAdConfigHttpClient(&harness.http());
    }
    ~AdConfigVideoTest() override {
        DataManager::SetAdConfigHttpClient(nullptr);
        engine::Settings::Instance().Reset();
        ResetAdStatics();
    }
    static void ResetAdStatics() {
        DataManager::showFullAd = true;
        DataManager::showFullAdRate = 0;
        DataManager::showFullAdLevel = 2;
        DataManager::showDownloadAdRate = 0;
        DataManager::showDownloadAdLevel = 0;
        DataManager::showAdTime = 0;
    }

    // Whether the shop's video button asks the phone for a video now.
    bool VideoAsked() {
        harness.android().Clear();
        OpenShop()->VideoGold();
        const bool asked = SaveParams() == std::vector<int>{8};
        panels->OnLoadScene();
        return asked;
    }
};

TEST_F(AdConfigVideoTest, OneOpenLevelIsOfferedTheVideoOnlyOnceTheDownloadHasEnded) {
    harness.server().Get("/ad/get_ad_config.php", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("false*0*9*0*0*0", "text/plain");
    });
    engine::Settings::Instance().Set("server.promo_host", harness.server().Url(""));
    SetOpenLevels(1);
    SystemNotify::isVideoReady = true;

    scene().CreateObject("AdConfig")->AddComponent<DataManager>();
    EXPECT_FALSE(VideoAsked()) << "before the reply the video needs two open levels";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (harness.http().Pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // real network I/O
        harness.Frames(1);
    }
    harness.Frames(1);
    ASSERT_EQ(DataManager::showFullAdLevel, 1);
    EXPECT_TRUE(VideoAsked());
}

}  // namespace
