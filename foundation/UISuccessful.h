#pragma once
// The shared popup of the second framework that announces an item already granted: a picture, a title
// and a content line, a fanfare and entry particles; it closes itself after two seconds.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UISuccessfullType.h"

class UISuccessful : public UIBasePanel {
public:
    static constexpr float kShowSeconds = 2.0f;

    // Inputs of the next opening, set by the opener.
    static inline UISuccessfullType type = UISuccessfullType::Coins;
    static inline std::string title;
    static inline std::string content;

    engine::Ref<engine::Text> textTitel;
    engine::Ref<engine::Text> textBottom;
    // One picture per UISuccessfullType member, in member order.
    std::vector<engine::Ref<engine::GameObject>> ojbContents;
    engine::Ref<engine::GameObject> objEnterParticle;

    static void SetType(UISuccessfullType pictureType, std::string titleText, std::string contentText);

    void OnEnter() override;
    void OnExit() override;
    void RefreshContent() override;
};
