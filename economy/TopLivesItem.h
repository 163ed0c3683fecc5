#pragma once
// The lives counter of the level screen: the count, the countdown to the next life or the unlimited
// time left, and the one-second clock that drives the lives refill for as long as the counter exists.
#include "economy/LivesModel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class TopLivesItem : public engine::Component {
public:
    // Text row of the countdown label while the lives are full ("Full").
    static constexpr int kFullRow = 3;
    static constexpr const char* kRefreshCall = "RefreshContent";

    // Set in the layout.
    engine::Ref<engine::Text> textLivesCount;
    // Shown instead of the count during an unlimited-lives period; its look comes with the layout.
    engine::Ref<engine::GameObject> textUnlimited;
    engine::Ref<engine::Text> textCountDown;
    // The run's lives model, taken again at each refresh.
    LivesModel* model = nullptr;

    // Draws the lives as they stand, then counts one second of the refill clock, so the labels show the
    // state before this second's tick.
    void RefreshContent();
    // The counter's button: the lives shop.
    void OnButtonLivesTaped();

    void Start() override;
    void OnDestroy() override;
};
