#pragma once
// The second framework's toast: shows one line over the board without dimming it and closes itself
// after two seconds.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"

class UITips : public UIBasePanel {
public:
    static constexpr float kShowSeconds = 2.0f;

    // The text of the next toast, set by the opener.
    static inline std::string content;

    engine::Ref<engine::Text> textContent;

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
};
