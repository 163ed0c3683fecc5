#pragma once
// The store's panels on the reward-panel scene: the layouts of the waiting panel, the coin shop and the
// extra-coins badge registered, the extra-coins fraction and the video status starting clear, and
// small readers of the saved ints and of the commands sent to the Android side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ExtraCoins.h"
#include "economy/PanelGoldShop.h"
#include "economy/SystemNotify.h"
#include "economy/layouts/StoreLayouts.h"
#include "engine/android/RecordingAndroidSide.h"
#include "foundation/PanelType.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace economytest {

class StoreFixture : public rewardstest::RewardPanelFixture {
protected:
    StoreFixture() {
        StoreLayouts::Register();
        ResetStoreStatics();
    }
    ~StoreFixture() override { ResetStoreStatics(); }

    static void ResetStoreStatics() {
        ExtraCoins::extraCoins = 0;
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = -1;
    }

    int Int(const std::string& key) { return store().GetInt(key, 0); }

    // The saved state that earns an extra-coins fraction once the shop counts one more visit.
    void EarnOnNextVisit(int visitsAfter, int openLevels) {
        store().SetInt(ExtraCoins::kShopEnterTimesKey, visitsAfter - 1);
        SetOpenLevels(openLevels);
    }

    PanelGoldShop* OpenShop() {
        panels->EnterPanel(PanelType::GoldShop);
        return Panel<PanelGoldShop>(PanelType::GoldShop);
    }

    std::string TopName() const {
        PanelBase* top = Top();
        return top ? top->gameObject()->name() : "";
    }

    // The codes of "saveParam" sent so far.
    std::vector<int> SaveParams() {
        std::vector<int> codes;
        for (const auto& call : harness.android().CallsTo("saveParam"))
            if (!call.args.empty()) codes.push_back(std::get<int>(call.args[0]));
        return codes;
    }
    std::vector<std::string> Statistics() {
        std::vector<std::string> events;
        for (const auto& call : harness.android().CallsTo("sendStatistics"))
            if (!call.args.empty()) events.push_back(std::get<std::string>(call.args[0]));
        return events;
    }
};

}  // namespace economytest
