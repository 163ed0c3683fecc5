#pragma once
// The lucky-spin icon of the level screen. For now only its saved event state: which milestones have
// started their event and when the running event ends (device clock); the icon itself comes with the
// lucky-spin wheel.
#include <string>

class SpinIcon {
public:
    static constexpr const char* kSpinEndKey = "spin_end";
    static constexpr const char* kSpinOpenKey = "SpinOpen";  // + the milestone's open-level count

    // Whole seconds left of the running event by the device clock; 0 when none runs.
    static int GetSpinTime();
    // Whether the event of the milestone `level` (an open-level count) has been started.
    static bool GetSpinOpen(int level);
    static void SetSpinOpen(int level, bool value);
    // The running event ends `minutes` from the device clock's now; 0 ends it at once.
    static void SetSpinEndTime(int minutes);

private:
    static std::string SpinOpenKey(int level);
};
