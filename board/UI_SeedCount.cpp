/*
 * Resets the seed count and holds the doubling flag; Initialize leaves that flag alone, while
 * ResetData leaves the text alone.
 */
#include "board/UI_SeedCount.h"

void UI_SeedCount::SetVideoDouble(bool value) {
    videoDouble = value;
    OnVideoDouble.Raise();
}

void UI_SeedCount::Initialize() {
    seedCount = 0;
    earnedPoint = 0;
    if (seedCountText) seedCountText->SetText("0");
}

void UI_SeedCount::ResetData() {
    videoDouble = false;
    seedCount = 0;
}
