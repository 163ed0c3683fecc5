/*
 * Turns a label's settings and box into the style the text renderer fits, and names an object by
 * its place in the hierarchy for failure messages.
 */
#include "tests/app/LabelFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace labelfit {

std::string PathOf(const engine::GameObject* object, const engine::GameObject* root) {
    std::string path;
    // Climbs from the object and puts each name in front, leaving root itself out: Title in Panel
    // under root gives "/Panel/Title". With a null root the climb ends at the topmost parent.
    for (const engine::Transform* t = &object->transform(); t && t->gameObject() != root; t = t->parent())
        path = "/" + t->gameObject()->name() + path;
    return path;
}

engine::TextRenderer::Style StyleOf(const engine::Text& text, const std::string& shown, const std::string& font) {
    const engine::RectTransform* rect = text.GetComponent<engine::RectTransform>();
    const engine::Vector2 size = rect ? engine::Vector2{rect->rect().width, rect->rect().height}
                                      : engine::Vector2{0, 0};
    engine::TextRenderer::Style style;
    style.text = shown;
    style.font = font;
    style.pixelSize = text.fontSize();
    const bool wraps = text.horizontalOverflow() == engine::Text::HorizontalOverflow::Wrap;
    // Part units round up, so 100.2 becomes 101 while 100 stays 100. The minimum of 1 keeps an
    // empty box apart from the 0 given to labels that do not wrap.
    style.wrapWidth = wraps ? std::max(1, static_cast<int>(size.x + 0.999f)) : 0;
    // The height gets about one pixel more room than the width does: 40 becomes 41.
    style.maxHeight = text.verticalOverflow() == engine::Text::VerticalOverflow::Truncate
                          ? std::max(1, static_cast<int>(size.y + 1.499f))
                          : 0;
    style.lineSpacing = text.lineSpacing();
    style.richText = text.richText();
    style.fit = text.bestFit();
    style.minPixelSize = text.minFontSize();
    if (!wraps) style.boxWidth = std::max(1, static_cast<int>(size.x + 0.999f));
    return style;
}

}  // namespace labelfit
