#pragma once
// The endless map's daily-login calendar, a stack panel: seven day tiles with the claimed and today
// marks, the wait for the next reward, and the collect button that pays the day's reward.
#include <array>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelDaily : public PanelBase {
public:
    static constexpr int kDayCount = 7;
    static constexpr float kPulseScale = 1.05f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kCollectSeconds = 0.15f;
    // Text rows of the popup: "Congratulations!", "You have got".
    static constexpr int kTitleRow = 22;
    static constexpr int kContentRow = 23;

    // ---- Set in the layout, one per day ----
    std::array<engine::Ref<engine::GameObject>, kDayCount> slot;
    std::array<engine::Ref<engine::Image>, kDayCount> slotImage;
    std::array<engine::Ref<engine::GameObject>, kDayCount> lockGo;
    std::array<engine::Ref<engine::GameObject>, kDayCount> markGo;
    std::array<engine::Ref<engine::Outline>, kDayCount> bonusTextOutline;
    std::array<engine::Ref<engine::GameObject>, kDayCount> bonus;
    std::array<engine::Ref<engine::GameObject>, kDayCount> bonusPos;
    // ---- Set in the layout ----
    engine::Ref<engine::Text> textTimeLeft;
    engine::Ref<engine::GameObject> collectGo;
    std::array<engine::Color, 2> bonusTextOutlineColor = {engine::Color{0.45f, 0.25f, 0.05f, 1},
                                                          engine::Color{0.35f, 0.35f, 0.35f, 1}};
    engine::Ref<engine::GameObject> addEffect;
    std::array<engine::Ref<engine::GameObject>, 2> trail;
    std::array<engine::Ref<engine::GameObject>, 2> bonusGo;

    // The day shown as current, 1 to 7.
    int day = 1;
    bool hasStartScale = false;

    // The popup's content line for a day (1 to 7): "You have got 1 Joker 1 Undo" and so on.
    static std::string ContentOf(int day);

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent();
    void ButtonCollect();
    // Announces the day's reward in the shared popup (the reward itself is granted at the tap).
    void Bonus(int grantedDay);
    // The flight of the day's reward picture to its landing place.
    void BonusAni(int grantedDay);
    void Exit();
};
