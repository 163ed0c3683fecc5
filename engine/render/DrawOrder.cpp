/*
 * Flattens the scene tree into a list of draw entries, back to front. Run walks every root with
 * Visit, which turns each sprite and each self-sorting canvas into an Item and appends UI graphics
 * to the item of their canvas. Canvas, group, mask and ambient state flows down in a Context
 * passed by value, while the Walk gathers results for the whole scene. Run then sorts the items,
 * joins their entries and last applies button tints, which need the finished list.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/render/AmbientMotion.h"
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
    // Counts items in the order the walk makes them. No two share a number, so it settles every
    // remaining tie.
    size_t sequence = 0;
    // One entry for a sprite; for a canvas, its graphics in walk order, which the sort leaves
    // alone.
    std::vector<DrawEntry> entries;
};

// State of one whole traversal, passed by reference so that every visited object adds to the same
// lists.
struct Walk {
    bool withButtons = false;
    std::vector<Item> items;
    // Filled whether or not withButtons is set, because the tints are needed either way.
    std::vector<Button*> buttons;
    size_t sequence = 0;
};

// What an object inherits from those above it. Each Visit gets its own copy, so changes reach its
// children but not its siblings.
struct Context {
    // An index and not a pointer, because items grows during the walk and may move its elements.
    int canvasItem = -1;  // index into items of the canvas collecting UI here, -1 outside canvases
    bool uiHidden = false;
    float alpha = 1;
    bool raycastable = true;
    bool clipped = false;
    Rect clip;
    bool ambient = false;
};

// Appends one entry to the current canvas item, unless clipping rules it out. ctx.canvasItem must
// be a valid index, which Visit ensures by testing it first.
void AddUi(Walk& walk, const Context& ctx, Canvas* canvas, DrawEntry::Kind kind, Component* c,
           const Matrix4x4& world, const Rect& rect) {
    Item& item = walk.items[static_cast<size_t>(ctx.canvasItem)];
    DrawEntry e;
    e.kind = kind;
    e.component = c;
    e.world = world;
    e.canvas = canvas;
    e.rect = rect;
    e.tint = Color::White().WithAlpha(ctx.alpha);
    e.raycastable = ctx.raycastable;
    if (ctx.clipped) {
        e.clipped = true;
        e.clip = ctx.clip;
        // Wholly outside its window (a list row scrolled away): neither drawn nor hit.
        if (e.clip.width <= 0 || e.clip.height <= 0) return;
        // The bounds start inside out so that the first corner sets all four. A 100 by 50
        // rectangle turned by 90 degrees about its centre gets bounds 50 wide and 100 high. As the
        // bounds may be larger than a turned rectangle, the test can keep one that just misses the
        // clip but does not drop one that overlaps it.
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
        // Strict comparisons keep a rectangle that only touches the edge: with the clip starting
        // at x = 0, a right side at -1 is dropped and one at 0 is kept.
        if (sized && (x1 < e.clip.x || x0 > e.clip.x + e.clip.width || y1 < e.clip.y ||
                      y0 > e.clip.y + e.clip.height))
            return;
    }
    e.sortingLayer = item.layer;
    e.sortingOrder = item.order;
    e.ambient = ctx.ambient;
    item.entries.push_back(e);
}

// What a component is to the walk. Found by dynamic_cast once per concrete type and remembered: the
// walk runs every step over every object, and failed casts are most of its cost.
enum class Role : unsigned char {
    Other,
    Rect,
    Canvas,
    Group,
    Sprite,
    Image,
    RawImage,
    Text,
    Button,
    Ambient,
    Mask
};

// The first matching cast decides, so a derived class shares the role of its base, and the order
// of the tests matters for a class that matches more than one.
Role RoleOf(const Component& c) {
    // Keyed by the type's identity: a type seen under two type_info objects is only looked up twice.
    static std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    Role role = Role::Other;
    if (dynamic_cast<const RectTransform*>(&c))
        role = Role::Rect;
    else if (dynamic_cast<const Canvas*>(&c))
        role = Role::Canvas;
    else if (dynamic_cast<const CanvasGroup*>(&c))
        role = Role::Group;
    else if (dynamic_cast<const SpriteRenderer*>(&c))
        role = Role::Sprite;
    else if (dynamic_cast<const Image*>(&c))
        role = Role::Image;
    else if (dynamic_cast<const RawImage*>(&c))
        role = Role::RawImage;
    else if (dynamic_cast<const Text*>(&c))
        role = Role::Text;
    else if (dynamic_cast<const Button*>(&c))
        role = Role::Button;
    else if (dynamic_cast<const AmbientMotion*>(&c))
        role = Role::Ambient;
    else if (dynamic_cast<const RectMask2D*>(&c))
        role = Role::Mask;
    known.emplace(type, role);
    return role;
}

// Handles one object and then its children. Roles come first, then canvas, groups and masks update
// ctx, and only then are entries made, so those components also affect graphics on their own
// object.
void Visit(Walk& walk, const Transform& t, Context ctx, Canvas* sortingCanvas, const Matrix4x4* parentWorld) {
    const GameObject& object = *t.gameObject();
    // Returning here leaves out the whole subtree.
    if (!object.IsAlive() || !object.activeInHierarchy()) return;
    const auto& components = object.components();
    // Roles of the first few components, in order; objects rarely have more.
    constexpr size_t kKept = 12;
    Role roles[kKept];
    const size_t kept = std::min(components.size(), kKept);
    const RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    bool hasGroup = false;
    bool hasMask = false;
    // The first RectTransform and the first Canvas count, even if disabled; a dead component gets
    // the role Other.
    for (size_t i = 0; i < components.size(); ++i) {
        const Component& c = *components[i];
        const Role role = c.IsAlive() ? RoleOf(c) : Role::Other;
        if (i < kept) roles[i] = role;
        if (role == Role::Rect && !rect) rect = static_cast<const RectTransform*>(&c);
        if (role == Role::Canvas && !canvas) canvas = static_cast<Canvas*>(components[i].get());
        hasGroup = hasGroup || role == Role::Group;
        hasMask = hasMask || role == Role::Mask;
    }
    // Reads the kept role or works it out again: with 14 components, 0 to 11 come from the array
    // and 12 and 13 go through RoleOf. Array slots from kept on are never written, so they must
    // not be read directly.
    auto roleAt = [&](size_t i) {
        return i < kept ? roles[i] : (components[i]->IsAlive() ? RoleOf(*components[i]) : Role::Other);
    };

    // Must come before the matrix, because it brings up to date the position the matrix is built
    // from. Parents are visited first, so parentWorld is already current.
    if (rect) rect->RefreshLayout();
    // The parent's world matrix times this object's own, as localToWorldMatrix makes it, without
    // walking up the parents again for every object.
    const Matrix4x4 world =
        parentWorld ? *parentWorld * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale())
                    : t.localToWorldMatrix();

    if (canvas) {
        if (!canvas->enabled()) {
            // Nothing below sets this back, so even a nested canvas with its own sorting shows no
            // UI under a disabled one.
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
    // Alphas multiply: 0.5 inside 0.5 gives 0.25, but 0.5 if the inner group ignores its parents.
    // One group that lets raycasts through switches them off for everything below, until such a
    // reset.
    if (hasGroup)
        for (size_t i = 0; i < components.size(); ++i) {
            if (roleAt(i) != Role::Group) continue;
            const auto* g = static_cast<const CanvasGroup*>(components[i].get());
            if (!g->enabled()) continue;
            if (g->ignoreParentGroups()) {
                ctx.alpha = 1;
                ctx.raycastable = true;
            }
            ctx.alpha *= g->alpha();
            ctx.raycastable = ctx.raycastable && g->blocksRaycasts();
        }
    if (hasMask)
        for (size_t i = 0; i < components.size(); ++i) {
            if (roleAt(i) != Role::Mask) continue;
            const auto* mask = static_cast<const RectMask2D*>(components[i].get());
            if (!mask->enabled()) continue;
            const Rect bounds = mask->WorldBounds();
            // Nested masks can only shrink the clip. If they do not overlap, AddUi sees an empty
            // clip and drops the entry.
            ctx.clip = ctx.clipped ? RectMask2D::Intersect(ctx.clip, bounds) : bounds;
            ctx.clipped = true;
        }

    const bool ui = ctx.canvasItem >= 0 && !ctx.uiHidden;
    const Rect box = rect ? rect->rect() : Rect{};
    auto addUi = [&](DrawEntry::Kind kind, Component* c) {
        AddUi(walk, ctx, sortingCanvas, kind, c, world, box);
    };
    // The marker may come after the graphics it marks, so this object's entries are marked afterwards.
    const size_t itemsBefore = walk.items.size();
    // Entries from this position on belong to this object, as its children have not been visited
    // yet.
    const size_t uiBefore = ui ? walk.items[static_cast<size_t>(ctx.canvasItem)].entries.size() : 0;
    bool marked = false;
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->IsAlive() || !c->enabled()) continue;
        const Role role = roleAt(i);
        // Sprites are taken before the ui test, so hidden canvases, group alpha and masks do not
        // touch them.
        if (role == Role::Sprite) {
            auto* sr = static_cast<SpriteRenderer*>(c);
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
            e.ambient = ctx.ambient;
            item.entries.push_back(e);
            walk.items.push_back(std::move(item));
        } else if (role == Role::Ambient) {
            marked = true;
        } else if (!ui) {
            continue;
        } else if (role == Role::Image) {
            addUi(DrawEntry::Kind::Image, c);
        } else if (role == Role::RawImage) {
            addUi(DrawEntry::Kind::RawImage, c);
        } else if (role == Role::Text) {
            addUi(DrawEntry::Kind::Text, c);
        } else if (role == Role::Button) {
            walk.buttons.push_back(static_cast<Button*>(c));
        }
    }
    // Under an ambient parent the entries were marked when made. Otherwise they are marked now,
    // and the changed ctx passes the mark on to the children.
    if (marked && !ctx.ambient) {
        ctx.ambient = true;
        for (size_t i = itemsBefore; i < walk.items.size(); ++i)
            for (DrawEntry& e : walk.items[i].entries) e.ambient = true;
        // The canvas item may be older than itemsBefore and hold graphics of other objects, so
        // only the entries added here are marked.
        if (ui) {
            std::vector<DrawEntry>& own = walk.items[static_cast<size_t>(ctx.canvasItem)].entries;
            for (size_t i = uiBefore; i < own.size(); ++i) own[i].ambient = true;
        }
    }
    // A second pass, so that buttons follow all graphics of their object whatever the component
    // order, yet come before those of its children.
    if (walk.withButtons && ui)
        for (size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c->IsAlive() && roleAt(i) == Role::Button && c->enabled()) addUi(DrawEntry::Kind::Button, c);
        }

    // The address of world stays valid because the children are visited before this call returns.
    for (const Transform* child : t.children()) Visit(walk, *child, ctx, sortingCanvas, &world);
}

std::vector<DrawEntry> Run(const Scene& scene, bool withButtons) {
    Walk walk;
    walk.withButtons = withButtons;
    for (const Transform* root : scene.roots()) Visit(walk, *root, Context{}, nullptr, nullptr);

    // Layer outranks order, so layer 0 with order 2 is drawn before layer 1 with order 0. On a
    // full tie of layer and order, sprites precede canvases, then z 5 precedes z 1.
    std::stable_sort(walk.items.begin(), walk.items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.isCanvas != b.isCanvas) return !a.isCanvas;
        if (a.z != b.z) return a.z > b.z;
        return a.sequence < b.sequence;
    });

    std::vector<DrawEntry> out;
    size_t total = 0;
    for (const Item& item : walk.items) total += item.entries.size();
    out.reserve(total);
    for (Item& item : walk.items)
        for (DrawEntry& e : item.entries) out.push_back(e);

    // Button tints land on their target graphics once every graphic is known.
    if (!walk.buttons.empty()) {
        // Maps each graphic to its place in out, so it has to be built after sorting and joining.
        std::unordered_map<const Component*, size_t> at;
        for (size_t i = 0; i < out.size(); ++i)
            if (out[i].kind != DrawEntry::Kind::Sprite && out[i].kind != DrawEntry::Kind::Button)
                at[out[i].component] = i;
        for (Button* b : walk.buttons) {
            auto it = at.find(b->ResolvedTargetGraphic());
            // A target that was not collected, being hidden or clipped away, is skipped. Several
            // buttons on one target multiply their tints.
            if (it != at.end()) out[it->second].tint = out[it->second].tint * b->CurrentTint();
        }
    }
    return out;
}

}  // namespace

// Leaves out button entries, though button tints still show on the graphics.
std::vector<DrawEntry> DrawOrder::Collect(const Scene& scene) {
    return Run(scene, false);
}

std::vector<DrawEntry> DrawOrder::CollectWithButtons(const Scene& scene) {
    return Run(scene, true);
}

}  // namespace engine
