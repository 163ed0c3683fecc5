#pragma once
// An entry control of the more-games list with the untapped count; it shows itself once the list is
// loaded and listens for the list from its start to its end.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class MoreGamesItem : public engine::Component {
public:
    engine::Ref<engine::Text> textCount;

    void Start() override;
    void OnDestroy() override;
    void RefreshContent();
    void OnButtonMoreGamesTaped();

private:
    engine::Subscription changed_;
};
