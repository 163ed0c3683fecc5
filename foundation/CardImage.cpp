/*
 * Picks the front once, in Awake; cloning remaps the image reference through the context so that
 * it follows the copy.
 */
#include "foundation/CardImage.h"

#include "engine/scene/CloneContext.h"
#include "engine/util/Random.h"

void CardImage::Awake() {
    if (!ImageFront || cardFronts.empty()) return;
    const int pick = engine::Random::Default().Range(0, static_cast<int>(cardFronts.size()));
    ImageFront->SetSprite(cardFronts[static_cast<size_t>(pick)]);
}

void CardImage::OnCloned(engine::CloneContext& context) {
    ImageFront = context.Map(ImageFront);
}
