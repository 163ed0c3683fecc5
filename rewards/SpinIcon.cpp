/*
 * Keeps the lucky-spin event as a saved end time plus one flag per milestone, and draws the
 * countdown from them. No counter is ticked down: each redraw works out the time left from the
 * saved end. The state functions are static, so they need no icon.
 */
#include "rewards/SpinIcon.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/Utility.h"

int SpinIcon::GetSpinTime() {
    // Capped while still 64 bits wide, so a far-off end gives INT_MAX instead of a wrapped number.
    return static_cast<int>(std::min<std::int64_t>(Utility::GetLeftTime(kSpinEndKey), INT_MAX));
}

bool SpinIcon::GetSpinOpen(int level) {
    return engine::Preferences::Store().GetInt(SpinOpenKey(level)) == 1;
}

void SpinIcon::SetSpinOpen(int level, bool value) {
    engine::Preferences::Store().SetInt(SpinOpenKey(level), value ? 1 : 0);
}

void SpinIcon::SetSpinEndTime(int minutes) {
    const engine::LocalClock& clock = engine::DeviceInfo::Default().Clock();
    // Widened before multiplying: 40,000,000 minutes are 2.4 billion seconds, more than a 32-bit
    // int holds.
    const std::int64_t end =
        clock.NowTicks() + static_cast<std::int64_t>(minutes) * 60 * engine::LocalClock::TicksPerSecond;
    Utility::SaveTime(kSpinEndKey, engine::LocalClock::FromTicks(end));
}

std::string SpinIcon::SpinOpenKey(int level) {
    // Level 12 gives the key SpinOpen12.
    return kSpinOpenKey + std::to_string(level);
}

void SpinIcon::Start() {
    ShowIcon();
    InvokeRepeating("ShowIcon", 1, 1, [this] { ShowIcon(); });
}

void SpinIcon::ShowIcon() {
    const int left = GetSpinTime();
    // Just the visible part is switched, so the repeating call lives on and can bring the icon
    // back for a new event.
    if (engine::GameObject* s = slot) s->SetActive(left > 0);
    if (engine::Text* text = timer) text->SetText(Utility::GetWatchString(left));
}

void SpinIcon::ShowSpin() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UISpin);
}
