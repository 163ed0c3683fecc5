#pragma once
// The headless game for tests: a loop on the virtual clock, the preference store on a file in a
// scratch folder, a fixed device clock the test moves (also backwards), a recording Android side,
// a recording audio sink, a seeded random source and, on first use, a loopback HTTP server.
// It taps screen and world points, presses buttons by path and presses the back key, and steps
// frames or advances game time. Nothing sleeps.
#include <memory>
#include <string>

#include "engine/android/RecordingAndroidSide.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/Loop.h"
#include "engine/net/HttpClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/util/LocalClock.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/ScratchFolder.h"

namespace testsupport {

class GameHarness {
public:
    static constexpr float kFrame = 0.01f;  // the game runs at 100 frames a second

    explicit GameHarness(unsigned seed = 1);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    engine::Loop& loop() { return *loop_; }
    engine::Scene& scene() { return loop_->scene(); }
    engine::KeyValueStore& store() { return *store_; }
    engine::RecordingAndroidSide& android() { return *android_; }
    engine::RecordingAudioSink& audio() { return audio_; }
    engine::HttpClient& http() { return http_; }
    // Started on first use.
    LoopbackServer& server();
    const std::filesystem::path& dataFolder() const { return folder_.Path(); }

    // The device clock (local time), fixed until moved.
    static engine::LocalClock& clock();
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    void MoveClock(double seconds) { clock().Advance(seconds); }

    // Closes and reopens the store from its file, as a second start of the app would.
    void ReopenStore();

    void Frames(int n, float dt = kFrame);
    // Steps frames of kFrame (the last one shorter) until `seconds` of game time have passed.
    void Advance(double seconds);

    // A tap: pointer down in one frame, up in the next. Screen pixels, origin bottom-left.
    void TapScreen(engine::Vector2 screen);
    // A tap on the screen point under a world point, through the main camera.
    void TapWorld(engine::Vector3 world);
    // Taps the centre of the button at this path; false (and a test failure message) if no
    // active button is there.
    bool PressButton(const std::string& path);
    void PressBack();

private:
    void OpenStore();

    enginetest::ScratchFolder folder_;
    std::unique_ptr<engine::KeyValueStore> store_;
    engine::RecordingAndroidSide* android_ = nullptr;
    engine::RecordingAudioSink audio_;
    engine::HttpClient http_;
    std::unique_ptr<LoopbackServer> server_;
    std::unique_ptr<engine::Loop> loop_;
};

}  // namespace testsupport
