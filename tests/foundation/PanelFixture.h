#pragma once
// A small scene for the two panel frameworks: a canvas with the stack framework's manager and the second
// framework's root "UIPanelViews" with its mask, the audio manager with its two sources, the scene-kind
// holder, "/Manager/DataManager", a memory preference store and a recording audio sink. Test panels of
// both frameworks log their operations into one list, so a test can check the order of calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSink.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/Loop.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/BoardTouch.h"
#include "foundation/PanelBase.h"
#include "foundation/PanelHelp.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIManager.h"
#include "foundation/UITips.h"
#include "foundation/layouts/LayoutKit.h"
#include "foundation/layouts/PanelLayouts.h"

namespace foundationtest {

inline std::vector<std::string>& PanelLog() {
    static std::vector<std::string> log;
    return log;
}

// A stack panel that logs each operation by its object's name and then does what the base does.
class LoggingPanel : public PanelBase {
public:
    void GetData() override {
        Note("GetData", [this] { PanelBase::GetData(); });
    }
    void OnEnter() override {
        Note("OnEnter", [this] { PanelBase::OnEnter(); });
    }
    void OnExit() override {
        Note("OnExit", [this] { PanelBase::OnExit(); });
    }
    void OnPause() override {
        Note("OnPause", [this] { PanelBase::OnPause(); });
    }
    void OnResume() override {
        Note("OnResume", [this] { PanelBase::OnResume(); });
    }
    void OnLoadScene() override {
        Note("OnLoadScene", [this] { PanelBase::OnLoadScene(); });
    }

private:
    template <class F>
    void Note(const char* what, F base) {
        PanelLog().push_back(gameObject()->name() + "." + what);
        base();
    }
};

// A second-framework panel that logs each operation and then does what the base does.
class LoggingUIPanel : public UIBasePanel {
public:
    void OnEnter() override {
        Note("OnEnter", [this] { UIBasePanel::OnEnter(); });
    }
    void OnPause() override {
        Note("OnPause", [this] { UIBasePanel::OnPause(); });
    }
    void OnResume() override {
        Note("OnResume", [this] { UIBasePanel::OnResume(); });
    }
    void OnExit() override {
        Note("OnExit", [this] { UIBasePanel::OnExit(); });
    }
    void OnCloseAnimationFinshied() override {
        Note("OnCloseAnimationFinshied", [this] { UIBasePanel::OnCloseAnimationFinshied(); });
    }

private:
    template <class F>
    void Note(const char* what, F base) {
        PanelLog().push_back(gameObject()->name() + "." + what);
        base();
    }
};

// Stack panels the tests open: a mask, a body with the framework's animator and one particle object.
inline engine::GameObject* BuildLoggingPanel(engine::Scene& scene, engine::GameObject* parent,
                                             const std::string& name) {
    engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
    LayoutKit::AddMask(root);
    auto* panel = root->AddComponent<LoggingPanel>();
    engine::GameObject* body = LayoutKit::Node(scene, root, "Panel", {400, 400});
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    panel->particle.emplace_back(LayoutKit::Sparkle(scene, body, "Sparkle")->gameObject());
    return root;
}

// Second-framework panels the tests open: a body with the framework's animator and a close button.
inline engine::GameObject* BuildLoggingUIPanel(engine::Scene& scene, engine::GameObject* parent,
                                               const std::string& name) {
    engine::GameObject* root = LayoutKit::FullScreen(scene, parent, name);
    auto* panel = root->AddComponent<LoggingUIPanel>();
    engine::GameObject* body = LayoutKit::Node(scene, root, "Panel", {400, 400});
    panel->BindAnimationEvents(*LayoutKit::AddAnimator(body, LayoutKit::kUIPanelController));
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {80, 80}, {150, 150}, panel,
                          [panel] { panel->OnCloseButtonTaped(); });
    return root;
}

// The kinds the tests build with the logging layouts (other kinds keep the game's own layouts).
inline const std::vector<std::string>& LoggingStackKinds() {
    static const std::vector<std::string> kinds = {"Gift",      "GoldShop", "UIRateUS", "Language",
                                                   "QuitLevel", "CloseAds", "ToolShop"};
    return kinds;
}
inline const std::vector<std::string>& LoggingUIKinds() {
    static const std::vector<std::string> kinds = {"UIStore",    "UIDailyLogin", "UIAddMovesAndBoosters",
                                                   "UIComplete", "UIJackpot",    "UIPiggyBank"};
    return kinds;
}

class PanelFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        PanelLayouts::Register();
        for (const std::string& kind : LoggingStackKinds())
            engine::Scene::RegisterLayout(kind, [kind](engine::Scene& s, engine::GameObject* parent) {
                return BuildLoggingPanel(s, parent, kind);
            });
        for (const std::string& kind : LoggingUIKinds())
            engine::Scene::RegisterLayout(kind, [kind](engine::Scene& s, engine::GameObject* parent) {
                return BuildLoggingUIPanel(s, parent, kind);
            });
    }

    void SetUp() override {
        store = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(store.get());
        engine::AudioSink::SetCurrent(&sink);
        PanelLog().clear();
        BoardTouch::canTouch = true;
        PanelPause::type = SettingType::Level;
        PanelHelp::tipIndex = 0;
        UITips::content.clear();
        SceneMngr::currentScene = CurrentScene::Level;
        loop = std::make_unique<engine::Loop>();
        BuildScene();
    }

    void TearDown() override {
        loop.reset();
        engine::AudioSink::SetCurrent(nullptr);
        engine::Preferences::SetStore(nullptr);
    }

    engine::Scene& scene() { return loop->scene(); }

    void BuildScene() {
        engine::Scene& s = scene();
        engine::GameObject* manager = s.CreateObject("Manager");
        dataManager = s.CreateObject("DataManager", manager);

        engine::GameObject* audio = s.CreateObject("AudioManager");
        s.CreateObject("Sound", audio)->AddComponent<engine::AudioSource>();
        s.CreateObject("Music", audio)->AddComponent<engine::AudioSource>();
        audioManager = audio->AddComponent<AudioManager>();

        sceneManager = s.CreateObject("SceneManager")->AddComponent<SceneManager>();
        sceneManager->nowScene = SceneType::Play;

        canvas = s.CreateObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* stack = LayoutKit::FullScreen(s, canvas, "PanelManager");
        panels = stack->AddComponent<PanelManager>();
        views = s.CreateFromLayout(UIManager::kRootName, canvas);
        Step();
    }

    // Frames of 0.05 s until seconds have passed.
    void Run(float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) Step();
    }
    void Step() { loop->Step(kFrame); }
    void PressBack() {
        loop->input().InjectKey(engine::Key::Escape, true);
        Step();
        loop->input().InjectKey(engine::Key::Escape, false);
        Step();
    }

    // Names of the one-shot sounds played since the last Clear, in order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& call : sink.CallsOf(engine::AudioCall::Kind::OneShot)) names.push_back(call.name);
        return names;
    }
    float VolumeOf(const std::string& name) const {
        for (const auto& call : sink.CallsOf(engine::AudioCall::Kind::OneShot))
            if (call.name == name) return call.volume;
        return -1;
    }

    static constexpr float kFrame = 0.05f;

    std::unique_ptr<engine::KeyValueStore> store;
    engine::RecordingAudioSink sink;
    std::unique_ptr<engine::Loop> loop;
    engine::GameObject* dataManager = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* views = nullptr;
    AudioManager* audioManager = nullptr;
    SceneManager* sceneManager = nullptr;
    PanelManager* panels = nullptr;
};

}  // namespace foundationtest
