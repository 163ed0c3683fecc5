#pragma once
// The endless map's retry panel, a stack panel without a kind of its own: the level and score of the
// level in play, and the choice to leave it or start it again, each at the cost of a life. The board's
// back control enters it for a level started from the map.
#include <array>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelRetry : public PanelBase {
public:
    static constexpr const char* kLayoutName = "PanelRetry";
    // From the quit to the return to the level screen; the panel's own closing hides it after 0.35 s.
    static constexpr float kQuitDelay = 0.4f;

    // The panel of this run, set by its layout.
    static inline engine::Ref<PanelRetry> instance;

    // ---- Set in the layout ----
    // [0] the normal font, [1] the one for Hindi.
    std::array<std::string, 2> font = {"DejaVuSans", "Lohit-Devanagari"};
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Text> scoreText;

    // The level label by the saved language name, else by the device's language; "Level {0}" for any
    // other. `hindi` says whether the Hindi font is wanted.
    static std::string LevelLabel(int level, bool& hindi);
    // The score in decimal, padded with leading zeros to five digits up to 99999.
    static std::string ScoreLabel(int score);

    void OnEnter() override;
    void Exit();
    void Retry();

private:
    void QuitLevel();
    static engine::Sequence ReturnToLevelScreen();
};
