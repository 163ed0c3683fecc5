#pragma once
// The whole game's scene, built headless on the platform layer as the app builds it, for the targets
// whose input reaches the game through the scene (the Android side's messages, the saved values).
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "composition/GameScene.h"
#include "engine/android/AndroidSide.h"
#include "engine/audio/AudioSink.h"
#include "engine/core/Loop.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"

namespace fuzzsupport {

class FuzzScene {
public:
    // A scene over `store`, on a fixed device clock, without sound or an Android side.
    explicit FuzzScene(engine::KeyValueStore& store) {
        static const std::filesystem::path folder = [] {
            auto path = std::filesystem::temp_directory_path() / ("quillarbo-fuzz-" + std::to_string(getpid()));
            std::filesystem::create_directories(path);
            return path;
        }();
        auto& device = engine::DeviceInfo::Default();
        device.SetLanguage(engine::SystemLanguage::English);
        device.SetDataFolder(folder);
        if (auto t = engine::LocalClock::FromCivil(2024, 3, 5, 12, 0, 0)) device.Clock().SetFixed(*t);
        engine::Preferences::SetStore(&store);
        loop = std::make_unique<engine::Loop>();
        GameScene::Build(loop->scene());
    }

    void Frames(int count, float dt = 0.05f) {
        for (int i = 0; i < count; ++i) loop->Step(dt);
    }

    std::unique_ptr<engine::Loop> loop;
};

}  // namespace fuzzsupport
