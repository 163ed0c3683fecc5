#pragma once
// Tweens of drawing and UI components: colour and alpha fades, image fill, anchored position and typed
// text. Each is keyed by the component, so Tweens::Kill(component) and its destruction end them.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;
class Image;
class Text;
class RectTransform;
class CanvasGroup;

namespace Tweens {

Tween Color(SpriteRenderer& target, engine::Color end, float duration);
Tween Color(Image& target, engine::Color end, float duration);
Tween Color(Text& target, engine::Color end, float duration);
// The colour's alpha alone.
Tween Fade(SpriteRenderer& target, float alpha, float duration);
Tween Fade(Image& target, float alpha, float duration);
Tween Fade(Text& target, float alpha, float duration);
Tween Fade(CanvasGroup& target, float alpha, float duration);

Tween Fill(Image& target, float amount, float duration);

Tween Anchor(RectTransform& target, Vector2 anchoredPosition, float duration);
Tween AnchorX(RectTransform& target, float x, float duration);
Tween AnchorY(RectTransform& target, float y, float duration);

// Types full into the text from empty, one character (a UTF-8 code point) per step, the steps spread
// over the duration by the ease; the whole text shows at the end. When the text's rich text is on,
// markup such as <color=...> takes no step of its own and shows with the character next to it.
Tween TypeText(Text& target, std::string full, float duration);

}  // namespace Tweens
}  // namespace engine
