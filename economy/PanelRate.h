#pragma once
// The rate prompt: five stars send the player to the store's rating page, one to four only close it;
// either answer retires the rate icon. The back key leaves it open, so only its own controls close it.
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/PanelBase.h"

class PanelRate : public PanelBase {
public:
    // The rate prompt waits for an answer; the back key leaves it alone.
    bool StaysOnBackKey() const override { return true; }
    static constexpr const char* kRateKey = "Rate";
    static constexpr const char* kRateIconKey = "RateIcon";
    // The exit control appears this long after the prompt opens, so the stars are seen first.
    static constexpr float kShowExitDelay = 1.5f;
    static constexpr const char* kShowExitCall = "ShowExit";

    // Set by the schedule when it opens the prompt on the way to a level: the exit control then goes
    // on to the level-start panel.
    static inline bool shoudPopUpPlay = false;
    // Raised after every star answer.
    static inline engine::Event<> OnRate;

    // Hidden until ShowExit; set in the layout.
    engine::Ref<engine::GameObject> exitButton;

    void Star1_4();
    void Star5();
    void Exit();
    void ShowExit();

    void OnEnter() override;
};
