#pragma once
// The timed quest's widget: the current quest of the list with its progress bar, reward and countdown,
// and its three states (running, completed, timed out). A completed quest is collected for its reward,
// a timed-out one replaced without; either way the next quest of the list starts.
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/LevelBonusType.h"
#include "rewards/LevelTaskTemplates.h"

class LevelTask : public engine::Component {
public:
    static constexpr const char* kFirstKey = "FirstLevelTask";
    static constexpr const char* kTipKey = "LevelTaskTip";
    static constexpr const char* kCountdownCall = "ShowTime";
    static constexpr const char* kFrontLayer = "UIFront";
    static constexpr int kFrontOrder = 5;
    static constexpr const char* kDefaultLayer = "Default";
    static constexpr int kDefaultOrder = 4;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kReplaceSeconds = 0.25f;
    static constexpr float kReplaceRise = 200;
    static constexpr float kBurstSeconds = 1;

    // ---- Set in the layout ----
    // One picture per LevelBonusType value.
    std::array<engine::Ref<engine::GameObject>, kLevelBonusTypeCount> icon;
    engine::Ref<engine::Text> taskTextGo;
    engine::Ref<engine::Text> countTextGo;
    engine::Ref<engine::Text> bonusTextGo;
    engine::Ref<engine::Text> timeTextGo;
    engine::Ref<engine::Image> slider;
    engine::Ref<engine::GameObject> bonusIcon;
    engine::Ref<engine::GameObject> collectSlot;
    engine::Ref<engine::GameObject> completedSlot;
    engine::Ref<engine::GameObject> timeOutSlot;
    engine::Ref<engine::GameObject> taskSliderEffect;
    engine::Ref<engine::GameObject> sliderStartPos;
    engine::Ref<engine::GameObject> sliderEndPos;
    engine::Ref<engine::GameObject> completedTip;
    engine::Ref<engine::GameObject> completedMark;
    engine::Ref<engine::GameObject> tipMask;
    engine::Ref<engine::Canvas> taskCanvas;
    // Copied at the widget for each replacement, and removed a second later.
    engine::Ref<engine::GameObject> burstEffect;
    engine::Ref<engine::GameObject> effectLight;
    engine::Ref<engine::GameObject> effectTrail;
    bool isScaleAnimation = false;

    // The current quest, loaded from the quest list.
    int time = 0;
    int taskCount = 0;
    int bonusValue = 0;
    LevelBonusType bonusType = LevelBonusType::Gold;
    std::array<std::array<std::string, LevelTaskTemplates::kTaskColumns>, LevelTaskTemplates::kLanguageCount>
        taskText;
    std::array<std::array<std::string, LevelTaskTemplates::kBonusColumns>, LevelTaskTemplates::kLanguageCount>
        bonusText;
    int languageIndex = 0;

    // The reward vector entry each LevelBonusType fills.
    static int BonusEntry(LevelBonusType type);
    // "{0}" in template replaced by value.
    static std::string Fill(std::string_view templ, int value);

    void GetTaskData();
    void ResetTaskData();
    void ShowIcon();
    void ShowTime();
    void CompleteAni();
    void ShowTip();
    void ButtonCollect();
    void ButtonReset(float duration);
    void GetBonus();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // What happens each time the widget is shown: load, draw, and the countdown once a second.
    void Refresh();
    void SetFill(float fill);
    void MoveSliderEffect(float fill);
    // Whether the loaded list had a quest to show.
    bool loaded_ = false;
    engine::Subscription languageReload_;
    engine::Subscription languageRedraw_;
};
