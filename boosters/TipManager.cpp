/*
 * Runs the tutorial highlights over the board with a dimming mask, pooled lights, explanation
 * objects, and cards and interface parts lifted by layer name. A Show method lifts its parts and
 * brings the mask up; the matching exit puts them back and leaves the steps that must wait to the
 * end of the mask's fade. Lights travel between tipLightPool and the lists of lights in use, while
 * tipCards and lockedColliders remember what was lifted and locked. Flags tell Update and ExitTip
 * which explanation is up, and ResetData takes everything down between levels.
 */
#include "boosters/TipManager.h"

#include <algorithm>

#include "board/Card.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_CardTarget.h"
#include "boosters/ComboBonus.h"
#include "boosters/UI_UnDoButton.h"
#include "engine/camera/BoxCollider.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "localization/MultiLanguage.h"

using engine::GameObject;
using engine::Ref;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

constexpr const char* Tag = "TipManager";

engine::Color WhiteAlpha(float alpha) {
    return engine::Color::White().WithAlpha(alpha);
}

// Gives null for a missing light or one with too few children, so callers can chain
// SpriteOf(Child(...)) and check once at the end.
GameObject* Child(GameObject* light, int index) {
    if (!light || light->transform().childCount() <= index) return nullptr;
    return light->transform().GetChild(index)->gameObject();
}

SpriteRenderer* SpriteOf(GameObject* object) {
    return object ? object->GetComponent<SpriteRenderer>() : nullptr;
}

// The glow of a light fades in from nothing, linearly, once (loops 1) or pulsing for ever (-1).
void FadeInGlow(SpriteRenderer* glow, int loops) {
    if (!glow) return;
    // RecycleTipLight stops only the tween on the light's own sprite, so the glow of a reused
    // light may still be pulsing; two tweens would fight over its alpha.
    engine::Tweens::Kill(glow);
    glow->SetColor(WhiteAlpha(0));
    engine::Tweens::Fade(*glow, 1, TipManager::kGlowFade)
        .SetEase(engine::Ease::Linear)
        .SetLoops(loops, engine::LoopType::Yoyo);
}

GameManager* Board() {
    return GameManager::instance.Get();
}

}  // namespace

void TipManager::Awake() {
    instance = this;
}

// ---- Lights ----

GameObject* TipManager::GetTipLight() {
    GameObject* light = nullptr;
    // A pooled light may have been destroyed since it was put back. Such empty entries are dropped
    // until a live light turns up or the pool runs out.
    while (!light && !tipLightPool.empty()) {
        light = tipLightPool.back().Get();
        tipLightPool.pop_back();
    }
    if (!light) {
        GameObject* prefab = tipLightPrefab.Get();
        if (!prefab) {
            engine::Log::Warning(Tag, "no tip light template in the scene; the highlight shows no light");
            return nullptr;
        }
        light = scene().Instantiate(*prefab, gameObject());
    }
    // Sprites begin each use without a local turn, whatever the last use left on them.
    for (SpriteRenderer* sprite : light->GetComponentsInChildren<SpriteRenderer>(true))
        sprite->transform().SetLocalRotation(engine::Quaternion::Identity());
    // The caller still has to scale, place and activate the light and add it to a list of lights
    // in use, or no exit will bring it back to the pool.
    return light;
}

// Hand over each light once per use: a second call would put it in the pool twice, and two cards
// could then be given the same light.
void TipManager::RecycleTipLight(GameObject* light) {
    if (!light) return;
    SpriteRenderer* own = SpriteOf(light);
    // Stopped before the colour is cleared below, or the tween's next step would raise the alpha
    // again.
    if (own) engine::Tweens::Kill(own);
    light->SetActive(false);
    light->transform().SetPosition(kParkedLightPos);
    light->transform().SetEulerAngles({0, -180, 0});
    if (own) own->SetColor(WhiteAlpha(0));
    tipLightPool.emplace_back(light);
}

// Entries whose light has been destroyed are skipped by the null check in RecycleTipLight.
// Clearing the list keeps a light from being both pooled and in use.
void TipManager::RecycleTipLights(std::vector<Ref<GameObject>>& lights) {
    for (Ref<GameObject>& light : lights) RecycleTipLight(light.Get());
    lights.clear();
}

