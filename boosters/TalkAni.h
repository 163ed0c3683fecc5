#pragma once
// The intro dialogue of the very first start: two speech panels slide in and their lines are typed out
// in the player's language; a tap then starts the first level. It shows once per installation.
#include <array>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/util/DeviceInfo.h"

class TalkAni : public engine::Component {
public:
    // 1 once the dialogue has started; it never shows again, even when the game closed during it.
    static constexpr std::string_view kIsTalkKey = "IsTalk";
    static constexpr std::string_view kLanguageKey = "Language";
    // Each panel slides to local x 0 in this time; a line types in this much per UTF-16 unit.
    static constexpr float kSlideTime = 1.0f;
    static constexpr float kTypeTimePerUnit = 0.025f;
    // Indices into font.
    static constexpr int kFontDefault = 0;
    static constexpr int kFontHindi = 1;
    static constexpr int kFontChinese = 2;

    // The dialogue's two lines in one language, by the language's saved English name.
    struct Lines {
        std::string_view language;
        std::string_view first;
        std::string_view second;
    };
    static constexpr int kLanguageCount = 12;
    static const std::array<Lines, kLanguageCount>& LinesTable();
    // The table's row for a saved language name, or -1 when the dialogue has no lines of its own for it.
    static int LinesIndexFor(std::string_view languageName);
    // The row a device language takes when no saved name decides: the nine languages of the same name
    // and traditional Chinese (as "Chinese"); -1 (English) for every other, simplified Chinese included.
    static int LinesIndexForDevice(engine::SystemLanguage language);
    // Length in UTF-16 units, which sets the typing time.
    static int Utf16Length(std::string_view utf8);
    static float TypingTime(std::string_view line) {
        return static_cast<float>(Utf16Length(line)) * kTypeTimePerUnit;
    }

    // Set in the scene: the dark backdrop, the two panels (placed outside the screen) and their texts.
    engine::Ref<engine::GameObject> mask;
    std::array<engine::Ref<engine::GameObject>, 2> slot;
    std::array<engine::Ref<engine::Text>, 2> text;
    // [0] the default font, [1] the one for Hindi, [2] the one for Chinese.
    std::array<std::string, 3> font{"DejaVuSans", "Lohit-Devanagari", "DroidSansFallbackFull"};

    // The two lines in the chosen language.
    std::array<std::string, 2> context;
    // The slide or typing now running; a tap finishes it.
    engine::Tween tween;
    // The last typing has finished and the dialogue waits for a tap.
    bool isAniEnd = false;
    // 0 first panel, 1 second panel, 2 the end.
    int index = 0;

    // Chooses the lines and the texts' font: the saved language when the table has it, else the device
    // language, else English.
    void GetContext();
    // Runs the step `index` names.
    void PlayTalkAni();

    void Start() override;
    // Reads the tap that moves the dialogue on, and the back key, which skips it to its end.
    void Update() override;

    // From the first step until the dialogue hides itself.
    bool IsShowing() const { return showing_; }

private:
    void TypeLine(int k);
    void OnTypingEnd();
    // Hides the dialogue and starts the first level.
    void Finish();

    bool showing_ = false;
};
