#include "engine/render/FrameSignature.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// FNV-1a over the bytes of what is fed in.
class Hash {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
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
};

void AddOutline(Hash& h, const Component& component) {
    const Outline* outline = component.GetComponent<Outline>();
    const bool on = outline && outline->enabled();
    h.Add(on);
    if (!on) return;
    h.Add(outline->effectColor());
    h.Add(outline->effectDistance());
    h.Add(outline->useGraphicAlpha());
}

void AddEntry(Hash& h, const DrawEntry& e) {
    h.Add(e.kind);
    h.Add(e.component);
    if (!e.component || !e.component->IsAlive()) return;
    h.Add(e.world);
    h.Add(e.rect);
    h.Add(e.tint);
    h.Add(e.clipped);
    if (e.clipped) h.Add(e.clip);
    switch (e.kind) {
        case DrawEntry::Kind::Sprite: {
            const auto* s = static_cast<const SpriteRenderer*>(e.component);
            h.Add(s->sprite());
            h.Add(s->color());
            h.Add(s->size());
            h.Add(s->flipX());
            h.Add(s->flipY());
            break;
        }
        case DrawEntry::Kind::Image: {
            const auto* i = static_cast<const Image*>(e.component);
            h.Add(i->sprite());
            h.Add(i->color());
            h.Add(i->fillAmount());
            h.Add(i->fillMethod());
            h.Add(i->fillOrigin());
            h.Add(i->fillClockwise());
            h.Add(i->preserveAspect());
            AddOutline(h, *e.component);
            break;
        }
        case DrawEntry::Kind::RawImage: {
            const auto* r = static_cast<const RawImage*>(e.component);
            h.Add(r->texture().get());
            h.Add(r->color());
            h.Add(r->uvRect());
            break;
        }
        case DrawEntry::Kind::Text: {
            const auto* t = static_cast<const Text*>(e.component);
            h.Add(t->text());
            h.Add(t->font());
            h.Add(t->fontSize());
            h.Add(t->color());
            h.Add(t->alignment());
            h.Add(t->richText());
            h.Add(t->horizontalOverflow());
            h.Add(t->verticalOverflow());
            h.Add(t->lineSpacing());
            AddOutline(h, *e.component);
            break;
        }
        case DrawEntry::Kind::Button:
            break;
    }
}

}  // namespace

std::uint64_t FrameSignature::Of(const std::vector<DrawEntry>& entries, const Camera* camera, int width,
                                 int height) {
    Hash h;
    h.Add(width);
    h.Add(height);
    h.Add(camera != nullptr);
    if (camera) {
        h.Add(camera->backgroundColor());
        h.Add(camera->orthographicSize());
        h.Add(camera->transform().localToWorldMatrix());
    }
    h.Add(entries.size());
    for (const DrawEntry& e : entries) AddEntry(h, e);
    return h.value;
}

std::uint64_t FrameSignature::OfEntry(const DrawEntry& entry) {
    Hash h;
    AddEntry(h, entry);
    return h.value;
}

}  // namespace engine
