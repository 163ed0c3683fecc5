#include "engine/render/FrameSignature.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A multiply-rotate hash fed eight bytes at a time (the decision runs every step, so it must cost far
// less than the frame it saves). Each step is a bijection of the running value, so any single changed
// word always changes the result.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, p += 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            Word(word);
        }
        if (size > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, size);
            Word(word ^ (static_cast<std::uint64_t>(size) << 59));
        }
    }
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
    void Add(const std::string& s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
    void Add(Color c) {
        const float rgba[4] = {c.r, c.g, c.b, c.a};
        Bytes(rgba, sizeof rgba);
    }
    std::uint64_t value = 14695981039346656037ull;

private:
    void Word(std::uint64_t word) { value = std::rotl(value ^ word, 23) * 0x9E3779B97F4A7C15ull; }
};

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

struct Rounding;
void AddColor(Hash& h, Color c, const Rounding* rounding);

void AddOutline(Hash& h, const Component& component, const Rounding* rounding) {
    const Outline* outline = component.GetComponent<Outline>();
    const bool on = outline && outline->enabled();
    h.Add(on);
    if (!on) return;
    AddColor(h, outline->effectColor(), rounding);
    h.Add(outline->effectDistance());
    h.Add(outline->useGraphicAlpha());
}

// Where a frame's signature is taken of what reaches the screen: places in whole pixels, colours in
// the 8-bit steps the output has.
struct Rounding {
    Matrix4x4 toPixels;
};

void AddColor(Hash& h, Color c, const Rounding* rounding) {
    if (!rounding) return h.Add(c);
    const std::uint8_t bytes[4] = {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    h.Bytes(bytes, sizeof bytes);
}

// The corners of the item's box in whole pixels: an item that moved, turned or grew by less than
// half a pixel keeps them.
void AddPlace(Hash& h, const DrawEntry& e, const Rounding* rounding) {
    if (!rounding) {
        h.Add(e.world);
        h.Add(e.rect);
        return;
    }
    Rect box = e.rect;
    if (e.kind == DrawEntry::Kind::Sprite) {
        const Vector2 size = static_cast<const SpriteRenderer*>(e.component)->size();
        box = Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    const Matrix4x4 m = rounding->toPixels * e.world;
    const Vector3 corners[3] = {
        {box.x, box.y, 0}, {box.x + box.width, box.y, 0}, {box.x, box.y + box.height, 0}};
    for (const Vector3& corner : corners) {
        const Vector3 p = m.MultiplyPoint(corner);
        const float whole[2] = {std::floor(p.x + 0.5f), std::floor(p.y + 0.5f)};
        h.Bytes(whole, sizeof whole);
    }
    // What lies nearer the camera covers what lies behind it, whatever the pixels.
    h.Add(e.world.m[2][3]);
}

void AddEntry(Hash& h, const DrawEntry& e, const Rounding* rounding = nullptr) {
    h.Add(e.kind);
    h.Add(e.component);
    if (!e.component || !e.component->IsAlive()) return;
    AddPlace(h, e, rounding);
    AddColor(h, e.tint, rounding);
    h.Add(e.clipped);
    if (e.clipped) h.Add(e.clip);
    switch (e.kind) {
        case DrawEntry::Kind::Sprite: {
            const auto* s = static_cast<const SpriteRenderer*>(e.component);
            h.Add(s->sprite());
            AddColor(h, s->color(), rounding);
            h.Add(s->size());
            h.Add(s->flipX());
            h.Add(s->flipY());
            break;
        }
        case DrawEntry::Kind::Image: {
            const auto* i = static_cast<const Image*>(e.component);
            h.Add(i->sprite());
            AddColor(h, i->color(), rounding);
            h.Add(i->fillAmount());
            h.Add(i->fillMethod());
            h.Add(i->fillOrigin());
            h.Add(i->fillClockwise());
            h.Add(i->preserveAspect());
            AddOutline(h, *e.component, rounding);
            break;
        }
        case DrawEntry::Kind::RawImage: {
            const auto* r = static_cast<const RawImage*>(e.component);
            h.Add(r->texture().get());
            AddColor(h, r->color(), rounding);
            h.Add(r->uvRect());
            break;
        }
        case DrawEntry::Kind::Text: {
            const auto* t = static_cast<const Text*>(e.component);
            h.Add(t->text());
            h.Add(t->font());
            h.Add(t->fontSize());
            AddColor(h, t->color(), rounding);
            h.Add(t->alignment());
            h.Add(t->richText());
            h.Add(t->horizontalOverflow());
            h.Add(t->verticalOverflow());
            h.Add(t->lineSpacing());
            AddOutline(h, *e.component, rounding);
            break;
        }
        case DrawEntry::Kind::Button:
            break;
    }
}

// World to output pixels, as the renderer maps them (an orthographic view of the camera's half
// height, the output's aspect).
Matrix4x4 ToPixels(const Camera* camera, int width, int height) {
    float halfHeight = camera ? camera->orthographicSize() : 5;
    if (std::fabs(halfHeight) < 1e-6f) halfHeight = 1e-6f;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    Matrix4x4 view;
    if (camera) {
        const Transform& t = camera->transform();
        view = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::One()).Inverse();
    }
    Matrix4x4 pixels;
    pixels.m[0][0] = static_cast<float>(width) / (2 * halfHeight * aspect);
    pixels.m[1][1] = -static_cast<float>(height) / (2 * halfHeight);
    pixels.m[0][3] = static_cast<float>(width) * 0.5f;
    pixels.m[1][3] = static_cast<float>(height) * 0.5f;
    return pixels * view;
}

void AddView(Hash& h, const Camera* camera, int width, int height) {
    h.Add(width);
    h.Add(height);
    h.Add(camera != nullptr);
    if (camera) {
        h.Add(camera->backgroundColor());
        h.Add(camera->orthographicSize());
        h.Add(camera->transform().localToWorldMatrix());
    }
}

}  // namespace

FrameSignature::Parts FrameSignature::Split(const std::vector<DrawEntry>& entries, const Camera* camera,
                                            int width, int height) {
    // Ambient items coming and going move the others' places in the list but not their order, so the
    // steady part leaves places out; the ambient part keeps its items' places, which tell how they lie
    // among the rest.
    Hash steady, ambient;
    AddView(steady, camera, width, height);
    const Rounding rounding{ToPixels(camera, width, height)};
    size_t ambientCount = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const DrawEntry& e = entries[i];
        if (!e.ambient) {
            AddEntry(steady, e, &rounding);
            continue;
        }
        ++ambientCount;
        ambient.Add(i);
        AddEntry(ambient, e, &rounding);
    }
    steady.Add(entries.size() - ambientCount);
    ambient.Add(ambientCount);
    return {steady.value, ambient.value};
}

std::uint64_t FrameSignature::OfEntry(const DrawEntry& entry) {
    Hash h;
    AddEntry(h, entry);
    return h.value;
}

}  // namespace engine
