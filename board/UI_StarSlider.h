#pragma once
// The star bar: a fill that follows the running score up to 10/3 of the level's target, with three stars
// that pop in, each with a sound, as the fill crosses 0.3, 0.54 and 0.78. It keeps the board's star count
// and records a popped star for the level at once.
#include <array>

#include "engine/core/Sequence.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class UI_StarSlider : public engine::Component {
public:
    // Band edges of the fill, in single precision.
    static constexpr float kOneStar = 0.3f;
    static constexpr float kTwoStars = 0.54f;
    static constexpr float kThreeStars = 0.78f;
    // The glint shows only inside these fills.
    static constexpr float kGlintFrom = 0.03f;
    static constexpr float kGlintTo = 0.97f;
    static constexpr float kMaxFillTime = 0.6f;
    static constexpr float kEntranceWait = 1.1f;

    std::array<engine::Ref<engine::GameObject>, 3> star;
    std::array<engine::Ref<engine::GameObject>, 3> effect;
    std::array<engine::Ref<engine::GameObject>, 3> trial;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::GameObject> sliderLight;
    engine::Ref<engine::GameObject> startPos;
    engine::Ref<engine::GameObject> endPos;

    // The fill for a score: score / (target x 10 / 3), every step in single precision.
    static float Fill(float score, int targetScore);
    // 0 to 3 stars for a fill.
    static int Band(float fill);

    void Initialize();
    void ShowSlider(float currentSocre);
    void ResetData();

    void OnEnable() override;

private:
    // One step of the fill's tween: the glint and the stars follow the fill shown.
    void FollowFill();
    void HideStars();
    engine::Sequence StarEntrance(int index);
};
