#include "foundation/ScoreAdd.h"

#include <string>

void ScoreAdd::StartAdding(engine::Text* text, int endValue) {
    if (!text) return;
    textScore = text;
    max = endValue;
    text->StartSequence(Adding());
}

engine::Sequence ScoreAdd::Adding() {
    // Each count keeps its own text and end, so a second count started meanwhile cannot write into it.
    const engine::Ref<engine::Text> text = textScore;
    const int end = max;
    // The steps are whole numbers, so the last one may fall short of the end; the end shows it itself.
    const int step = change_speed != 0 ? (end - min) / change_speed : 0;
    result = min;
    for (int i = 0; i < change_speed; ++i) {
        result += step;
        if (text) text->SetText(std::to_string(result));
        co_await engine::seconds(kStepTime);
    }
    if (text) text->SetText(std::to_string(end));
}
