#pragma once
// An entry control of the more-games list, shown only while the list is loaded; opens UIMoreGames,
// or the Android side's own more-games page when there is no list.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class MoreAdButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> objContent;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshContent();
    void OnButtonMoreTaped();

private:
    engine::Subscription changed_;
};
