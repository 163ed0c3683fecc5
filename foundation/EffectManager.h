#pragma once
// The board side's spawner of short-lived effects: score popups, the hammer's swing, a booster icon
// flying to its place, the joker light on the waste pile and the sweep of the all-face-up booster. It
// also holds effect templates other parts copy themselves. Templates the scene leaves unset are built
// in code when the manager is created.
#include <array>
#include <string>

#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class EffectManager : public engine::Component {
public:
    static constexpr int kToolCount = 7;
    // Local heights the flying booster icon starts at, above the stack panels' centre.
    static constexpr float kToolIconHigh = 210;
    static constexpr float kToolIconLow = 127;
    // The popups' world scale: their digits are laid out in UI pixels.
    static constexpr float kPopupScale = 0.03f;
    // The popups draw over the cards.
    static constexpr const char* kPopupLayer = "Card";
    static constexpr int kPopupOrder = 100;

    // The effect manager, set when it is created and kept.
    static inline engine::Ref<EffectManager> instance;

    // A score template nothing uses.
    engine::Ref<engine::GameObject> scorePrefab;
    // The blue score popup (carries a Num_ShowScore) and the plain one (carries an ImageNum).
    engine::Ref<engine::GameObject> scoreBluePrefab;
    engine::Ref<engine::GameObject> imageNumberPrefab;
    engine::Ref<engine::GameObject> tool2AniPrefab;
    // The flying booster icon: a UI image.
    engine::Ref<engine::GameObject> toolUnLockPrefab;
    // The booster pictures by booster index.
    std::array<std::string, kToolCount> toolSprite{};
    // The icon's end scale by booster index.
    std::array<float, kToolCount> toolScale{0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 1.0f};
    engine::Ref<engine::GameObject> jokerLightPrefab;
    engine::Ref<engine::GameObject> levelTool1Prefab;
    // Templates other parts create themselves.
    engine::Ref<engine::GameObject> passGameHandEffect;
    engine::Ref<engine::GameObject> passGameBossEffect;
    engine::Ref<engine::GameObject> goldAddEffect;
    engine::Ref<engine::GameObject> starBonusTrail;
    engine::Ref<engine::GameObject> tool2LightEffect;

    // The score of a picked card rising from pos by moveDis over time seconds: the plain popup until
    // the level's first blue card is collected, the blue one with its light from then on.
    void ShowPickCardScoreEffect(int scoreValue, engine::Vector3 pos, float moveDis, float time);
    // The score of a stock card collected at a won level's end, drawn over the other popups.
    void ShowHandCardScoreEffect(int scoreValue, engine::Vector3 pos, float moveDis, float time);
    // The hammer jumping onto the card at pos in time seconds while it swings 40 degrees.
    void ShowTool2AniEffect(engine::Vector3 pos, float time);
    // A booster icon flying from above the panels' centre to endPos (world) after delayTime.
    void ShowToolUnLockEffect(int toolIndex, engine::Vector3 endPos, float aniTime, float delayTime,
                              bool isHigh);
    // The light on the waste pile after time seconds.
    void ShowJokerLightDelay(float time);
    // The sweep across the board of the all-face-up booster.
    void ShowLevelTool1();

    void Awake() override;

private:
    engine::Sequence JokerLightDelay(float time);
    // Builds the templates the scene left unset, under an inactive holder of this object.
    void EnsureTemplates();
    engine::GameObject* MakePlainPopup(engine::Vector3 pos, int scoreValue);

    engine::Ref<engine::GameObject> templateRoot;
};
