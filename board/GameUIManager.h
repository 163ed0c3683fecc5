#pragma once
// The hub of the in-level display: the board controller and the rules reach the counters, the score and
// star bar, the goal counters, the streak display, the card-bonus meter and the save-slot widget only
// through its operations, which forward to the widgets.
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class UI_CardTarget;
class UI_ScoreTarget;
class UI_CurrentScore;
class UI_StarSlider;
class UI_BossCardCount;
class UI_HandCardCount;
class UI_SaveArea;
class UI_Combo;
class UI_SeedCount;
class UI_CardBonus;
class UI_ToolInPlay;
class UI_UnDoButton;

class GameUIManager : public engine::Component {
public:
    // The display, set when it is created; null on a board without one.
    static inline engine::Ref<GameUIManager> instance;
    static GameUIManager* Instance() { return instance.Get(); }

    // The object carrying the display's input handling (the UI event system's object).
    engine::Ref<engine::GameObject> eventSystem;
    engine::Ref<UI_CardTarget> cardTarget;
    engine::Ref<UI_ScoreTarget> scoreTarget;
    engine::Ref<UI_CurrentScore> currentScore;
    engine::Ref<UI_StarSlider> starSlider;
    engine::Ref<UI_BossCardCount> bossCardCount;
    engine::Ref<UI_HandCardCount> handCardCount;
    engine::Ref<UI_SaveArea> saveArea;
    // The booster bar, initialised after saveArea and reset after it.
    engine::Ref<UI_ToolInPlay> toolInPlay;
    // The undo button, initialised and reset after the booster bar.
    engine::Ref<UI_UnDoButton> unDoButton;
    engine::Ref<UI_Combo> combo;
    engine::Ref<UI_SeedCount> seedCount;
    engine::Ref<UI_CardBonus> cardBonus;

    // Level start, after the board is built.
    void Initialize();
    // Level reset, when the board is left or rebuilt.
    void ResetData();
    // Switches the taps of the display (and of every UI control) on or off.
    void CanTouchUI(bool can);
    void ShowHandCardCount(int count);
    void ShowBossCardCount(int count);
    // The score text, the target mark, the star bar and the level's current score.
    void ChangeScore(int scoreValue);
    // +1 for a table card taken, -1 for one an undo put back, 0 after a stock draw; position is the card's.
    void ChangeCardBonus(int value, engine::Vector3 position);
    // Redraws the goal counters.
    void ShowTargetCount();
    // canBonus: true when a move raised the streak, false when an undo restored it.
    void ShowCurrentCombo(int value, bool canBonus);

    void Awake() override;
    void OnEnable() override;
};
