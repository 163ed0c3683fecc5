#pragma once
// The tutorial overlay of the board: it dims the board, lifts cards and display elements above the
// dimming, marks cards with pooled tip lights and a pointer, and shows the built-in explanations (blue
// cards, streak goal, streak bar, undo button) and the Hammer's targets. It only draws and gates taps;
// the stage tutorials that drive it are the board controller's.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Card;
namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

class TipManager : public engine::Component {
public:
    // Sorting of lifted cards and display elements; the dimming draws below "Tip".
    static constexpr const char* kTipLayer = "Tip";
    static constexpr const char* kCardLayer = "Card";
    static constexpr const char* kDefaultLayer = "Default";
    // The dimming's alpha while a highlight is up.
    static constexpr float kMaskAlpha = 0.5f;
    static constexpr float kShowFade = 0.5f;
    static constexpr float kExitFade = 0.25f;
    // The glow of a lit card pulses (or fades in once) over this long.
    static constexpr float kGlowFade = 0.5f;
    // The pointer fades in or out in 20 passes this far apart.
    static constexpr int kPointerPasses = 20;
    static constexpr float kPointerPassGap = 0.01f;
    // A recycled light waits out of sight here, turned like a card's back.
    static constexpr engine::Vector3 kParkedLightPos{0, 1000, 0};
    // Where the explanation arrow points from, relative to the element it explains.
    static constexpr engine::Vector3 kStreakArrowOffset{-0.3f, -1.7f, 0};
    static constexpr engine::Vector3 kUndoArrowOffset{0, 2.5f, 0};
    // Text rows of the explanations.
    static constexpr int kStreakTipRow = 203;
    static constexpr int kUndoTipRow = 200;
    // Goal slots of the goal display by index.
    static constexpr int kBlueSlot = 0;
    static constexpr int kComboSlot = 1;
    static constexpr int kGoldSlot = 2;
    // The light template's parts: child 0 the pointer, child 1 the inner glow.
    static constexpr int kPointerChild = 0;
    static constexpr int kGlowChild = 1;

    // The overlay of the board scene, set when it is created.
    static inline engine::Ref<TipManager> instance;

    // ---- Set in the scene ----
    // One tip light: an outer glow sprite of its own, child 0 a pointer (a sprite with a skeletal
    // animation), child 1 an inner glow sprite.
    engine::Ref<engine::GameObject> tipLightPrefab;
    // The full-screen dimming image.
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::GameObject> comboTip;
    // The tip panel of the undo tip and the streak-bar tip; while it is active the board takes no card
    // taps.
    engine::Ref<engine::GameObject> objUndo;
    engine::Ref<engine::GameObject> objGuideArrow;
    engine::Ref<engine::Text> textCommon;
    engine::Ref<engine::GameObject> buleTipGo1;
    engine::Ref<engine::GameObject> buleTipGo2;

    // ---- State ----
    // Lights of the current highlight.
    std::vector<engine::Ref<engine::GameObject>> tipLightList;
    // Every card lifted since the last ResetData; exits put all of them back on a layer.
    std::vector<engine::Ref<Card>> tipCards;
    bool isSaveAreaTip = false;
    bool isComboTip = false;
    bool isShowingStreakTip = false;
    bool isBlueTip = false;
    // Idle lights for reuse (the back is the top).
    std::vector<engine::Ref<engine::GameObject>> tipLightPool;
    // Lights on the Hammer's targets.
    std::vector<engine::Ref<engine::GameObject>> tool2TipLight;

    // ---- Highlights ----
    // Lifts and lights cards; pos[i] is where card i's light goes. Only the first card carries the
    // pointer and a glow that pulses without end.
    void ShowTip(const std::vector<Card*>& cards, const std::vector<engine::Vector3>& pos);
    // Ends the current highlight: fades the dimming out (isFade) or back to its highlight alpha, and
    // when that ends unlocks (canTouch) or locks every card and puts the lifted cards back.
    void ExitTip(bool canTouch, bool isFade);
    // Lifts the open card and lights the waste and the save slot.
    void ShowSaveAreaTip();
    // The streak-goal explanation; the arguments are not read.
    void ShowComboTip(const std::vector<Card*>& cards, const std::vector<engine::Vector3>& pos,
                      bool isCanHideComboTip);
    // Two pages on the blue-card and gold-card goals, turned and closed by taps.
    void ShowBlueTip();
    // Explains the streak bar; the next tap takes it down.
    void ShowStreakTip();
    // Points at the undo button; only HideUndoTip takes it down.
    void ShowUndoTip();
    void HideUndoTip();
    // Lights the Hammer's possible targets, and takes the lights down after the hit.
    void ShowTool2Tip(const std::vector<Card*>& cards);
    void EixtTool2Tip();
    // Clears the highlights when the board is left.
    void ResetData();

    // Enables or disables the tap collider of every card of the board. Colliders switched off here are
    // remembered until they are switched on again, so ResetData can give them back even after the board
    // has forgotten its cards.
    void SetCardColliders(bool enabled);
    // Draws a display element (its own canvas, made on first use) on the named layer with an order.
    static void SetCanvasSorting(engine::GameObject* element, const std::string& layer, int order);

    void Awake() override;
    void Update() override;

private:
    engine::GameObject* GetTipLight();
    void RecycleTipLight(engine::GameObject* light);
    void RecycleTipLights(std::vector<engine::Ref<engine::GameObject>>& lights);
    engine::Sequence TipsColor(engine::Ref<engine::SpriteRenderer> pointer);
    engine::Sequence TipsColorHide(engine::Ref<engine::SpriteRenderer> pointer);
    void ExitSaveAreaTip();
    void ExitComboTip();
    void ExitBlueTip();
    void HideStreakTip();

    // The dimming on, fading towards its highlight alpha.
    void ShowMask(bool imageOn);
    // Fades the dimming to alpha in the exit time, then runs done.
    void FadeMask(float alpha, std::function<void()> done);
    void LiftCard(Card* card, const std::string& layer);
    void SetTipCardsLayer(const std::string& layer);
    void SetGoalSlotCanvas(int slot, const std::string& layer, int order);
    static engine::GameObject* UndoButton();
    static engine::GameObject* StreakBar();
    // Places the explanation arrow at a world position with a turn about z, with the tip panel's text.
    void ShowGuide(engine::Vector3 at, float turn, int textRow);

    std::vector<engine::Ref<engine::BoxCollider>> lockedColliders;
};
