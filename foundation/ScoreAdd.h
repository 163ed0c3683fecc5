#pragma once
// Counts a text up to a number in 51 even steps, 0.015 s apart, ending exactly on the number; the
// level-complete screen counts its score with it.
#include "engine/core/Sequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/BaseSingleton.h"

class ScoreAdd : public BaseSingleton<ScoreAdd> {
public:
    static constexpr float kStepTime = 0.015f;

    engine::Ref<engine::Text> textScore;
    int max = 0;
    int min = 0;
    int result = 0;
    int change_speed = 51;

    // The count runs on the text's own component, so it stops when the text's object is switched off.
    void StartAdding(engine::Text* text, int endValue);

private:
    engine::Sequence Adding();
};
