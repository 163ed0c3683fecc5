#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <unordered_map>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// One sorted item: a world sprite, or a canvas with its graphics.
struct Item {
    int layer = 0;
    int order = 0;
    bool isCanvas = false;
    float z = 0;
    size_t sequence = 0;
    std::vector<DrawEntry> entries;
};

struct Walk {
    bool withButtons = false;
    std::vector<Item> items;
    std::vector<Button*> buttons;
    size_t sequence = 0;
};

struct Context {
    int canvasItem = -1;  // index into items of the canvas collecting UI here, -1 outside canvases
    bool uiHidden = false;
    float alpha = 1;
    bool raycastable = true;
    bool clipped = false;
    Rect clip;
};

Rect RectOf(const GameObject& object) {
    const RectTransform* rt = object.GetComponent<RectTransform>();
    return rt ? rt->rect() : Rect{};
}

void AddUi(Walk& walk, const Context& ctx, Canvas* canvas, DrawEntry::Kind kind, Component* c,
           const Matrix4x4& world, const GameObject& object) {
    Item& item = walk.items[static_cast<size_t>(ctx.canvasItem)];
    DrawEntry e;
    e.kind = kind;
    e.component = c;
    e.world = world;
    e.canvas = canvas;
    e.rect = RectOf(object);
    e.tint = Color::White().WithAlpha(ctx.alpha);
    e.raycastable = ctx.raycastable;
    if (ctx.clipped) {
        e.clipped = true;
        e.clip = ctx.clip;
        // Wholly outside its window (a list row scrolled away): neither drawn nor hit.
        if (e.clip.width <= 0 || e.clip.height <= 0) return;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        const Vector2 corners[4] = {e.rect.min(), {e.rect.x + e.rect.width, e.rect.y},
                                    e.rect.max(), {e.rect.x, e.rect.y + e.rect.height}};
        for (const Vector2& c : corners) {
            const Vector3 w = world.MultiplyPoint(Vector3{c.x, c.y, 0});
            x0 = std::min(x0, w.x);
            x1 = std::max(x1, w.x);
            y0 = std::min(y0, w.y);
            y1 = std::max(y1, w.y);
        }
        // A text may draw past its rectangle, so only a rectangle with size is judged by it.
        const bool sized = e.rect.width > 0 && e.rect.height > 0 && kind != DrawEntry::Kind::Text;
        if (sized && (x1 < e.clip.x || x0 > e.clip.x + e.clip.width || y1 < e.clip.y ||
                      y0 > e.clip.y + e.clip.height))
            return;
    }
    e.sortingLayer = item.layer;
    e.sortingOrder = item.order;
    item.entries.push_back(e);
}

void Visit(Walk& walk, const Transform& t, Context ctx, Canvas* sortingCanvas) {
    const GameObject& object = *t.gameObject();
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    if (const RectTransform* rt = object.GetComponent<RectTransform>()) rt->RefreshLayout();
    Matrix4x4 world = t.localToWorldMatrix();

    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (!canvas->enabled()) {
            ctx.uiHidden = true;
        } else if (ctx.canvasItem < 0 || canvas->overrideSorting()) {
            Item item;
            item.layer = canvas->sortingLayerIndex();
            item.order = canvas->sortingOrder();
            item.isCanvas = true;
            item.z = world.m[2][3];
            item.sequence = walk.sequence++;
            walk.items.push_back(std::move(item));
            ctx.canvasItem = static_cast<int>(walk.items.size() - 1);
            sortingCanvas = canvas;
        }
    }
    for (CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups()) {
            ctx.alpha = 1;
            ctx.raycastable = true;
        }
        ctx.alpha *= g->alpha();
        ctx.raycastable = ctx.raycastable && g->blocksRaycasts();
    }
    for (RectMask2D* mask : object.GetComponents<RectMask2D>()) {
        if (!mask->enabled()) continue;
        const Rect bounds = mask->WorldBounds();
        ctx.clip = ctx.clipped ? RectMask2D::Intersect(ctx.clip, bounds) : bounds;
        ctx.clipped = true;
    }

    const bool ui = ctx.canvasItem >= 0 && !ctx.uiHidden;
    auto addUi = [&](DrawEntry::Kind kind, Component* c) {
        AddUi(walk, ctx, sortingCanvas, kind, c, world, object);
    };
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* sr = dynamic_cast<SpriteRenderer*>(c)) {
            if (sr->sprite().empty()) continue;
            Item item;
            item.layer = sr->sortingLayerIndex();
            item.order = sr->sortingOrder();
            item.z = world.m[2][3];
            item.sequence = walk.sequence++;
            DrawEntry e;
            e.kind = DrawEntry::Kind::Sprite;
            e.component = sr;
            e.world = world;
            e.sortingLayer = item.layer;
            e.sortingOrder = item.order;
            item.entries.push_back(e);
            walk.items.push_back(std::move(item));
        } else if (!ui) {
            continue;
        } else if (dynamic_cast<Image*>(c)) {
            addUi(DrawEntry::Kind::Image, c);
        } else if (dynamic_cast<RawImage*>(c)) {
            addUi(DrawEntry::Kind::RawImage, c);
        } else if (dynamic_cast<Text*>(c)) {
            addUi(DrawEntry::Kind::Text, c);
        } else if (auto* b = dynamic_cast<Button*>(c)) {
            walk.buttons.push_back(b);
        }
    }
    if (walk.withButtons && ui)
        for (Button* b : object.GetComponents<Button>())
            if (b->enabled()) addUi(DrawEntry::Kind::Button, b);

    for (const Transform* child : t.children()) Visit(walk, *child, ctx, sortingCanvas);
}

std::vector<DrawEntry> Run(const Scene& scene, bool withButtons) {
    Walk walk;
    walk.withButtons = withButtons;
    for (const Transform* root : scene.roots()) Visit(walk, *root, Context{}, nullptr);

    std::stable_sort(walk.items.begin(), walk.items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.isCanvas != b.isCanvas) return !a.isCanvas;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });

    std::vector<DrawEntry> out;
    for (Item& item : walk.items)
        for (DrawEntry& e : item.entries) out.push_back(e);

    // Button tints land on their target graphics once every graphic is known.
    if (!walk.buttons.empty()) {
        std::unordered_map<const Component*, size_t> at;
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i].kind != DrawEntry::Kind::Sprite && out[i].kind != DrawEntry::Kind::Button)
                at[out[i].component] = i;
        for (Button* b : walk.buttons) {
            auto it = at.find(b->ResolvedTargetGraphic());
            if (it != at.end()) out[it->second].tint = out[it->second].tint * b->CurrentTint();
        }
    }
    return out;
}

}  // namespace

std::vector<DrawEntry> DrawOrder::Collect(const Scene& scene) {
    return Run(scene, false);
}

std::vector<DrawEntry> DrawOrder::CollectWithButtons(const Scene& scene) {
    return Run(scene, true);
}

}  // namespace engine
