#pragma once
// The in-level booster bar: the seven booster slots with their counts, locks and free-use marks; a tap
// uses the booster or offers to buy it, and at level start the bar offers the next board booster that
// has become available.
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_ToolInPlay : public engine::Component {
public:
    static constexpr int kToolCount = 7;
    // Saved per booster: 0 (or unset) while a use leaves its count as it is, 1 once the free use ended.
    static constexpr const char* kUnlimitedKey = "booster_is_unlimited";
    // Saved lifetime count of boosters used.
    static constexpr const char* kToolUseCountKey = "ToolUseCount";
    // Slot scales while pressed and at rest: the four large slots and the three small ones.
    static constexpr float kLargePressed = 1.1f;
    static constexpr float kLargeRest = 1.0f;
    static constexpr float kSmallPressed = 0.7f;
    static constexpr float kSmallRest = 0.6f;
    static constexpr float kPressTime = 0.15f;
    // The booster picture of a locked booster.
    static constexpr float kLockedAlpha = 0.5f;
    // Where the slot's canvas draws while the pointer shows at it, and at rest.
    static constexpr const char* kPointerLayer = "BonusTip";
    static constexpr const char* kRestLayer = "Default";

    template <class T>
    using PerTool = std::array<engine::Ref<T>, kToolCount>;

    // All indexed by booster index (the BoosterType order), not by the slot's place on screen.
    // The slot backgrounds; a slot's own canvas carries the sorting layer the pointer uses.
    PerTool<engine::Image> toolSlot;
    // The booster pictures; their positions are also where the Joker and Fireworks effects start.
    PerTool<engine::GameObject> toolImage;
    // Lock pictures (a slot may have none).
    PerTool<engine::GameObject> objLocks;
    PerTool<engine::GameObject> toolCountSlot;
    PerTool<engine::Text> toolCount;
    // The mark that none is left and a tap offers to buy.
    PerTool<engine::GameObject> objNoBoosters;
    // The free-use mark and its picture; a slot without objUnlimiteds never shows free use.
    PerTool<engine::GameObject> objUnlimiteds;
    PerTool<engine::GameObject> objUnlimitedImages;
    // Set in the scene, not read.
    PerTool<engine::GameObject> toolAdd;
    // The pointer at a slot, shown after the Hammer was taken from the unlock panel.
    engine::Ref<engine::GameObject> tipArrow;

    // Level start: listens to the booster counts (once for the life of the bar), draws every slot and
    // hides the pointer.
    void Initialize();
    void ShowTool();
    void ShowToolCount(int index);
    // A slot's tap.
    void UseTool(int index);
    // Whether booster uiIndex is in free use: a use does not lower its count.
    static bool IsUnlimited(int uiIndex);
    // Ends the free use of booster uiIndex.
    static void Setlimited(int uiIndex);
    void ShowArrow(bool show, int index);
    // Level-start offer of the Joker, the Hammer or the Fireworks once the level reaches its unlock level.
    static void UnLockTool();
    // Press and release feedback of a slot.
    void DoScaleDwon(int index);
    void DoScaleUp(int index);
    void ResetData() {}

    // A slot's picture of booster index is among the large ones (Joker, Hammer, Add5Cards, Fireworks).
    static bool IsLargeSlot(int index);

    void OnEnable() override;
    void OnDisable() override;

private:
    static bool IsToolIndex(int index) { return index >= 0 && index < kToolCount; }
    static std::string UnlimitedKey(int index) { return kUnlimitedKey + std::to_string(index); }

    bool listensToToolChange = false;
    engine::Subscription unlockSubscription;
};
