/*
 * Builds the language picker and carries a choice from tap to saved preference. RegisterLayout
 * hands BuildPicker to the scene, which lays out the buttons and their marks so that one index
 * serves a button, its entry in kButtonLanguages and its mark. Until it is confirmed, a choice
 * lives only in languageIndex. Done stores the matching name and then calls ShowLanguage, which
 * works the index out again from the current language and tells the listeners.
 */
#include "localization/PanelLanguage.h"

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/layouts/LayoutKit.h"
#include "localization/Language.h"
#include "localization/LanguageNew.h"
#include "localization/MultiLanguage.h"

namespace {
// Each language's name in its own language and script, in button order.
constexpr std::array<std::string_view, 20> kNativeNames = {
    "English", "Español", "Português", "العربية",  "Français",         "日本語", "Deutsch",    "한국어",
    "हिन्दी",   "中文",    "Русский",   "Italiano", "Bahasa Indonesia", "Türkçe", "Nederlands", "Svenska",
    "Română",  "Polski",  "Ελληνικά",  "Magyar"};
// The picker's title, per language in the table's column order.
const std::vector<std::string> kTitles = {
    "Language", "Idioma", "Idioma", "اللغة", "Langue", "言語",  "Sprache", "언어",  "語言",   "भाषा",
    "Язык",     "Lingua", "Bahasa", "Dil",   "Taal",   "Språk", "Limbă",   "Język", "Γλώσσα", "Nyelv"};
// The confirm button shows the table's "Ok".
constexpr int kConfirmRow = 83;
constexpr engine::Color kInk = LayoutKit::kInk;

engine::GameObject* BuildPicker(engine::Scene& scene, engine::GameObject* parent) {
    using engine::GameObject;
    GameObject* root = LayoutKit::FullScreen(scene, parent, std::string(PanelTypeName(PanelType::Language)));
    LayoutKit::AddMask(root);
    auto* p = root->AddComponent<PanelLanguage>();

    GameObject* body = LayoutKit::Node(scene, root, "Panel", {620, 1000});
    LayoutKit::AddImage(body, "LanguagePanelBg");
    LayoutKit::AddAnimator(body, LayoutKit::kStackPanelController);
    engine::Text* title = LayoutKit::Label(scene, body, "Title", "", 44, {440, 70}, {0, 445}, kInk);
    title->gameObject()->AddComponent<Language>(kTitles, "");

    // Even indices go to the left column and odd ones to the right, a new row starting after each
    // pair: button 5 sits at x 140, y 360 - 78 x 2 = 204, and the last row, buttons 18 and 19, at
    // y -342.
    for (size_t i = 0; i < kNativeNames.size(); ++i) {
        const int button = static_cast<int>(i);
        const float x = i % 2 == 0 ? -140.0f : 140.0f;
        const float y = 360.0f - 78.0f * static_cast<float>(i / 2);
        engine::Button* b =
            LayoutKit::MakeButton(scene, body, "Language" + std::to_string(i), std::string(kNativeNames[i]),
                                  {260, 68}, {x, y}, p, [p, button] { p->Change(button); });
        GameObject* check = LayoutKit::Node(scene, b->gameObject(), "Mark", {44, 44}, {100, 0});
        LayoutKit::AddImage(check, "LanguageMark");
        check->SetActive(false);
        // Marks are appended in loop order, and ShowMark relies on that to use a button index
        // directly.
        p->mark.emplace_back(check);
    }

    engine::Button* confirm =
        LayoutKit::MakeButton(scene, body, "DoneButton", "", {240, 90}, {0, -440}, p, [p] { p->Done(); });
    engine::Text* confirmLabel = LayoutKit::Label(scene, confirm->gameObject(), "Label", "", 34, {240, 90});
    confirmLabel->gameObject()->AddComponent<MultiLanguage>(kConfirmRow);
    LayoutKit::MakeButton(scene, body, "CloseButton", "", {90, 90}, {270, 455}, p, [p] { p->Exit(); });
    return root;
}
}  // namespace

// Goes through the name because table columns and buttons are ordered differently: Chinese is
// column 9 but button 9 counted from 0, and Indian is column 10 but button 8. Columns count from
// 1, so the id must be at least 1. A name without a button selects button 0, English.
int PanelLanguage::CurrentButton() {
    const int column = MultiLanguage::GetLangageId();
    const std::string_view name = MultiLanguage::kLanguageNames[static_cast<size_t>(column - 1)];
    for (size_t i = 0; i < kButtonLanguages.size(); ++i)
        if (kButtonLanguages[i] == name) return static_cast<int>(i);
    return 0;
}

void PanelLanguage::RegisterLayout() {
    engine::Scene::RegisterLayout(std::string(PanelTypeName(PanelType::Language)), BuildPicker);
}

void PanelLanguage::OnEnter() {
    ShowLanguage();
    PanelBase::OnEnter();
}

// Overwrites languageIndex, so a selection that was not confirmed is dropped the next time the
// panel opens.
void PanelLanguage::ShowLanguage() {
    languageIndex = CurrentButton();
    ShowMark(languageIndex);
    MultiLanguage::languageChangeAction.Raise();
}

void PanelLanguage::Change(int x) {
    if (AudioManager* audio = AudioManager::instance) audio->PlaySound(SoundName::button_taped);
    languageIndex = x;
    ShowMark(x);
}

void PanelLanguage::Done() {
    Exit();
    // An index outside the table is saved as English instead of being used to read past its end.
    const bool known = languageIndex >= 0 && languageIndex < static_cast<int>(kButtonLanguages.size());
    const std::string_view name = known ? kButtonLanguages[static_cast<size_t>(languageIndex)] : "English";
    // The name is taken and stored before ShowLanguage, which replaces languageIndex and notifies
    // the listeners of the change.
    engine::Preferences::Store().SetString(MultiLanguage::kLanguageKey, name);
    ShowLanguage();
    if (LanguageNew::languageChangeAction.Count() > 0) LanguageNew::languageChangeAction.Raise();
}

void PanelLanguage::Exit() {
    if (PanelManager* manager = PanelManager::instance) manager->ExitPanel();
}

// Clears the marks first, so at most one stays on; an index outside the list leaves none showing.
void PanelLanguage::ShowMark(int button) {
    for (auto& m : mark)
        if (engine::GameObject* go = m) go->SetActive(false);
    if (button >= 0 && static_cast<size_t>(button) < mark.size())
        if (engine::GameObject* go = mark[static_cast<size_t>(button)]) go->SetActive(true);
}
