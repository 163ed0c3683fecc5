#pragma once
// What the label-fit tests share: a label's renderer style at the reference resolution (where a UI unit
// is a pixel) and where a label stands in its layout, for the failure reports.
#include <string>

#include "engine/render/TextRenderer.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace labelfit {

// The path of an object below root (the scene's top when root is null).
std::string PathOf(const engine::GameObject* object, const engine::GameObject* root = nullptr);

// The renderer's style for the label showing `shown` in `font`, as the drawing would fit it into its box.
engine::TextRenderer::Style StyleOf(const engine::Text& text, const std::string& shown, const std::string& font);

}  // namespace labelfit
