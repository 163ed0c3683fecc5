#pragma once
// The settings panel of the stack framework (PanelType::UISetting): the settings page of the level screen
// and the pause page inside a level. It switches music and sound, shows the current language's flag and
// leads to the language picker, help, rating, sharing, the remove-ads offer and the exit.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/PanelBase.h"
#include "foundation/SettingType.h"

class PanelPause : public PanelBase {
public:
    // How far left of its rest place the body slides in from and out to, and the slide times.
    static constexpr float kSlideOffset = 800;
    static constexpr float kSlideIn = 0.5f;
    static constexpr float kSlideOut = 0.25f;
    // The saved language names in the order of languageSprite.
    static constexpr std::array<std::string_view, 20> kFlagLanguages = {
        "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
        "Korean",  "Indian",  "Chinese",    "Russian", "Italian", "Indonesian", "Turkish",
        "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};

    // The role of the next opening, set by the opener.
    static inline SettingType type = SettingType::Level;
    // True from entry to exit.
    static inline bool isShowed = false;

    // The body's rest position, recorded once.
    engine::Vector3 panelOriginalPos;
    engine::Ref<engine::GameObject> adsButton;
    engine::Ref<engine::GameObject> buttonResume;
    // Shows the current language's flag.
    engine::Ref<engine::Image> languageImag;
    // One flag sprite per language, in the order of kFlagLanguages.
    std::vector<std::string> languageSprite;
    // Shown while music or sound is switched off.
    engine::Ref<engine::GameObject> musicOff;
    engine::Ref<engine::GameObject> soundOff;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;

    void ShowSwitch();
    void ShowLanguage();
    // The flag's index for the saved "Language", or the device language when that names none of the 20.
    static int LanguageFlagIndex();

    // Button handlers.
    void ChangeMusicVolume(int unused);
    void ChangeSoundVolume();
    void Language();
    void HelpHints();
    void OnButtonRateUpTaped();
    void OnButtonShareTaped();
    void ShowCloseAdsPanel();
    void OnButtonExitTaped();
    void Exit();
    void Resume();

private:
    static void PlayTap();
    engine::GameObject* AnimatorObject() const;
};
