#pragma once
// The daily quest widget: the day's passed levels out of 10 with a bar, the collect button once ten
// are passed, a check mark once collected, and the time left until the game clock's next midnight.
// It refreshes once a second while shown.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class QuestPassLevels : public engine::Component {
public:
    static constexpr float kRefreshInterval = 1.0f;
    static constexpr float kBarTweenTime = 0.5f;
    // Rows of the text table.
    static constexpr int kComeBackLaterRow = 82;
    static constexpr int kCongratulationsRow = 22;
    static constexpr int kYouHaveGotRow = 23;
    static constexpr int kCoinsRow = 49;

    // ---- Set in the layout ----
    engine::Ref<engine::Text> textProgrees;
    engine::Ref<engine::Text> textLeftTime;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::GameObject> objSlider;
    engine::Ref<engine::GameObject> objCollect;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::GameObject> objTextCollect;
    engine::Ref<engine::GameObject> objCheck;

    void RefreshContent();
    // The collect button; offered, interactable, only while ten levels are passed and today's reward
    // is not collected.
    void OnButtonCollectTaped();

    void OnEnable() override;
    void OnDisable() override;
};
