#pragma once
// The stack panel that explains a pre-level booster of the level-start panel.
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "foundation/PanelBase.h"

class PanelToolInfo : public PanelBase {
public:
    // The booster explained (0 to 6), set by the opener.
    static inline int toolIndex = 0;

    engine::Ref<engine::Image> toolImage;
    // Booster pictures by index.
    std::array<std::string, 7> toolSprite;
    // One description per booster; only the one explained shows.
    std::array<engine::Ref<engine::GameObject>, 7> textGo;

    void OnEnter() override;
    void Exit();
};
