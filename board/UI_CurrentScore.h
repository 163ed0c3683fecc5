#pragma once
// The level's running score on the in-level display, always at least five digits ("01250").
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class UI_CurrentScore : public engine::Component {
public:
    engine::Ref<engine::Text> textScore;

    void Initialize();
    void ChangeScore(int score);
    void ResetData();

    // Five digits at least, with leading zeros; a minus sign before them.
    static std::string FiveDigits(int score);
};
