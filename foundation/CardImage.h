#pragma once
// A decorative card that shows a random one of its fronts.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

class CardImage : public engine::CloneableComponent<CardImage> {
public:
    std::vector<std::string> cardFronts;
    engine::Ref<engine::Image> ImageFront;

    void Awake() override;
    void OnCloned(engine::CloneContext& context) override;
};
