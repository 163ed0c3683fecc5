/*
 * Draws the booster slots from the counts, locks and free-use flags kept in DataManager and the
 * saved preferences, and turns a tap into a board action or a shop panel. Initialize subscribes to
 * count changes and draws everything; count and unlock events later run the same full redraw
 * through ShowTool. UseTool settles the count first and then hands the booster to the board.
 * ShowArrow borrows the dimming image of TipManager, so the pointer and the highlights there share
 * one mask.
 */
#include "boosters/UI_ToolInPlay.h"

#include "board/GameManager.h"
#include "boosters/BoosterType.h"
#include "boosters/PanelToolShop2.h"
#include "boosters/PanelToolUnLock.h"
#include "boosters/TipManager.h"
#include "economy/SystemPorting.h"
#include "engine/math/Color.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"

namespace {

// An unset reference is skipped, so a slot may lack any of its optional parts.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void UI_ToolInPlay::OnEnable() {
    // Held only while the bar is enabled, unlike the count listener. An unlock missed meanwhile
    // appears at the next ShowTool, which reads every lock state afresh.
    unlockSubscription = DataManager::actionToolUnlock.Subscribe([this] { ShowTool(); });
}

void UI_ToolInPlay::OnDisable() {
    unlockSubscription.Reset();
}

void UI_ToolInPlay::Initialize() {
    // Every level start comes through here; the bar listens to the counts once for its whole life.
    if (!listensToToolChange) {
        DataManager::OnToolChange.Add(this, [this] { ShowTool(); });
        listensToToolChange = true;
    }
    ShowTool();
    SetShown(tipArrow, false);
}

void UI_ToolInPlay::ShowTool() {
    for (int i = 0; i < kToolCount; ++i) {
        if (engine::GameObject* picture = toolImage[static_cast<size_t>(i)].Get())
            if (auto* image = picture->GetComponent<engine::Image>())
                image->SetColor(
                    engine::Color::White().WithAlpha(DataManager::IsToolLocked(i) ? kLockedAlpha : 1));
        ShowToolCount(i);
    }
}

void UI_ToolInPlay::ShowToolCount(int index) {
    if (!IsToolIndex(index)) return;
    const auto i = static_cast<size_t>(index);
    const int count = DataManager::GetToolCount(index);
    engine::Text* countText = toolCount[i].Get();

    SetShown(toolCountSlot[i], true);
    // A count of 0 leaves the old number in the text; the slot around it is hidden further down.
    if (count >= 1 && countText) countText->SetText(std::to_string(count));

    // The lock outranks count and free use: a locked booster with 3 held shows its lock and no
    // number.
    if (DataManager::IsToolLocked(index)) {
        SetShown(objLocks[i], true);
        SetShown(toolCountSlot[i], false);
        SetShown(objNoBoosters[i], false);
        SetShown(objUnlimiteds[i], false);
        SetShown(objUnlimitedImages[i], false);
        return;
    }

    SetShown(objLocks[i], false);
    SetShown(toolCountSlot[i], count != 0);
    // With 3 held in free use, the "3" written above is blanked again while its slot stays shown.
    // Once free use ends, the next redraw brings the number back.
    if (objUnlimiteds[i] && IsUnlimited(index)) {
        SetShown(objNoBoosters[i], false);
        if (countText) countText->SetText("");
        SetShown(objUnlimiteds[i], true);
        SetShown(objUnlimitedImages[i], true);
    } else {
        SetShown(objUnlimiteds[i], false);
        SetShown(objUnlimitedImages[i], false);
        SetShown(objNoBoosters[i], count <= 0);
    }
    if (countText) countText->transform().SetLocalScale({1, 1, 1});
}

void UI_ToolInPlay::UseTool(int index) {
    // Runs before the checks below, so even a tap that is then refused removes the pointer and
    // gives the board its touches back.
    if (tipArrow && tipArrow->activeSelf()) {
        // The pointer only ever shows at the Hammer's slot.
        ShowArrow(false, static_cast<int>(BoosterType::Hammer));
        if (GameManager* board = GameManager::instance) board->canTouch = true;
    }
    GameManager* board = GameManager::instance;
    // The range check must stay ahead of the lock lookup, which would otherwise get an index
    // outside the booster arrays.
    if (!board || board->isGameOver || !IsToolIndex(index) || DataManager::IsToolLocked(index)) return;

    if (DataManager::GetToolCount(index) < 1) {
        Play(SoundName::button_taped);
        // Set before the panel is entered, so that the shop has its booster when it opens.
        PanelToolShop2::toolIndex = index;
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::ToolShop2);
        return;
    }

    Play(SoundName::UseTool);
    // A booster in free use still needs one held, and keeps it.
    if (!(objUnlimiteds[static_cast<size_t>(index)] && IsUnlimited(index)))
        DataManager::ChangeToolCount(index, -1);
    board->UseTool(index);
    engine::KeyValueStore& store = engine::Preferences::Store();
    // Free uses are counted too, although they leave the booster count alone.
    store.SetInt(kToolUseCountKey, store.GetInt(kToolUseCountKey, 0) + 1);
    SystemPorting::OnUse(SystemPorting::ToolItem(index), 1);
}

