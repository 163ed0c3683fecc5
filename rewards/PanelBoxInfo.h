#pragma once
// The info panel of a level box that lies ahead, a stack panel: the player's progress toward the box's
// level as a label and a bar, a sentence naming that level, and a button that starts the next level.
#include <array>
#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelBoxInfo : public PanelBase {
public:
    // The level of the box whose info is shown; set by the box just before it opens the panel.
    static inline int levelIndex = 0;
    // The sentence in the 20 languages, in the text table's column order; {0} is the box's level.
    static const std::array<std::string_view, 20>& DescriptionTexts();
    // The sentence for a saved "Language" value (anything else, or none: the device language).
    static std::string Description(int level);

    // ---- Set in the layout ----
    engine::Ref<engine::Text> sliderText;
    engine::Ref<engine::Image> sliderImage;
    engine::Ref<engine::Text> desText;
    // [0] for every language but Hindi, [1] for Hindi.
    std::array<std::string, 2> font = {"DejaVuSans", "Lohit-Devanagari"};

    // The open levels when the panel opened.
    int nowLevel = 0;

    void OnEnter() override;
    void ShowInfo();
    void ShowText();
    // The close button.
    void Exit();
    // The play button: the level-start panel of the highest open level.
    void Play();
};
