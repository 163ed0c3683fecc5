/*
 * Shows the banner that announces a level's goal and moves it in step with an animator clip. The
 * board's event picks the slot and fires the show trigger; from then on each update places the
 * banner by the clip's progress. The clip's finish event notifies the board and hides the bottom
 * bar. A press while the banner is out speeds up the clip, which brings that finish forward.
 */
#include "board/StartTip.h"

#include <algorithm>

#include "board/GameManager.h"
#include "economy/BottomAds.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "localization/MultiLanguage.h"

namespace {

constexpr const char* kHideState = "Hide";
constexpr const char* kShowState = "Show";
// Parts of the "Show" clip: the drop in ends here, the hold ends at kLeaveFrom.
constexpr float kArrived = 0.15f;
constexpr float kLeaveFrom = 0.85f;

}  // namespace

void StartTip::RegisterController() {
    engine::AnimatorController banner;
    banner.defaultState = kHideState;
    banner.AddState(kHideState, 1, true)
        .AddState(kShowState, kShowLength, false, kFinishEvent)
        .AddTriggerTransition("", kShowState, kShowTrigger)
        .AddEndTransition(kShowState, kHideState);
    engine::AnimatorController::Register(kController, std::move(banner));
}

void StartTip::Awake() {
    GameManager::onShowStartTip.Add(this, [this](int count) { ShowStartTip(count); });
    if (engine::Animator* clip = animator.Get())
        clip->AddEventHandler(kFinishEvent, this, [this] { OnAnimationFinish(); });
    FollowClip();
}

std::string StartTip::ComboLine(int targetCombo) {
    return MultiLanguage::GetLanguageStringById(kCollectRow) + " " + std::to_string(targetCombo) + " " +
           MultiLanguage::GetLanguageStringById(kInARowRow);
}

void StartTip::ShowStartTip(int /*count*/) {
    if (engine::Animator* clip = animator.Get()) {
        // Undoes the speed-up that a press may have left from an earlier showing.
        clip->SetSpeed(1);
        clip->SetTrigger(kShowTrigger);
    }
    const GameManager* board = GameManager::instance.Get();
    const int blue = board ? board->blueCardCount : 0;
    const int combo = board ? board->targetCombo : 0;
    // The goals come from the board, not from the event's count. Blue cards take precedence over a
    // streak; without a board both are 0 and the normal slot shows.
    if (blueSlot) blueSlot->SetActive(blue > 0);
    if (comboSlot) comboSlot->SetActive(combo > 0 && blue == 0);
    if (normalSlot) normalSlot->SetActive(blue <= 0 && combo <= 0);
    if (comboSlot)
        if (auto* text = comboSlot->GetComponentInChildren<engine::Text>(true))
            text->SetText(ComboLine(combo));
}

void StartTip::OnAnimationFinish() {
    if (GameManager* board = GameManager::instance.Get()) board->NotifyStartTipFinish();
    if (BottomAds* bar = BottomAds::Instance()) bar->Hide();
}

// Halfway through the drop, at t = 0.075, the ease gives 0.75 and a quarter of kRestHeight
// remains; at t = 1 the result is -kRestHeight.
float StartTip::HeightAt(float t) {
    if (t < kArrived)
        return engine::Mathf::LerpUnclamped(kRestHeight, 0,
                                            engine::Evaluate(engine::Ease::OutQuad, t / kArrived));
    if (t < kLeaveFrom) return 0;
    const float out = (t - kLeaveFrom) / (1 - kLeaveFrom);
    return engine::Mathf::LerpUnclamped(0, -kRestHeight, engine::Evaluate(engine::Ease::InQuad, out));
}

void StartTip::FollowClip() {
    const engine::Animator* clip = animator.Get();
    const bool showing = clip && clip->isActiveAndEnabled() && clip->IsInState(kShowState);
    // Progress is capped at 1 so the exit ends at -kRestHeight; outside the show state the banner
    // goes back to kRestHeight.
    const float y = showing ? HeightAt(std::min(clip->normalizedTime(), 1.0f)) : kRestHeight;
    engine::Transform& t = transform();
    const engine::Vector3 at = t.localPosition();
    if (at.y != y) t.SetLocalPosition({at.x, y, at.z});
}

void StartTip::Update() {
    FollowClip();
    const engine::Input& input = loop().input();
    const bool pressed = input.GetMouseButtonDown(0) ||
                         (input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began);
    engine::Animator* clip = animator.Get();
    // FollowClip has already set this frame's height, so a press is ignored while the banner rests
    // at kRestHeight.
    if (pressed && transform().localPosition().y < kRestHeight && clip) clip->SetSpeed(kFastSpeed);
}