bool UI_ToolInPlay::IsUnlimited(int uiIndex) {
    // A missing key reads as 0, so every booster starts in free use until Setlimited stores 1.
    // Booster 1, for example, uses the key "booster_is_unlimited1".
    return engine::Preferences::Store().GetInt(UnlimitedKey(uiIndex), 0) == 0;
}

void UI_ToolInPlay::Setlimited(int uiIndex) {
    engine::Preferences::Store().SetInt(UnlimitedKey(uiIndex), 1);
}

void UI_ToolInPlay::ShowArrow(bool show, int index) {
    // The overlay's dimming goes with the pointer; the slot is drawn above it.
    if (TipManager* overlay = TipManager::instance)
        if (engine::Image* mask = overlay->mask) {
            // A fade still running from the last highlight must not undo this.
            engine::Tweens::Kill(mask);
            // Switched on at full highlight alpha directly, because a killed fade can leave the
            // image partly transparent.
            if (show) {
                mask->SetEnabled(true);
                mask->SetColor(mask->color().WithAlpha(TipManager::kMaskAlpha));
            }
            mask->gameObject()->SetActive(show);
        }
    if (!IsToolIndex(index)) return;
    const auto i = static_cast<size_t>(index);
    if (engine::Image* slot = toolSlot[i].Get())
        if (auto* canvas = slot->GetComponent<engine::Canvas>())
            canvas->SetSortingLayerName(show ? kPointerLayer : kRestLayer);
    if (engine::GameObject* arrow = tipArrow.Get()) {
        // One arrow serves all slots, so it is moved under the requested slot before it becomes
        // visible.
        if (engine::Image* slot = toolSlot[i].Get()) arrow->transform().SetParent(&slot->transform(), false);
        arrow->SetActive(show);
    }
}

void UI_ToolInPlay::UnLockTool() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    auto reached = [level](BoosterType type) {
        const int i = static_cast<int>(type);
        return level >= DataManager::toolUnlockLevel[i] && DataManager::IsToolLocked(i);
    };
    BoosterType offer;
    // At most one offer per call, in the order Joker, Hammer, Fireworks. If the level has reached
    // all three and only the Joker is unlocked, the Hammer is offered.
    if (reached(BoosterType::Joker)) {
        offer = BoosterType::Joker;
    } else if (reached(BoosterType::Hammer)) {
        PanelToolUnLock::showTip = true;
        offer = BoosterType::Hammer;
    } else if (reached(BoosterType::Fireworks)) {
        offer = BoosterType::Fireworks;
    } else {
        return;
    }
    PanelToolUnLock::toolIndex = static_cast<int>(offer);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::ToolUnLock);
}

bool UI_ToolInPlay::IsLargeSlot(int index) {
    // Indexes 3, 4 and 5 are the small slots.
    return index == 0 || index == 1 || index == 2 || index == 6;
}

void UI_ToolInPlay::DoScaleDwon(int index) {
    if (!IsToolIndex(index)) return;
    // A press enlarges the slot: a large one goes from 1.0 to 1.1, a small one from 0.6 to 0.7.
    // DoScaleUp must use the same size test, or a small slot would settle at 1.0.
    if (engine::Image* slot = toolSlot[static_cast<size_t>(index)].Get())
        engine::Tweens::Scale(slot->transform(), IsLargeSlot(index) ? kLargePressed : kSmallPressed,
                              kPressTime);
}

void UI_ToolInPlay::DoScaleUp(int index) {
    if (!IsToolIndex(index)) return;
    if (engine::Image* slot = toolSlot[static_cast<size_t>(index)].Get())
        engine::Tweens::Scale(slot->transform(), IsLargeSlot(index) ? kLargeRest : kSmallRest, kPressTime);
}
