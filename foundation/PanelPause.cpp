/*
 * Drives the settings panel, which slides its body sideways in place of the base class's mask
 * fade. GetData records the resting position that every entry returns to, and OnExit hides the
 * object only when the slide out ends. The switches live in the preferences store: a handler
 * writes there, then ShowSwitch reads the store again to set the marks. Buttons leading to other
 * panels go through the panel manager, and the exit button depends on the static type set before
 * opening.
 */
#include "foundation/PanelPause.h"

#include "economy/UIBigAd.h"
#include "localization/MultiLanguage.h"

#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"

namespace {
const std::string kMusicKey = "Music";
const std::string kSoundKey = "Sound";
const std::string kLanguageKey = "Language";

// 0 becomes 1, anything else 0.
void ToggleSetting(const std::string& key) {
    engine::KeyValueStore& store = engine::Preferences::Store();
    // A missing key reads as 1, so the first toggle stores 0.
    store.SetFloat(key, store.GetFloat(key, 1) == 0 ? 1.0f : 0.0f);
}

void Enter(PanelType type) {
    if (PanelManager* manager = PanelManager::instance) manager->EnterPanel(type);
}

void ExitTop() {
    if (PanelManager* manager = PanelManager::instance) manager->ExitPanel();
}
}  // namespace

void PanelPause::GetData() {
    PanelBase::GetData();
    // Recorded once, before any slide has moved the body, so it is the true resting place.
    if (engine::GameObject* carrier = AnimatorObject())
        panelOriginalPos = carrier->transform().localPosition();
    // The flag follows a choice made in the language picker while this panel is open.
    MultiLanguage::languageChangeAction.Add(this, [this] { ShowLanguage(); });
}

// Does not call the base version, so the mask is not faded and the bottom bar is not shown.
void PanelPause::OnEnter() {
    PlayEnterSound();
    ShowSwitch();
    if (engine::GameObject* body = panel) {
        engine::Transform& t = body->transform();
        // An exit slide still running would otherwise hide the panel just opened.
        engine::Tweens::Kill(t);
        // A killed slide leaves the body partway out, so it is put back at rest before the new
        // slide takes this x as its end.
        t.SetLocalPosition(panelOriginalPos);
        // From turns the given x into the start: the body begins at -kSlideOffset and eases to its
        // resting x.
        engine::Tweens::LocalMoveX(t, -kSlideOffset, kSlideIn).From().SetEase(engine::Ease::InOutQuad);
    }
    gameObject()->SetActive(true);
    ShowLanguage();
    isShowed = true;
}

void PanelPause::OnExit() {
    PlayExitSound();
    engine::GameObject* body = panel;
    engine::GameObject* carrier = AnimatorObject();
    if (body && carrier) {
        engine::Transform& t = body->transform();
        engine::Tweens::Kill(t);
        // The target is one slide offset to the left of the animator's object, which is the body
        // itself when there is no animator.
        const float outX = carrier->transform().localPosition().x - kSlideOffset;
        // Weak references, because either object may be destroyed while the slide runs.
        engine::Ref<engine::GameObject> bodyRef = body;
        engine::Ref<engine::GameObject> selfRef = gameObject();
        engine::Tweens::LocalMoveX(t, outX, kSlideOut)
            .SetEase(engine::Ease::Linear)
            .OnComplete([bodyRef, selfRef] {
                if (engine::GameObject* b = bodyRef) {
                    engine::Vector3 p = b->transform().localPosition();
                    // Undoes the slide before hiding: a body resting at x 0 ends at -kSlideOffset,
                    // and adding the offset returns it to 0.
                    p.x += kSlideOffset;
                    b->transform().SetLocalPosition(p);
                }
                if (engine::GameObject* self = selfRef) self->SetActive(false);
            });
    } else {
        gameObject()->SetActive(false);
    }
    // Cleared as soon as the exit begins, while the body may still be sliding out.
    isShowed = false;
}

void PanelPause::ShowSwitch() {
    const engine::KeyValueStore& store = engine::Preferences::Store();
    if (engine::GameObject* mark = musicOff) mark->SetActive(store.GetFloat(kMusicKey, 1) == 0);
    if (engine::GameObject* mark = soundOff) mark->SetActive(store.GetFloat(kSoundKey, 1) == 0);
}

void PanelPause::ShowLanguage() {
    const auto index = static_cast<size_t>(LanguageFlagIndex());
    // An index beyond the sprite list leaves the flag as it was.
    if (engine::Image* flag = languageImag; flag && index < languageSprite.size())
        flag->SetSprite(languageSprite[index]);
}

int PanelPause::LanguageFlagIndex() {
    // A saved language outside the flag list falls through to the device's language.
    const std::string saved = engine::Preferences::Store().GetString(kLanguageKey);
    for (size_t i = 0; i < kFlagLanguages.size(); ++i)
        if (kFlagLanguages[i] == saved) return static_cast<int>(i);
    // The device rule of the text table, except that traditional Chinese marks its own flag.
    const engine::SystemLanguage device = engine::DeviceInfo::Default().Language();
    if (device == engine::SystemLanguage::ChineseTraditional) return 9;
    return MultiLanguage::DefaultLanguageIdFor(device);
}

void PanelPause::ChangeMusicVolume(int /*unused*/) {
    PlayTap();
    ToggleSetting(kMusicKey);
    // Called after the new value is stored, so the store is already up to date when the audio
    // manager is told.
    if (AudioManager* audio = AudioManager::instance) audio->ChangeBGMVolume();
    ShowSwitch();
}

void PanelPause::ChangeSoundVolume() {
    ToggleSetting(kSoundKey);
    ShowSwitch();
    // After the switch, so the tap is heard only when sound has just come on.
    PlayTap();
}

void PanelPause::Language() {
    PlayTap();
    Enter(PanelType::Language);
}

void PanelPause::HelpHints() {
    PlayTap();
    Enter(PanelType::Help);
}

void PanelPause::OnButtonRateUpTaped() {
    PlayTap();
    // Closed before the next panel opens, so that closing the rating panel does not lead back
    // here.
    ExitTop();
    Enter(PanelType::UIRateUS);
}

void PanelPause::OnButtonShareTaped() {
    PlayTap();
    SystemPorting::OpenShare();
}

void PanelPause::ShowCloseAdsPanel() {
    PlayTap();
    Enter(PanelType::CloseAds);
}

void PanelPause::OnButtonExitTaped() {
    PlayTap();
    if (type == SettingType::Game) {
        // Leaves the stack first, so the quit panel replaces this one and does not cover it.
        ExitTop();
        Enter(PanelType::QuitLevel);
        return;
    }
    // Our own big advert with its quit and cancel controls confirms the exit where it can.
    if (!UIBigAd::TryToShow(true)) SystemPorting::OpenExitDialog();
}

void PanelPause::Exit() {
    ExitTop();
}

void PanelPause::Resume() {
    ExitTop();
}

void PanelPause::PlayTap() {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::button_taped);
}

// Gives the object whose position the slides are measured from. It is null when there is neither
// an animator nor a body, and OnExit then hides the panel without a slide.
engine::GameObject* PanelPause::AnimatorObject() const {
    if (engine::Animator* a = animator) return a->gameObject();
    return panel;
}
