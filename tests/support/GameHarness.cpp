/*
 * Puts one game loop in a controlled world: the constructor installs a store, an Android side and
 * an audio sink in the engine's process-wide slots, and the destructor clears them. Since those
 * slots are shared, two harnesses must not be alive at once. Presses are injected into the loop's
 * input and followed by stepped frames, with PressButton finding a world point, TapWorld turning
 * it into a screen point and TapScreen delivering it.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSink.h"
#include "engine/camera/Camera.h"
#include "engine/net/HttpGet.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/Random.h"

namespace testsupport {

GameHarness::GameHarness(unsigned seed) {
    engine::Random::Default().Seed(seed);
    auto& device = engine::DeviceInfo::Default();
    device.SetLanguage(engine::SystemLanguage::English);
    device.SetDataFolder(folder_.Path());
    SetNow(2024, 3, 5, 12, 0, 0);
    // Needs folder_, which is declared before store_ and so is built earlier and removed later
    // than the open file.
    OpenStore();
    // A returning player: the first run's intro dialogue would otherwise hold every tap of the level
    // screen and start level 1 (its own tests clear the key).
    store_->SetInt("IsTalk", 1);
    android_ = static_cast<engine::RecordingAndroidSide*>(
        engine::AndroidSide::SetCurrent(std::make_unique<engine::RecordingAndroidSide>()));
    engine::AudioSink::SetCurrent(&audio_);
    loop_ = std::make_unique<engine::Loop>();
    loop_->SetTargetFrameRate(100);
    // The client is polled as a frame starts, so a test has to step the loop for replies to come
    // through. The hook uses http_, which is declared before loop_ and so outlives it.
    loop_->AddFrameStartHook([this] { http_.Poll(); });
}

GameHarness::~GameHarness() {
    // The loop goes first, while the store, sink and Android side are still installed, because
    // objects torn down with it may use them. The slots are cleared before store_ and audio_ die,
    // so none keeps a dangling pointer.
    loop_.reset();
    engine::AudioSink::SetCurrent(nullptr);
    engine::AndroidSide::SetCurrent(nullptr);
    engine::Preferences::SetStore(nullptr);
    store_.reset();
    auto& device = engine::DeviceInfo::Default();
    device.Clock().UseSystemTime();
    device.SetLanguage(std::nullopt);
}

LoopbackServer& GameHarness::server() {
    if (!server_) server_ = std::make_unique<LoopbackServer>();
    return *server_;
}

engine::LocalClock& GameHarness::clock() {
    return engine::DeviceInfo::Default().Clock();
}

void GameHarness::SetNow(int year, int month, int day, int hour, int minute, int second) {
    auto t = engine::LocalClock::FromCivil(year, month, day, hour, minute, second);
    // A date that can't be converted leaves the clock where it was.
    if (t) clock().SetFixed(*t);
}

void GameHarness::OpenStore() {
    std::string error;
    store_ = engine::KeyValueStore::Open((folder_.Path() / "prefs.db").string(), &error);
    if (!store_) {
        ADD_FAILURE() << "store: " << error;
        // The test is already marked failed; the in-memory store lets it run on without a null
        // store_.
        store_ = engine::KeyValueStore::OpenInMemory();
    }
    engine::Preferences::SetStore(store_.get());
}

void GameHarness::ReopenStore() {
    engine::Preferences::SetStore(nullptr);
    // Closed before OpenStore runs, or the file would be opened a second time while the old store
    // still held it.
    store_.reset();
    OpenStore();
}

void GameHarness::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) loop_->Step(dt);
}

void GameHarness::Advance(double seconds) {
    const double end = loop_->time() + seconds;
    // The epsilon keeps a rounding remainder from costing an extra, tiny frame. Advance(0.025)
    // steps 0.01, 0.01 and about 0.005.
    while (loop_->time() + engine::kTimeEpsilon < end) {
        double left = end - loop_->time();
        loop_->Step(static_cast<float>(left < kFrame ? left : kFrame));
    }
}

void GameHarness::TapScreen(engine::Vector2 screen) {
    loop_->input().InjectMouseButton(true, screen);
    // Down and up need a frame each, so that the game can see the pointer held before it is
    // released.
    loop_->Step(kFrame);
    loop_->input().InjectMouseButton(false, screen);
    loop_->Step(kFrame);
}

void GameHarness::TapWorld(engine::Vector3 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        ADD_FAILURE() << "no main camera to tap through";
        return;
    }
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    TapScreen({s.x, s.y});
}

bool GameHarness::PressButton(const std::string& path) {
    engine::GameObject* go = scene().Find(path);
    engine::Button* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        ADD_FAILURE() << "no active button at " << path;
        return false;
    }
    engine::Vector3 centre = go->transform().position();
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        auto corners = rect->GetWorldCorners();
        // Corners 0 and 2 are diagonal opposites, so their midpoint is the centre wherever the
        // pivot lies; position() alone would give the pivot.
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    TapWorld(centre);
    return true;
}

void GameHarness::PressBack() {
    loop_->input().InjectKey(engine::Key::Escape, true);
    loop_->Step(kFrame);
    loop_->input().InjectKey(engine::Key::Escape, false);
    loop_->Step(kFrame);
}

}  // namespace testsupport
