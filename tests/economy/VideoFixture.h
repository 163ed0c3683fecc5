#pragma once
// The rewarded-video panels on the headless harness: the reward panels' scene with the video layouts
// registered, the Android side's video status reset, and a look at the video requests sent.
#include <string>

#include "economy/SystemNotify.h"
#include "economy/layouts/VideoLayouts.h"
#include "engine/android/RecordingAndroidSide.h"
#include "foundation/UIManager.h"
#include "tests/rewards/RewardPanelFixture.h"

namespace videotest {

class VideoFixture : public rewardstest::RewardPanelFixture {
protected:
    // The day's count of coin videos, as saved.
    static constexpr const char* kWatchVideoCountKey = "WatchVideoCount";
    static constexpr const char* kWatchVideoDayKey = "WatchVideoDay";

    VideoFixture() {
        VideoLayouts::Register();
        ResetVideoStatics();
        harness.SetNow(2024, 3, 5);
    }
    ~VideoFixture() override { ResetVideoStatics(); }

    static void ResetVideoStatics() {
        SystemNotify::isVideoReady = false;
        SystemNotify::videoBonusType = 0;
    }

    // The day's count of coin videos as if `count` had been watched today (5 March).
    void SetVideoCount(int count, int day = 5) {
        store().SetInt(kWatchVideoDayKey, day);
        store().SetInt(kWatchVideoCountKey, count);
    }
    // The Android side learns of a change of readiness, as its message would tell it.
    static void SetVideoReady(bool ready) {
        SystemNotify::isVideoReady = ready;
        SystemNotify::VideoStatusChanged();
    }

    // Rewarded videos asked of the Android side so far.
    int VideoRequests() {
        int n = 0;
        for (const engine::AndroidCall& call : harness.android().CallsTo("saveParam"))
            n += call.args == std::vector<engine::AndroidArg>{engine::AndroidArg(8)} ? 1 : 0;
        return n;
    }

    // The name of the second framework's panel on top, or "".
    static std::string TopPopup() {
        UIBasePanel* top = UIManager::Instance().TopPanel();
        return top ? top->gameObject()->name() : "";
    }
    // Shows the component's object again, as a screen that hides and shows it does.
    static void Reshow(engine::Component* c) {
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
    }
};

}  // namespace videotest
