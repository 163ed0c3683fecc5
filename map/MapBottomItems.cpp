/*
 * Drives the bottom tab bar from two inputs, the focused tab and the number of open levels. The
 * three tab handlers go through TapTab, which fires the animator trigger, moves the focus and
 * calls RefreshContent. The same redraw runs on enabling and on the events Awake subscribes to,
 * which stay connected until OnDestroy. A redraw sets the tab widths first and arranges the row
 * afterwards, because the positions depend on the final widths.
 */
#include "map/MapBottomItems.h"

#include <vector>

#include "economy/BottomAds.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"
#include "foundation/PanelType.h"

namespace {


void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

void SetUsable(const std::array<engine::Ref<engine::Button>, 2>& buttons, bool on) {
    for (const auto& button : buttons)
        if (button) button->SetInteractable(on);
}

}  // namespace

// The row is the tab being left and the column the one being entered: from 1 to 2 gives
// "map_to_farm". The diagonal is empty, as no view has to move.
std::string MapBottomItems::TriggerFor(int from, int to) {
    static const char* const kTriggers[kTabCount][kTabCount] = {
        {"", "flower_to_map", "flower_to_farm"},
        {"map_to_flower", "", "map_to_farm"},
        {"farm_to_flower", "farm_to_map", ""},
    };
    // SetCurrentFocus accepts any number, so both indices are checked before the table is read.
    if (from < 0 || from >= kTabCount || to < 0 || to >= kTabCount) return {};
    return kTriggers[from][to];
}

void MapBottomItems::Awake() {
    // A second subscription would overwrite the tokens, and the first one could then no longer be
    // removed.
    if (listening_) return;
    listening_ = true;
    openLevelToken_ =
        LevelDataManager::Instance().actionOpenLevelChanged.Add(this, [this] { RefreshContent(); });
    videoToken_ = SystemNotify::actionVideoStatusChanged.Add(this, [this] { RefreshContent(); });
}

void MapBottomItems::OnEnable() {
    // Each showing starts on the level screen's tab; the views themselves stay where they are.
    currentFocus = kMap;
    RefreshContent();
}

void MapBottomItems::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    LevelDataManager::Instance().actionOpenLevelChanged.Remove(openLevelToken_);
    SystemNotify::actionVideoStatusChanged.Remove(videoToken_);
}

void MapBottomItems::OnButtonFlowersTaped() {
    TapTab(kFlowers);
}

void MapBottomItems::OnButtonHomeTaped() {
    TapTab(kMap);
}

void MapBottomItems::OnButtonFarmTaped() {
    TapTab(kFarm);
}

void MapBottomItems::TapTab(int target) {
    PlayTap();
    if (currentFocus != target) {
        // Must be worked out while currentFocus still holds the old tab. Tapping the tab already
        // in focus skips the animation and only redraws.
        const std::string trigger = TriggerFor(currentFocus, target);
        if (animator && !trigger.empty()) animator->SetTrigger(trigger);
        if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    }
    currentFocus = target;
    RefreshContent();
}

void MapBottomItems::OnButtonSettingTaped() {
    PlayTap();
    // Set before the panel enters, so the settings already have their type when they open.
    PanelPause::type = SettingType::Level;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UISetting);
}

void MapBottomItems::OnButtonLeaderboardTaped() {
    PlayTap();
    SystemPorting::OpenRank();
}

void MapBottomItems::RefreshContent() {
    SetFitterEnabled(false);
    const int open = LevelDataManager::Instance().OpenLevelsCount();
    SetUsable(buttonFlowers, open >= kFlowerOpenLevel);
    SetUsable(buttonFarms, open >= kFarmOpenLevel);
    for (int i = 0; i < kTabCount; ++i) {
        const bool selected = i == currentFocus;
        engine::GameObject* on = objItemsSelected[static_cast<size_t>(i)].Get();
        engine::GameObject* off = objItemsNormal[static_cast<size_t>(i)].Get();
        if (on) on->SetActive(selected);
        if (off) off->SetActive(!selected);
        // Both looks hang under the same tab object, so either one is enough to find the tab whose
        // width changes.
        engine::GameObject* look = on ? on : off;
        engine::GameObject* tab = look ? look->parent() : nullptr;
        if (auto* rect = tab ? tab->GetComponent<engine::RectTransform>() : nullptr)
            rect->SetSizeDelta({selected ? kSelectedWidth : kNormalWidth, rect->sizeDelta().y});
    }
    // Turning the fitter back on is what arranges the row, once the three widths are final.
    SetFitterEnabled(true);
}

void MapBottomItems::SetFitterEnabled(bool on) {
    fitterEnabled_ = on;
    if (on) ArrangeTabs();
}

// Places the tabs around the row's middle. With the middle tab selected the total is 128 + 187 +
// 128 = 443, so the left edge starts at -221.5 and the centres fall at -157.5, 0 and 157.5.
void MapBottomItems::ArrangeTabs() {
    engine::GameObject* row = contentSizeFitter.Get();
    if (!row) return;
    std::vector<engine::RectTransform*> tabs;
    float total = 0;
    const engine::Transform& t = row->transform();
    for (int i = 0; i < t.childCount(); ++i) {
        engine::GameObject* child = t.GetChild(i)->gameObject();
        // Inactive children and those without a rect take no space, so the others close the gap.
        auto* rect = child->activeSelf() ? child->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        tabs.push_back(rect);
        total += rect->sizeDelta().x;
    }
    float left = -total / 2;
    for (engine::RectTransform* rect : tabs) {
        const float width = rect->sizeDelta().x;
        rect->SetAnchoredPosition({left + width / 2, rect->anchoredPosition().y});
        left += width;
    }
    if (auto* rowRect = row->GetComponent<engine::RectTransform>())
        rowRect->SetSizeDelta({total, rowRect->sizeDelta().y});
}
