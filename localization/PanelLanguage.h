#pragma once
// The language picker, a panel of the stack framework opened from the settings panel: it marks the
// current language, lets the player move the mark, and on confirmation saves the choice under "Language"
// and raises the two language-changed events so every bound text and layout follows at once.
#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"

class PanelLanguage : public PanelBase {
public:
    // The saved name of each language button; the table's column order except that "Indian" comes
    // before "Chinese".
    static constexpr std::array<std::string_view, 20> kButtonLanguages = {
        "English", "Spanish", "Portuguese", "Arabic",  "French",  "Japanese",   "German",
        "Korean",  "Indian",  "Chinese",    "Russian", "Italian", "Indonesian", "Turkish",
        "Dutch",   "Swedish", "Romanian",   "Polish",  "Greek",   "Hungarian"};

    // One check mark per language button, in button order; set in the layout.
    std::vector<engine::Ref<engine::GameObject>> mark;
    // The selected button, the one a confirmation saves.
    int languageIndex = 0;

    // The button of the current language (the one whose column MultiLanguage::GetLangageId gives).
    static int CurrentButton();
    // The picker's layout under the panel kind's name, "Language". Safe to call more than once.
    static void RegisterLayout();

    // Marks the current language, then opens as every stack panel does.
    void OnEnter() override;
    // Marks the current language and raises MultiLanguage::languageChangeAction.
    void ShowLanguage();

    // Button handlers: a language button selects without saving, the confirm button saves and closes,
    // the close button closes without saving.
    void Change(int x);
    void Done();
    void Exit();

private:
    void ShowMark(int button);
};
