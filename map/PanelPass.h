#pragma once
// The endless map's level-won panel, a stack panel without a kind of its own: on entry it saves the
// level's score and stars, opens the next level when the won level was the highest open one, counts
// the win, shows the earned stars while their coins drop into the piggy bank, and offers Next (through
// the map), Exit, a share that pays coins, a seed video and, after a first-try win from level 10, the
// UFO joker for the next level.
#include <array>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "map/MapLevelEndPanel.h"

class PanelPass : public MapLevelEndPanel {
public:
    static constexpr const char* kLayoutName = "PanelPass";
    static constexpr int kPiggyCoins[3] = {10, 20, 40};
    static constexpr int kHardPiggyCoins[3] = {20, 40, 60};
    // Seeds a watched seed video announces.
    static constexpr int kVideoSeeds = 20;

    static inline bool piggyBankCanCollectTip = true;
    static inline bool piggyBankFullTip = true;
    static inline int watchVideoCount = 0;
    static inline bool videoReady = true;

    // ---- Set in the layout ----
    engine::Ref<engine::GameObject> ojbVideoPopUp;
    engine::Ref<engine::GameObject> normalShare;
    engine::Ref<engine::GameObject> goldShare;
    std::array<engine::Ref<engine::GameObject>, 3> star;
    engine::Ref<engine::GameObject> panelScore;
    engine::Ref<engine::GameObject> panelButton;
    engine::Ref<engine::GameObject> objButtonVideo;
    engine::Ref<engine::Text> videoBonusText;
    engine::Ref<engine::GameObject> buttonOK;
    engine::Ref<engine::GameObject> piggyBankGo;
    engine::Ref<engine::GameObject> normalGo;
    engine::Ref<engine::Text> piggyBankGoldCountText;
    engine::Ref<engine::GameObject> starSlot;
    engine::Ref<engine::GameObject> scoreSlot;
    engine::Ref<engine::GameObject> goldEffect;
    engine::Ref<engine::GameObject> goldText;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> UFO1;
    engine::Ref<engine::GameObject> UFO2;
    engine::Ref<engine::GameObject> ufoJoker;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> levelText;

    int enterTimes = 0;
    bool addPiggyBankGold = false;
    bool isHardLevel = false;
    bool canShowParicle = true;

    void OnEnter() override;
    void OnPause() override;
    void OnResume() override;

    void OK();
    void Next();
    void Share();
    void Video();
    void UFO1Button();
    void UFO2Button();
    void ShowVideoButton(bool enabled);
    void ButtonOKEnable(bool enabled);

    // Whether the UFO joker is offered now (and arms it for the next level).
    bool ShowUFO();
    void PiggyBankTip();

private:
    void Initialize();
    engine::Sequence ShowStar();
    // Pays star i's piggy coins at once (once per level and star) and flies the coin from it.
    void AddPiggyBankGold(int starIndex, int value);

    int level_ = 0;
};
