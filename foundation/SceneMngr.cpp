/*
 * Runs each switch as a chain: an opening step, a fade to black, the swap of the two root objects
 * in the fade's completion handler, and a fade back whose own completion hides the image and
 * updates currentScene. The board takes part only through the three static events, so the moment
 * at which each is raised is part of the contract. Awake has to run first, since it loads the
 * state and turns the UI on.
 */
#include "foundation/SceneMngr.h"

#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/UIManager.h"

namespace {

// Both colours have black as their base, so a fade changes the alpha alone and passes through no
// other tint.
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

void SceneMngr::Awake() {
    MonoSingleton::Awake();
    DataManager::DataInitialize();
    EnableEventSystem();
    if (engine::Image* image = imageSceneChange.Get()) image->SetEnabled(true);
    currentScene = CurrentScene::Level;
}

// The system set in the scene wins; otherwise the running one is looked up on each call, so the
// result is not cached and may be null.
engine::UiEvents* SceneMngr::EventSystem() const {
    return eventSystem ? eventSystem : engine::UiEvents::Current();
}

void SceneMngr::EnableEventSystem() {
    if (engine::UiEvents* system = EventSystem()) system->SetEnabled(true);
}

void SceneMngr::DisableEventSystem() {
    if (engine::UiEvents* system = EventSystem()) system->SetEnabled(false);
}

engine::Tween SceneMngr::FadeToBlack() {
    engine::Image* image = imageSceneChange.Get();
    if (!image) {
        engine::Log::Error("SceneMngr", "no fade image in the scene; the switch cannot run");
        return {};
    }
    // The image's object is switched off after each switch, so it is turned on again and made
    // transparent before the tween starts.
    image->gameObject()->SetActive(true);
    image->SetColor(kClear);
    return engine::Tweens::Color(*image, kBlack, kFadeTime);
}

void SceneMngr::GotoSceneGame() {
    // A level whose result could not be saved is not started: the player would lose what they win.
    if (!engine::Preferences::Store().CanWrite()) {
        engine::Log::Error("SceneMngr",
                           "the saved game cannot be written (the disk is full or the data folder is "
                           "read-only); no level is started until it can be");
        // Leaving here, before the event and the fade, keeps the level screen as it was.
        return;
    }
    onResetActionTime.Raise();
    // The handlers run half a second or more later, so they hold Refs and test them instead of
    // relying on this.
    engine::Ref<SceneMngr> self = this;
    FadeToBlack().OnComplete([self] {
        if (!self) return;
        engine::Ref<engine::Image> image = self->imageSceneChange;
        if (!image) return;
        // The fade back is started before the swap, but both happen in the same callback, while
        // the image is still black.
        engine::Tweens::Color(*image, kClear, kFadeTime).OnComplete([image] {
            if (image) image->gameObject()->SetActive(false);
            if (Avatar* avatar = Avatar::Instance()) avatar->DoShowUp();
            // Set about one second after the call, when both 0.5 s fades are over; code run by
            // onInitializeGame still reads Level.
            currentScene = CurrentScene::Game;
        });
        if (self->objLevel) self->objLevel->SetActive(false);
        if (self->objGame) self->objGame->SetActive(true);
        onInitializeGame.Raise();
    });
}

void SceneMngr::GotoSceneLevel() {
    UIManager::Instance().CleanUp();
    if (Avatar* avatar = Avatar::Instance()) avatar->DoInit();
    engine::Ref<SceneMngr> self = this;
    engine::Tween fade = FadeToBlack();
    // The board resets at once, while it is still visible under the darkening fade.
    onResetGameData.Raise();
    fade.OnComplete([self] {
        if (!self) return;
        engine::Ref<engine::Image> image = self->imageSceneChange;
        if (!image) return;
        engine::Tweens::Color(*image, kClear, kFadeTime).OnComplete([image] {
            if (image) image->gameObject()->SetActive(false);
            currentScene = CurrentScene::Level;
        });
        if (self->objLevel) self->objLevel->SetActive(true);
        if (self->objGame) self->objGame->SetActive(false);
    });
}
