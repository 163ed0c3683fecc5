/*
 * Shows one entry of the label's own list of texts, on waking and at each language change.
 */
#include "localization/Language.h"

#include "engine/core/Log.h"
#include "foundation/SceneMngr.h"
#include "localization/MultiLanguage.h"

void Language::ShowLanguage() {
    // Looked up here too, so a call made before Awake still finds the element.
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* label = text;
    if (!label) return;
    // GetLangageId counts from 1, so English (1) reads entry 0 and Hungarian (20) entry 19.
    const int k = MultiLanguage::GetLangageId() - 1;
    if (static_cast<size_t>(k) >= textValue.size()) {
        engine::Log::Error("Language",
                           gameObject()->name() + " has no text for language " + std::to_string(k));
        return;
    }
    if (SceneMngr* manager = SceneMngr::Instance()) label->SetFont(manager->fontDefalut);
    label->SetText(textValue[static_cast<size_t>(k)] + s);
}

void Language::Awake() {
    text = GetComponent<engine::Text>();
    ShowLanguage();
    // Kept for the object's whole life; an object destroyed earlier takes its handler with it.
    MultiLanguage::languageChangeAction.Add(this, [this] { ShowLanguage(); });
}
