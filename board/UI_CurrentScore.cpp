/*
 * Writes the score it is given into the text, padded with zeros: -42 reads "-00042".
 */
#include "board/UI_CurrentScore.h"

#include <cstdlib>

std::string UI_CurrentScore::FiveDigits(int score) {
    // Widened first, since the magnitude of the lowest int does not fit an int.
    const long long magnitude = std::llabs(static_cast<long long>(score));
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return score < 0 ? "-" + digits : digits;
}

void UI_CurrentScore::Initialize() {
    ChangeScore(0);
}

void UI_CurrentScore::ChangeScore(int score) {
    if (textScore) textScore->SetText(FiveDigits(score));
}

void UI_CurrentScore::ResetData() {
    ChangeScore(0);
}
