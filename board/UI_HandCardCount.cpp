/*
 * Writes the stock count it is given into its text, when one is set.
 */
#include "board/UI_HandCardCount.h"

#include <string>

void UI_HandCardCount::ShowHandCount(int count) {
    if (handCount) handCount->SetText(std::to_string(count));
}

void UI_HandCardCount::ResetData() {
    if (handCount) handCount->SetText("0");
}
