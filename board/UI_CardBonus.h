#pragma once
// The collect-card bonus meter: every table card taken fills it a little; full, it pulses while the stock
// runs low and a tap on it pays one more stock card. Its fill carries over from level to level as a
// fraction of the level's maximum.
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/MonoSingleton.h"

class UI_CardBonus : public MonoSingleton<UI_CardBonus> {
public:
    static constexpr const char* kFillKey = "CardBonusFillAmount";
    static constexpr const char* kCountKey = "CardBonusCount";
    static constexpr float kFillTime = 0.25f;
    // The pulse of the full meter: its controller, and how far and how fast it swells.
    static constexpr const char* kPulseController = "CardBonusPulse";
    static constexpr float kPulseLength = 0.8f;
    static constexpr float kPulseAmount = 0.08f;
    static void RegisterResources();

    // The pulse: on while the meter is full and the stock runs low.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> slider;
    int maxValue = 0;
    int currentValue = 0;
    // Loops "animation" normally and "animation2" when full.
    engine::Ref<engine::SkeletonAnimation> ani;
    bool isFull = false;

    // Level start: shown from the gift data's level on, sized to the level's table cards.
    void Init();
    // value is +1 for a table card taken, -1 for one an undo put back, 0 to refresh.
    void ChangeValue(int value, engine::Vector3 position = {});
    // The tap on the meter.
    void Bonus();
    void ResetData();

    void Update() override;

private:
    bool Shown() const;
    void SetPulse(bool on);
    void Loop(const char* animation);
};
