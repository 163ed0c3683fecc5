#pragma once
// How the desktop stand-in for the Android side answers (filled from the game's settings). The
// defaults are a phone without a store or adverts: no video, no offer wall, purchases refused,
// shares not completed.
#include <functional>

namespace engine {

struct DesktopAndroidBehaviour {
    bool videoAvailable = false;      // a video is reported ready, and an asked-for video is watched
    bool offerwallAvailable = false;  // the offer wall is reported ready, and opening it pays
    int offerwallCoins = 0;           // what a visit to the offer wall pays
    bool purchasesSucceed = false;    // a purchase is delivered instead of refused
    bool shareSucceeds = false;       // a share completes
    // The phone's exit dialog: asks the player and leaves the game on yes. Without one the request is
    // only logged.
    std::function<void()> exitDialog;
};

}  // namespace engine
