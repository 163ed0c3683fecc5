/*
 * Recolours a text's glyph vertices through a modifier that hangs on the text while this component
 * is enabled. OnEnable installs it and OnDisable puts an empty one in its place.
 */
#include "foundation/GradientText.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace {

float ToByte(float channel) {
    // Rounds to the nearest of 256 steps: 0.5 becomes 128 / 255.
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

}  // namespace

engine::Color GradientText::ToBytes(engine::Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

void GradientText::ModifyVertices(std::vector<engine::TextVertex>& vertices) const {
    const engine::Color top = ToBytes(colorTop);
    const engine::Color bottom = ToBytes(colorBottom);
    for (size_t i = 0; i < vertices.size(); ++i) {
        const size_t corner = i % 6;
        vertices[i].color = corner == 0 || corner == 1 || corner == 5 ? top : bottom;
    }
}

void GradientText::OnEnable() {
    text_ = GetComponent<engine::Text>();
    if (!text_) return;
    // The text holds the callback, so it captures a checked reference instead of relying on this
    // component still existing.
    engine::Ref<GradientText> self = this;
    text_->SetVertexModifier([self](std::vector<engine::TextVertex>& vertices) {
        if (self && self->isActiveAndEnabled()) self->ModifyVertices(vertices);
    });
}

void GradientText::OnDisable() {
    if (engine::Text* text = text_.Get()) text->SetVertexModifier({});
    text_ = nullptr;
}
