#pragma once
// The streak display: the current streak in two digit images on a panel that slides in from the left
// from a streak of 3, flames from 5, and, on a streak that a move has raised, the mascot's smiles, a
// praise word every 5 from 10 to 45 and a celebration every 10 from 10 to 40.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class UI_Combo : public engine::Component {
public:
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kWordTime = 1.367f;
    static constexpr float kEffectTime = 4;
    // The praise words' skeleton data, with a clip per word and the resting "init".
    static constexpr const char* kWordsSkeletonName = "ComboWords";
    static void RegisterSkeletonData();

    engine::Ref<engine::GameObject> comboGo;
    std::vector<engine::Ref<engine::GameObject>> fireGo;
    std::vector<engine::Ref<engine::GameObject>> effect;
    engine::Ref<engine::SkeletonAnimation> sgWords;
    engine::Vector3 showPos{-230, 139.1f, 0};
    engine::Vector3 hidePos{-600, 139.1f, 0};
    std::array<engine::Ref<engine::Image>, 2> numImage;
    std::array<std::string, 10> numSprite;
    static inline const std::array<std::string, 8> animationName = {
        "smart", "brilliant", "impressive", "amazing", "splendid", "magical", "majestic", "genius"};

    // canBonus is true when a move raised the streak and false when an undo restored it.
    void ShowCombo(int comboValue, bool canBonus);
    void ResetData() { ShowCombo(0, false); }

    void Awake() override;

private:
    void ShowNumber(int comboValue);
    void Praise(int comboValue);
    void HideWords();
    void HideEffect();
};
