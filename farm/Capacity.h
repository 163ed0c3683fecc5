#pragma once
// The farm's "animals / capacity" label with its plus button to the expand panel.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

class Capacity : public engine::Component {
public:
    engine::Ref<engine::Text> capacityText;

    void ShowCapacity();
    void Add();

    void Awake() override;
    void Start() override;

private:
    engine::Subscription changed_;
};
