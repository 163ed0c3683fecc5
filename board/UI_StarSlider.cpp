/*
 * Turns the running score into a bar fill and into stars. ShowSlider sets the board's star count
 * at once from the final fill, then tweens the bar towards it. Each tween step calls FollowFill,
 * which reads the fill shown at that moment, moves the glint and switches the stars. A star that
 * has to pop in runs StarEntrance, which saves it only after a wait, so the board's count can run
 * ahead of both the screen and the saved record.
 */
#include "board/UI_StarSlider.h"

#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "engine/math/Vector3.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/LevelDataManager.h"

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace

float UI_StarSlider::Fill(float score, int targetScore) {
    // Every step rounds to single precision: the bands are defined on these values (target 100 with
    // score 100 gives 0.29999998, below the first star).
    const float full = static_cast<float>(targetScore) * 10.0f / 3.0f;
    // Target 300 puts the full bar at 1000, so score 600 fills 0.6, which is two stars. With
    // target 0 a positive score gives infinity and score 0 gives NaN.
    return score / full;
}

int UI_StarSlider::Band(float fill) {
    if (fill < kOneStar) return 0;
    if (fill < kTwoStars) return 1;
    if (fill < kThreeStars) return 2;
    return 3;
}

void UI_StarSlider::HideStars() {
    for (size_t i = 0; i < star.size(); ++i) {
        Show(star[i], false);
        Show(effect[i], false);
    }
}

void UI_StarSlider::Initialize() {
    HideStars();
    if (engine::Image* fill = slider.Get()) {
        // A tween still running would overwrite the 0 on its next step.
        engine::Tweens::Kill(fill);
        fill->SetFillAmount(0);
    }
}

void UI_StarSlider::ResetData() {
    Initialize();
}

void UI_StarSlider::OnEnable() {
    Show(sliderLight, false);
}

void UI_StarSlider::ShowSlider(float currentSocre) {
    GameManager* board = GameManager::instance.Get();
    const float f = Fill(currentSocre, board ? board->targetScore : 0);
    // Score 0 against target 0 gives no number: the stars and the bar stay as they are.
    if (std::isnan(f)) return;
    if (board) board->currentStarCount = Band(f);

    engine::Image* fill = slider.Get();
    if (!fill) return;
    engine::Tweens::Kill(fill);
    const float present = fill->fillAmount();
    // Ten seconds for a whole bar, capped: a step of 0.03 takes 0.3 s, and from 0.06 upwards it
    // takes 0.6 s. The cap also catches an infinite f.
    const float time = std::min(std::fabs(present - f) * 10.0f, kMaxFillTime);
    engine::Ref<UI_StarSlider> self = this;
    // The fill itself stops at 1 (a target of 0 gives an endless f).
    engine::Tweens::Fill(*fill, std::clamp(f, 0.0f, 1.0f), time)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
            if (self) self->FollowFill();
        });
}

void UI_StarSlider::FollowFill() {
    const engine::Image* fill = slider.Get();
    if (!fill) return;
    const float f = fill->fillAmount();
    if (engine::GameObject* glint = sliderLight.Get()) {
        glint->SetActive(f > kGlintFrom && f < kGlintTo);
        if (startPos && endPos) {
            const engine::Vector3 from = startPos->transform().localPosition();
            const engine::Vector3 to = endPos->transform().localPosition();
            glint->transform().SetLocalPosition(engine::Vector3::Lerp(from, to, f));
        }
    }

    switch (Band(f)) {
        case 0:
            Show(star[0], false);
            Show(star[1], false);
            Show(star[2], false);
            break;
        case 1:
            // StarEntrance activates the star before its wait, so once it has begun, later steps
            // find the star shown and start no second entrance.
            if (!Shown(star[0])) StartSequence(StarEntrance(0));
            Show(star[1], false);
            Show(star[2], false);
            break;
        case 2:
            // When one step jumps from below 0.3 to above 0.54, the first star appears here
            // without its own entrance, and only the second plays the sound.
            Show(star[0], true);
            if (!Shown(star[1])) StartSequence(StarEntrance(1));
            Show(star[2], false);
            break;
        default:
            Show(star[0], true);
            Show(star[1], true);
            if (!Shown(star[2])) StartSequence(StarEntrance(2));
            break;
    }
}

engine::Sequence UI_StarSlider::StarEntrance(int index) {
    const auto i = static_cast<size_t>(index);
    Show(star[i], true);
    Show(trial[i], true);
    Show(effect[i], false);
    co_await engine::seconds(kEntranceWait);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PlayStar);
    Show(effect[i], true);
    Show(trial[i], false);
    LevelDataManager& levels = LevelDataManager::Instance();
    // The index counts from 0, so the third star, index 2, saves a count of 3.
    levels.SetLevelStarCount(levels.CurrentLevel(), index + 1);
}
