#pragma once
// A label whose 20 texts, one per language, are set in the layout instead of coming from the text
// table; it shows the current language's entry followed by a fixed suffix, always in the default font.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class Language : public engine::CloneableComponent<Language> {
public:
    Language() = default;
    Language(std::vector<std::string> textValue, std::string s)
        : textValue(std::move(textValue)), s(std::move(s)) {}

    // The text element of this object.
    engine::Ref<engine::Text> text;
    // One text per language, in the table's column order (entry 0 English, entry 19 Hungarian).
    std::vector<std::string> textValue;
    // Appended after the chosen text; may be empty.
    std::string s;

    // Shows the entry of the current language; a list too short for it leaves the label as it was.
    void ShowLanguage();

    // Shows the entry, then follows every language change while this object lives.
    void Awake() override;
};