// Raises the pointer's alpha step by step with a wait after each. The pointer is checked again on
// each pass because it can be destroyed or hidden during a wait. The last step stays just under
// full: ten passes, for example, would end at 0.9.
engine::Sequence TipManager::TipsColor(Ref<SpriteRenderer> pointer) {
    for (int i = 0; i < kPointerPasses; ++i) {
        if (pointer && pointer->gameObject()->activeSelf())
            pointer->SetColor(WhiteAlpha(static_cast<float>(i) / kPointerPasses));
        co_await engine::seconds(kPointerPassGap);
    }
}

// The reverse of TipsColor: the alpha starts at 1 and falls, and after the last wait the pointer
// object is switched off.
engine::Sequence TipManager::TipsColorHide(Ref<SpriteRenderer> pointer) {
    for (int i = 0; i < kPointerPasses; ++i) {
        if (pointer && pointer->gameObject()->activeSelf())
            pointer->SetColor(WhiteAlpha(1 - static_cast<float>(i) / kPointerPasses));
        co_await engine::seconds(kPointerPassGap);
    }
    if (pointer) pointer->gameObject()->SetActive(false);
}

// ---- Shared steps ----

void TipManager::ShowMask(bool imageOn) {
    engine::Image* image = mask.Get();
    if (!image) return;
    // Set in both directions, so a highlight without dimming also turns off an image left drawn by
    // the one before.
    image->SetEnabled(imageOn);
    // The fade starts from the alpha the mask has now, so a tip that follows a dimmed one does not
    // begin from clear again.
    engine::Tweens::Fade(*image, kMaskAlpha, kShowFade);
    image->gameObject()->SetActive(true);
}

// Callers put unlocking and clean-up into done, so it has to run without a mask too: then it is
// called at once, otherwise when the fade ends. An empty done is allowed.
void TipManager::FadeMask(float alpha, std::function<void()> done) {
    engine::Image* image = mask.Get();
    if (!image) {
        if (done) done();
        return;
    }
    engine::Tween fade = engine::Tweens::Fade(*image, alpha, kExitFade);
    if (done) fade.OnComplete(std::move(done));
}

// Cards take their layer through SetName: kTipLayer lifts them and kCardLayer puts them back.
void TipManager::LiftCard(Card* card, const std::string& layer) {
    if (card) card->SetName(layer);
}

// The list is kept, so a later exit or ResetData can still lower the same cards.
void TipManager::SetTipCardsLayer(const std::string& layer) {
    for (Ref<Card>& card : tipCards) LiftCard(card.Get(), layer);
}

// Locking remembers the board's colliders, and unlocking switches on both the remembered ones and
// those on the board now. A card that has left the board's list in between is therefore still
// unlocked.
void TipManager::SetCardColliders(bool enabled) {
    GameManager* board = Board();
    // Done before the board check, so remembered colliders are given back even when the board is
    // gone.
    if (enabled) {
        for (Ref<engine::BoxCollider>& collider : lockedColliders)
            if (collider) collider->SetEnabled(true);
        lockedColliders.clear();
    }
    if (!board) return;
    for (Ref<engine::BoxCollider>& collider : board->allCardList)
        if (collider) collider->SetEnabled(enabled);
    // The board's list only grows within a level, so it covers every collider locked before.
    if (!enabled) lockedColliders = board->allCardList;
}

void TipManager::SetCanvasSorting(GameObject* element, const std::string& layer, int order) {
    if (!element) return;
    engine::Canvas* canvas = element->GetComponent<engine::Canvas>();
    // The canvas is added on first use and stays on the element afterwards; ResetData looks for it
    // before it resets an element's sorting.
    if (!canvas) canvas = element->AddComponent<engine::Canvas>();
    // A nested canvas keeps to its parent's sorting unless it overrides it.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
    canvas->SetSortingOrder(order);
}

