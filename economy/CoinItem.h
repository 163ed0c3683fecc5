#pragma once
// A plain coin counter: follows the balance while shown; a tap opens the coin shop.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class CoinItem : public engine::Component {
public:
    // Set in the layout.
    engine::Ref<engine::Text> TextCount;

    void OnEnable() override;
    void OnDisable() override;

    void RefreshContent();
    void OnButtonTaped();

private:
    engine::Subscription goldChanged_;
};
