#pragma once
// One corner of a glyph quad of a UI text, as handed to the text's vertex modifier.
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

struct TextVertex {
    Vector2 position;  // in the text's local space (reference pixels)
    Color color;
};

}  // namespace engine