// The slot number is not range-checked; callers pass the slot constants such as kBlueSlot.
void TipManager::SetGoalSlotCanvas(int slot, const std::string& layer, int order) {
    GameUIManager* ui = GameUIManager::Instance();
    UI_CardTarget* goals = ui ? ui->cardTarget.Get() : nullptr;
    if (!goals) return;
    SetCanvasSorting(goals->slot[static_cast<size_t>(slot)].Get(), layer, order);
}

GameObject* TipManager::StreakBar() {
    // Null is an accepted answer: SetCanvasSorting ignores it, and ShowStreakTip then measures the
    // arrow's offset from the origin.
    ComboBonus* bar = ComboBonus::Instance();
    return bar ? bar->gameObject() : nullptr;
}

GameObject* TipManager::UndoButton() {
    UI_UnDoButton* button = UI_UnDoButton::Instance();
    return button ? button->gameObject() : nullptr;
}

// Shared by the streak and undo tips, so objUndo is shown for both and both hides must switch it
// off. The position is in world space, and the turn is in degrees about the z axis.
void TipManager::ShowGuide(Vector3 at, float turn, int textRow) {
    if (objUndo) objUndo->SetActive(true);
    if (GameObject* arrow = objGuideArrow.Get()) {
        arrow->SetActive(true);
        arrow->transform().SetPosition(at);
        arrow->transform().SetLocalEulerAngles({0, 0, turn});
    }
    if (textCommon) textCommon->SetText(MultiLanguage::GetLanguageStringById(textRow));
}

// ---- Stage tutorial highlights ----

void TipManager::ShowTip(const std::vector<Card*>& cards, const std::vector<Vector3>& pos) {
    // Lifting is a pass of its own, so a card is raised even when no light can be had for it.
    for (Card* card : cards) {
        if (!card) continue;
        tipCards.emplace_back(card);
        LiftCard(card, kTipLayer);
    }
    // The stage tutorials do not dim the board, yet the dimming object stands (and fades) as for the
    // other tips, so the exits treat every highlight alike.
    ShowMask(false);

    for (size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i];
        if (!card) continue;
        // Switches on just the highlighted cards; colliders locked earlier by
        // SetCardColliders(false) stay locked on the rest.
        if (engine::BoxCollider* collider = card->collider()) collider->SetEnabled(true);
        GameObject* light = GetTipLight();
        if (!light) continue;
        // Card 0 alone gets the pointer and the endless pulse; the glow of the others comes up
        // once and stays. Null entries count too, so a null card 0 means no pointer at all.
        const bool first = i == 0;
        if (GameObject* pointer = Child(light, kPointerChild)) {
            // Set for the other lights as well, because a reused light may come with its pointer
            // still on.
            pointer->SetActive(first);
            if (first) {
                SpriteRenderer* sprite = SpriteOf(pointer);
                if (sprite) sprite->SetColor(WhiteAlpha(0));
                StartSequence(TipsColor(sprite));
            }
        }
        // The card's overall scale is copied because the light does not hang under the card and
        // would not pick up the scaling of the card's parents.
        light->transform().SetLocalScale(card->transform().lossyScale());
        light->SetActive(true);
        // The positions may be fewer than the cards: with three cards and two positions, the third
        // light goes to its card's own place.
        light->transform().SetPosition(i < pos.size() ? pos[i] : card->transform().position());
        tipLightList.emplace_back(light);
        FadeInGlow(SpriteOf(Child(light, kGlowChild)), first ? -1 : 1);
    }
}

void TipManager::ExitTip(bool canTouch, bool isFade) {
    // An explanation with an exit of its own takes over here, and both arguments are then ignored.
    // The save slot is asked first, so if both flags are up, one call closes that tip and leaves
    // the streak goal's for the next.
    if (isSaveAreaTip) {
        isSaveAreaTip = false;
        ExitSaveAreaTip();
        return;
    }
    if (isComboTip) {
        isComboTip = false;
        ExitComboTip();
        return;
    }
    Ref<TipManager> self = this;
    // Without isFade the mask stays up at kMaskAlpha for a highlight that follows. canTouch is
    // separate and decides whether the card colliders are on once the fade is over.
    FadeMask(isFade ? 0 : kMaskAlpha, [self, canTouch, isFade] {
        if (!self) return;
        if (engine::Image* image = self->mask.Get()) image->gameObject()->SetActive(!isFade);
        self->SetCardColliders(canTouch);
        self->SetTipCardsLayer(kCardLayer);
    });
    // The lights go at once, while the cards keep their lifted layer until the fade ends.
    RecycleTipLights(tipLightList);
}

