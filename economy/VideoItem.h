#pragma once
// A rewarded-video slot that shows its content only to players past the first nine levels; it checks
// again at each showing and at each change of the video status.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class VideoItem : public engine::Component {
public:
    // The content shows when more levels than this are open.
    static constexpr int kMinOpenLevels = 9;

    // ---- Set in the layout ----
    // A child of this component's object, so hiding it keeps the slot listening.
    engine::Ref<engine::GameObject> objContent;

    void RefreshContent();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription videoStatusChanged_;
};
