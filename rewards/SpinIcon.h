#pragma once
// The lucky-spin icon of the level screen: shows the time left of the running event and opens the
// wheel while it runs. Also the saved event state: which milestones have started their event and when
// the running event ends (device clock).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class SpinIcon : public engine::Component {
public:
    static constexpr const char* kSpinEndKey = "spin_end";
    static constexpr const char* kSpinOpenKey = "SpinOpen";  // + the milestone's open-level count

    // Set in the layout: the countdown and the icon's visible part (with its button).
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::GameObject> slot;

    // Whole seconds left of the running event by the device clock; 0 when none runs.
    static int GetSpinTime();
    // Whether the event of the milestone `level` (an open-level count) has been started.
    static bool GetSpinOpen(int level);
    static void SetSpinOpen(int level, bool value);
    // The running event ends `minutes` from the device clock's now; 0 ends it at once.
    static void SetSpinEndTime(int minutes);

    // Redrawn once a second from the icon's creation, also while the level screen is hidden.
    void ShowIcon();
    // The icon's button.
    void ShowSpin();

    void Start() override;

private:
    static std::string SpinOpenKey(int level);
};