// ---- Save slot ----

void TipManager::ShowSaveAreaTip() {
    isSaveAreaTip = true;
    GameManager* board = Board();
    // The back of usedCardList is the card lifted here, and its size serves for both lights.
    Card* card = board && !board->usedCardList.empty() ? board->usedCardList.back().Get() : nullptr;
    if (card) {
        tipCards.emplace_back(card);
        LiftCard(card, kTipLayer);
    }
    ShowMask(true);
    // With no card on the waste the mask and the flag are up but no light shows; the flag still
    // lets ExitTip close the tip.
    if (!card) return;
    if (engine::BoxCollider* collider = card->collider()) collider->SetEnabled(true);
    const Vector3 scale = card->transform().lossyScale();

    // The waste's light: its pointer fades away, its glow fades in once.
    if (GameObject* light = GetTipLight()) {
        StartSequence(TipsColorHide(SpriteOf(Child(light, kPointerChild))));
        light->transform().SetLocalScale(scale);
        light->SetActive(true);
        // The board cannot be null here, since the card was found through it.
        light->transform().SetPosition(board->usedPos);
        tipLightList.emplace_back(light);
        // This fade runs on the light's own sprite and not on the glow child, so RecycleTipLight
        // stops it and clears its colour.
        if (SpriteRenderer* own = SpriteOf(light))
            engine::Tweens::Fade(*own, 1, kGlowFade)
                .SetEase(engine::Ease::Linear)
                .SetLoops(1, engine::LoopType::Yoyo);
    }
    // The slot's light carries the pointer and pulses. A light last used on the waste had its pointer
    // faded away; it shows in full here.
    if (GameObject* light = GetTipLight()) {
        if (GameObject* pointer = Child(light, kPointerChild)) {
            pointer->SetActive(true);
            if (SpriteRenderer* sprite = SpriteOf(pointer)) sprite->SetColor(engine::Color::White());
        }
        light->transform().SetLocalScale(scale);
        light->SetActive(true);
        light->transform().SetPosition(board->savePos);
        tipLightList.emplace_back(light);
        if (SpriteRenderer* own = SpriteOf(light))
            engine::Tweens::Fade(*own, 1, kGlowFade)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void TipManager::ExitSaveAreaTip() {
    Ref<TipManager> self = this;
    // The lifted cards stay lifted, and no collider changes: the next step locks and lifts anew.
    FadeMask(kMaskAlpha, [self] {
        if (self) self->SetTipCardsLayer(kTipLayer);
    });
    RecycleTipLights(tipLightList);
}

// ---- Streak goal ----

void TipManager::ShowComboTip(const std::vector<Card*>& /*cards*/, const std::vector<Vector3>& /*pos*/,
                              bool /*isCanHideComboTip*/) {
    isComboTip = true;
    // The goal slot itself is the thing highlighted, so this tip takes no light and lifts no card.
    SetGoalSlotCanvas(kComboSlot, kTipLayer, 5);
    ShowMask(true);
    if (comboTip) comboTip->SetActive(true);
}

void TipManager::ExitComboTip() {
    if (comboTip) comboTip->SetActive(false);
    // Only the layer changes back; the order within it stays 5.
    SetGoalSlotCanvas(kComboSlot, kDefaultLayer, 5);
    Ref<TipManager> self = this;
    // The mask object stays active until the fade is over, as switching it off sooner would end
    // the dimming with a jump.
    FadeMask(0, [self] {
        if (!self) return;
        self->SetCardColliders(true);
        self->SetTipCardsLayer(kCardLayer);
        if (engine::Image* image = self->mask.Get()) image->gameObject()->SetActive(false);
    });
    RecycleTipLights(tipLightList);
}

// ---- Blue cards ----

void TipManager::ShowBlueTip() {
    // The first of two pages. It raises the blue slot, and the first call of ExitBlueTip turns to
    // the second page.
    isBlueTip = true;
    if (buleTipGo1) buleTipGo1->SetActive(true);
    SetGoalSlotCanvas(kBlueSlot, kTipLayer, 5);
    ShowMask(true);
}

void TipManager::ExitBlueTip() {
    // The first page still being up tells the two calls apart. The first call swaps the page and
    // the raised slot and keeps the flag and the dimming; the next one closes the tip.
    if (buleTipGo1 && buleTipGo1->activeSelf()) {
        buleTipGo1->SetActive(false);
        if (buleTipGo2) buleTipGo2->SetActive(true);
        SetGoalSlotCanvas(kBlueSlot, kDefaultLayer, 5);
        SetGoalSlotCanvas(kGoldSlot, kTipLayer, 5);
        return;
    }
    isBlueTip = false;
    if (buleTipGo2) buleTipGo2->SetActive(false);
    Ref<TipManager> self = this;
    FadeMask(0, [self] {
        if (!self) return;
        // Lowered at the end of the fade, so the gold slot stays above the dimming for as long as
        // there is any.
        self->SetGoalSlotCanvas(kGoldSlot, kDefaultLayer, 5);
        if (engine::Image* image = self->mask.Get()) image->gameObject()->SetActive(false);
    });
}

// ---- Streak bar ----

void TipManager::ShowStreakTip() {
    isShowingStreakTip = true;
    GameObject* bar = StreakBar();
    SetCanvasSorting(bar, kTipLayer, 1);
    // Touches are closed twice, by the board's flag and by the card colliders, and HideStreakTip
    // has to open both.
    if (GameManager* board = Board()) board->canTouch = false;
    SetCardColliders(false);
    ShowMask(true);
    const Vector3 at = bar ? bar->transform().position() : Vector3::Zero();
    ShowGuide(at + kStreakArrowOffset, 180, kStreakTipRow);
}

void TipManager::HideStreakTip() {
    if (objUndo) objUndo->SetActive(false);
    if (objGuideArrow) objGuideArrow->SetActive(false);
    // Cleared before the fade, so further taps during it do not start this exit again.
    isShowingStreakTip = false;
    SetCanvasSorting(StreakBar(), kDefaultLayer, 1);
    Ref<TipManager> self = this;
    // With a mask in place both locks open only when the fade ends, which keeps the tap that
    // closes the tip from also reaching a card.
    FadeMask(0, [self] {
        if (!self) return;
        self->SetCardColliders(true);
        self->SetTipCardsLayer(kCardLayer);
        if (GameManager* board = Board()) board->canTouch = true;
    });
    if (engine::Image* image = mask.Get()) image->gameObject()->SetActive(false);
}

// ---- Undo button ----

void TipManager::ShowUndoTip() {
    // No flag is raised, so Update does not close this tip on a tap; it stays until HideUndoTip is
    // called or the level is reset.
    GameObject* button = UndoButton();
    SetCanvasSorting(button, kTipLayer, 5);
    if (GameManager* board = Board()) board->canTouch = false;
    ShowMask(true);
    const Vector3 at = button ? button->transform().position() : Vector3::Zero();
    ShowGuide(at + kUndoArrowOffset, 0, kUndoTipRow);
}

void TipManager::HideUndoTip() {
    if (objGuideArrow) objGuideArrow->SetActive(false);
    // Back to order 0, not the 5 it was lifted with; ResetData uses the same resting order for
    // this button.
    SetCanvasSorting(UndoButton(), kDefaultLayer, 0);
    Ref<TipManager> self = this;
    FadeMask(0, [self] {
        if (!self) return;
        self->SetCardColliders(true);
        self->SetTipCardsLayer(kCardLayer);
        if (GameManager* board = Board()) board->canTouch = true;
        if (self->objUndo) self->objUndo->SetActive(false);
        if (engine::Image* image = self->mask.Get()) image->gameObject()->SetActive(false);
    });
}

// ---- Hammer targets ----

void TipManager::ShowTool2Tip(const std::vector<Card*>& cards) {
    for (Card* card : cards) {
        if (!card) continue;
        // The targets are equals: no pointer, and an endless pulse on each. Their lights go into
        // tool2TipLight, apart from the lights of ShowTip.
        GameObject* light = GetTipLight();
        if (!light) continue;
        SpriteRenderer* glow = SpriteOf(Child(light, kGlowChild));
        if (glow) glow->transform().SetLocalRotation(engine::Quaternion::Identity());
        if (GameObject* pointer = Child(light, kPointerChild)) pointer->SetActive(false);
        engine::Transform& from = card->transform();
        light->transform().SetLocalScale(from.lossyScale());
        light->SetActive(true);
        light->transform().SetPosition(from.position());
        // The rotation is copied too, unlike in ShowTip, so the light lies along a tilted card.
        light->transform().SetRotation(from.rotation());
        tool2TipLight.emplace_back(light);
        FadeInGlow(glow, -1);
    }
    for (Card* card : cards) {
        if (!card) continue;
        tipCards.emplace_back(card);
        LiftCard(card, kTipLayer);
    }
    ShowMask(true);
    for (Card* card : cards)
        if (card)
            if (engine::BoxCollider* collider = card->collider()) collider->SetEnabled(true);
}

void TipManager::EixtTool2Tip() {
    // The shared exit fades the mask, unlocks the colliders and lowers the cards, but it returns
    // only the lights in tipLightList, so the target lights are returned separately.
    ExitTip(true, true);
    RecycleTipLights(tool2TipLight);
}

// ---- Level reset ----

void TipManager::ResetData() {
    // A fade still running would end with its step (unlocking or locking taps) in the next level.
    if (engine::Image* image = mask.Get()) {
        engine::Tweens::Kill(image);
        // A killed fade leaves the alpha where it stopped. It is set to 0 with the colour kept, so
        // the next ShowMask starts from clear.
        image->SetColor({image->color().r, image->color().g, image->color().b, 0});
        image->gameObject()->SetActive(false);
    }
    // Every explanation left up goes down with its flag, or the next level starts with taps swallowed
    // by a tip nobody sees.
    isSaveAreaTip = isComboTip = isShowingStreakTip = isBlueTip = false;
    for (GameObject* shown :
         {comboTip.Get(), objUndo.Get(), objGuideArrow.Get(), buleTipGo1.Get(), buleTipGo2.Get()})
        if (shown) shown->SetActive(false);
    // Elements lifted above the dimming go back down, as their own exits would have put them.
    GameUIManager* ui = GameUIManager::Instance();
    UI_CardTarget* goals = ui ? ui->cardTarget.Get() : nullptr;
    const auto putBack = [](GameObject* element, int order) {
        // Without the canvas check, SetCanvasSorting would add a canvas to elements that were
        // never lifted. The orders passed in are the ones the exits use: 5 for goal slots, 1 for
        // the streak bar and 0 for the undo button.
        if (element && element->GetComponent<engine::Canvas>()) SetCanvasSorting(element, kDefaultLayer, order);
    };
    if (goals)
        for (int slot : {kBlueSlot, kComboSlot, kGoldSlot}) putBack(goals->slot[static_cast<size_t>(slot)].Get(), 5);
    putBack(StreakBar(), 1);
    putBack(UndoButton(), 0);
    RecycleTipLights(tool2TipLight);
    // The board has emptied its lists by now; the colliders this overlay locked are given back too, so
    // no card goes back to the pool untappable.
    SetCardColliders(true);
    for (Ref<Card>& card : tipCards)
        if (Card* lifted = card.Get()) lifted->SetName(kCardLayer);
    RecycleTipLights(tipLightList);
    // Emptied after the cards are lowered, because this list is the record of which ones were
    // lifted.
    tipCards.clear();
    if (engine::Image* image = mask.Get()) image->gameObject()->SetActive(false);
}

// ---- Taps on the explanations ----

void TipManager::Update() {
    const bool pressed = loop().input().GetMouseButtonDown(0);
    if (!pressed) return;
    // The checks are independent, so one press is passed to each of these tips whose flag is up.
    // The save slot and undo tips have no check here and end through calls from elsewhere.
    if (isComboTip) ExitComboTip();
    if (isBlueTip) ExitBlueTip();
    if (isShowingStreakTip) HideStreakTip();
}
