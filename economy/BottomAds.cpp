/*
 * Drives the bottom bar in two halves: the show and hide calls only write the animator's status,
 * and Update reads back the state being played and places the strip to match. Whether the bar may
 * appear depends on the saved purchase mark and on three open levels.
 */
#include "economy/BottomAds.h"

#include "economy/IconAd.h"
#include "engine/math/Mathf.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "foundation/LevelDataManager.h"

void BottomAds::Start() {
    SetStatus(0);
}

void BottomAds::Show() {
    if (engine::Preferences::Store().GetInt("HaveBoughtGold", 0) == 0) ShowOur();
}

void BottomAds::ShowOur() {
    if (LevelDataManager::Instance().OpenLevelsCount() < 3) return;
    if (IconAd* icons = iconAd) icons->RefreshContent();
    SetStatus(1);
}

void BottomAds::HideOur() {
    // Below three open levels ShowOur never raised the bar, so it goes to rest instead of being
    // sent away.
    SetStatus(LevelDataManager::Instance().OpenLevelsCount() >= 3 ? -1 : 0);
}

void BottomAds::Hide() {
    HideOur();
}

void BottomAds::Init() {
    SetStatus(0);
}

int BottomAds::Status() const {
    const engine::Animator* a = animator;
    return a ? a->GetInteger(kStatus) : 0;
}

void BottomAds::SetStatus(int value) {
    if (engine::Animator* a = animator) a->SetInteger(kStatus, value);
}

void BottomAds::Update() {
    const engine::Animator* a = animator;
    engine::GameObject* moving = strip ? strip.Get() : gameObject();
    auto* rect = moving->GetComponent<engine::RectTransform>();
    if (!a || !rect) return;
    // Halfway through the show state the eased value is 0.75, which puts the strip at -120 + 200 *
    // 0.75 = 30.
    const float t =
        engine::Evaluate(engine::Ease::OutQuad, std::min(1.0f, std::max(0.0f, a->normalizedTime())));
    float y = kHiddenY;
    if (a->IsInState(kShowState)) {
        y = engine::Mathf::Lerp(kHiddenY, kShownY, t);
        wasShown_ = true;
    } else if (a->IsInState(kAwayState) && wasShown_) {
        y = engine::Mathf::Lerp(kShownY, kHiddenY, t);
        if (t >= 1) wasShown_ = false;
    } else {
        wasShown_ = false;
    }
    engine::Vector2 pos = rect->anchoredPosition();
    pos.y = y;
    rect->SetAnchoredPosition(pos);
    // Out of sight it takes no taps and costs no drawing.
    if (moving != gameObject()) moving->SetActive(y > kHiddenY + 0.5f);
}
