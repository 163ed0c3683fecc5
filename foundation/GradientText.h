#pragma once
// Shades every glyph of the UI text on its object from one colour at the top to another at the bottom,
// while the component is on.
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextVertex.h"

class GradientText : public engine::CloneableComponent<GradientText> {
public:
    engine::Color colorTop{1, 0, 0, 1};
    engine::Color colorBottom{0, 1, 0, 1};

    // Rewrites a glyph stream: six corners per glyph (top-left, top-right, bottom-right, bottom-right,
    // bottom-left, top-left); the top corners take colorTop, the bottom ones colorBottom, each held to
    // 8 bits per channel. Positions stay.
    void ModifyVertices(std::vector<engine::TextVertex>& vertices) const;

    // Eight bits per channel, as the text's mesh stores colours.
    static engine::Color ToBytes(engine::Color c);

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Text> text_;
};
