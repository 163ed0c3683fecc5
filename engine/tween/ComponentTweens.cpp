/*
 * Builds tweens that drive one property of a drawing or UI component. For colours, alphas, fills
 * and anchors, a small access struct supplies Get and Set, and MakeValue wraps it with the end
 * value in a ValueDriver. Typed text has its own driver, since its steps are characters and not a
 * blend of two values. Both routes hand the driver to the component's TweenManager under the
 * component's id. The drivers hold plain pointers and own no component.
 */
#include "engine/tween/ComponentTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::Tweens {
namespace {

// Writes all four channels, so a Color tween and a Fade on the same component both set alpha and
// the later write wins. The type is spelled engine::Color because the Color functions of this
// namespace hide the plain name.
template <class C>
struct ColorAccess {
    C* c;
    engine::Color Get() const { return c->color(); }
    void Set(engine::Color v) const { c->SetColor(v); }
};

template <class C>
struct AlphaAccess {
    C* c;
    float Get() const { return c->color().a; }
    // Starts from the colour as it is now, so a change made to red, green or blue during the fade
    // is kept.
    void Set(float a) const { c->SetColor(c->color().WithAlpha(a)); }
};

struct GroupAlphaAccess {
    CanvasGroup* c;
    float Get() const { return c->alpha(); }
    void Set(float a) const { c->SetAlpha(a); }
};

struct FillAccess {
    Image* c;
    float Get() const { return c->fillAmount(); }
    void Set(float v) const { c->SetFillAmount(v); }
};

struct AnchorAccess {
    RectTransform* c;
    Vector2 Get() const { return c->anchoredPosition(); }
    void Set(Vector2 v) const { c->SetAnchoredPosition(v); }
};

struct AnchorAxisAccess {
    RectTransform* c;
    int axis;
    float Get() const {
        Vector2 p = c->anchoredPosition();
        return axis == 0 ? p.x : p.y;
    }
    // Reads the position afresh on each write and replaces one coordinate, which lets AnchorX and
    // AnchorY run together on one target. With axis 0 and the position at (10, 20), Set(50) gives
    // (50, 20).
    void Set(float v) const {
        Vector2 p = c->anchoredPosition();
        (axis == 0 ? p.x : p.y) = v;
        c->SetAnchoredPosition(p);
    }
};

// Begin works out where the string may be cut, and Apply turns progress into one of those cuts.
// Begin has to run first: Apply subtracts 1 from the size of cuts_, which would wrap if it were
// empty.
class TypeDriver final : public TweenDriver {
public:
    TypeDriver(Text* text, std::string full) : text_(text), full_(std::move(full)) {}

    void Begin(bool) override {
        // cuts_[k]: bytes shown once k characters are typed (markup around them included).
        const bool rich = text_->richText();
        const size_t n = full_.size();
        size_t i = 0;
        auto skipMarkup = [&] {
            while (rich && i < n && full_[i] == '<') {
                size_t close = full_.find('>', i);
                // A '<' that is never closed is no markup; it gets typed like an ordinary
                // character.
                if (close == std::string::npos) break;
                i = close + 1;
            }
        };
        cuts_.clear();
        skipMarkup();
        // Entry 0 is the state before the first character and already includes leading markup.
        // With rich text on, "<b>Hi</b>" gives the cuts 3, 4 and 9: "<b>", "<b>H", then the whole
        // string.
        cuts_.push_back(i);
        while (i < n) {
            ++i;  // the lead byte, then its continuation bytes
            while (i < n && (static_cast<unsigned char>(full_[i]) & 0xC0) == 0x80) ++i;
            skipMarkup();
            cuts_.push_back(i);
        }
        // No step has this number, so the first Apply after Begin sets the text even at step 0.
        shown_ = static_cast<size_t>(-1);
    }

    void Apply(float p, int) override {
        const size_t steps = cuts_.size() - 1;
        // Progress of 1 or more, as an overshooting ease gives, shows the whole text; below 0 it
        // counts as 0. With the cuts 3, 4 and 9 there are two steps, so p = 0.5 selects cut 4.
        size_t k = steps;
        if (p < 1.0f) {
            // A hair of slack so that a frame landing on a step's time shows that step despite rounding.
            float f = std::floor((p > 0 ? p : 0.0f) * static_cast<float>(steps) + 1e-4f);
            k = std::min(steps, static_cast<size_t>(f));
        }
        // Tests for a different step, not a higher one, so the text also gets shorter if the ease
        // swings back.
        if (k == shown_) return;  // a new string only when a character is added
        shown_ = k;
        text_->SetText(full_.substr(0, cuts_[k]));
    }

private:
    Text* text_;
    std::string full_;
    std::vector<size_t> cuts_;
    size_t shown_ = static_cast<size_t>(-1);
};

// Common path of the value tweens. Returns an empty Tween if no manager runs for the component or
// the component is no longer alive; only the missing manager is logged.
template <class T, class Access>
Tween MakeValue(Component& c, float duration, Access access, T end) {
    TweenManager* m = ManagerFor(c);
    if (!m || !c.IsAlive()) {
        if (!m) Log::Warning("Tween", "no loop runs tweens");
        return {};
    }
    return m->Create(std::make_unique<ValueDriver<T, Access>>(access, end), duration, c.id());
}

}  // namespace

Tween Color(SpriteRenderer& target, engine::Color end, float duration) {
    return MakeValue<engine::Color>(target, duration, ColorAccess<SpriteRenderer>{&target}, end);
}
Tween Color(Image& target, engine::Color end, float duration) {
    return MakeValue<engine::Color>(target, duration, ColorAccess<Image>{&target}, end);
}
Tween Color(Text& target, engine::Color end, float duration) {
    return MakeValue<engine::Color>(target, duration, ColorAccess<Text>{&target}, end);
}

Tween Fade(SpriteRenderer& target, float alpha, float duration) {
    return MakeValue<float>(target, duration, AlphaAccess<SpriteRenderer>{&target}, alpha);
}
Tween Fade(Image& target, float alpha, float duration) {
    return MakeValue<float>(target, duration, AlphaAccess<Image>{&target}, alpha);
}
Tween Fade(Text& target, float alpha, float duration) {
    return MakeValue<float>(target, duration, AlphaAccess<Text>{&target}, alpha);
}
Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return MakeValue<float>(target, duration, GroupAlphaAccess{&target}, alpha);
}

Tween Fill(Image& target, float amount, float duration) {
    return MakeValue<float>(target, duration, FillAccess{&target}, amount);
}

Tween Anchor(RectTransform& target, Vector2 anchoredPosition, float duration) {
    return MakeValue<Vector2>(target, duration, AnchorAccess{&target}, anchoredPosition);
}
Tween AnchorX(RectTransform& target, float x, float duration) {
    return MakeValue<float>(target, duration, AnchorAxisAccess{&target, 0}, x);
}
Tween AnchorY(RectTransform& target, float y, float duration) {
    return MakeValue<float>(target, duration, AnchorAxisAccess{&target, 1}, y);
}

Tween TypeText(Text& target, std::string full, float duration) {
    TweenManager* m = ManagerFor(target);
    if (!m || !target.IsAlive()) {
        if (!m) Log::Warning("Tween", "no loop runs tweens");
        return {};
    }
    return m->Create(std::make_unique<TypeDriver>(&target, std::move(full)), duration, target.id());
}

}  // namespace engine::Tweens
