#pragma once
// A badge with the number of untapped games of the more-games list; opens PanelMoreGame, or the Android
// side's own more-games page when there is no list.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class MoreAdCountTip : public engine::Component {
public:
    engine::Ref<engine::GameObject> objContent;
    engine::Ref<engine::Text> textCount;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshContent();
    void OnButtonMoreTaped();

private:
    engine::Subscription changed_;
};
