#pragma once
// The stack panel that shows the picture of a booster taking effect; it closes itself after a second
// and shrinks away.
#include <array>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/PanelBase.h"

class PanelToolUseTip : public PanelBase {
public:
    static constexpr float kShowSeconds = 1.0f;
    static constexpr float kShrinkSeconds = 0.5f;

    // The booster shown (0 to 6), set by the opener.
    static inline int toolIndex = 0;

    engine::Ref<engine::Image> toolImage;
    // Booster pictures by index.
    std::array<std::string, 7> toolSprite;

    void GetData() override;
    void OnEnter() override;
    // No exit sound and no mask fade: the body shrinks to nothing, then the panel is put away.
    void OnExit() override;
    // A close that fell due while another panel covered this one happens once that one has gone.
    void OnResume() override;
    // The delayed close.
    void Exit();

private:
    bool closeDue = false;
};
