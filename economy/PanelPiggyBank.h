#pragma once
// The older piggy-bank popup of the stack framework: the same piggy model in its own look, with a buy
// button that pulses while the piggy can be bought.
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

class PanelPiggyBank : public PanelBase {
public:
    static constexpr int kStoreItem = 15;
    static constexpr float kPulseTime = 0.5f;

    // Set in the layout: the saving, buyable and full texts.
    std::array<engine::Ref<engine::GameObject>, 3> TextGo;
    engine::Ref<engine::Text> goldCountText;
    // The layout's own look of the count; no code uses them.
    engine::Ref<engine::GameObject> outline;
    std::vector<engine::Color> outlineColor;
    engine::Ref<engine::GameObject> fullText;
    engine::Ref<engine::GameObject> tittleText;
    // Carries the buy button.
    engine::Ref<engine::GameObject> collectButton;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<engine::GameObject> iconFull;

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;
    void OnPause() override;
    void OnResume() override;

    void ShowCount();
    void Buy();
    void Exit();
};
