/*
 * Turns a sorted list of draw entries into SDL triangles and redraws just the changed parts of the
 * output when it can. Record converts entries into items, each owning a run of pieces in shared
 * vertex and index arrays, plus a signature and pixel bounds. ChangedAreas compares those items
 * with the previous frame's, Replay batches the pieces by texture into draw calls, and FinishFrame
 * keeps the items for the next comparison. That order is required, because each step reads what
 * the one before it left in the members. Sprites share atlas pages, while raw images have textures
 * of their own.
 */
#include "engine/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Half the visible height in world units when there is no camera, so ten units fill the output
// from top to bottom.
constexpr float kDefaultHalfHeight = 5;

// Clamps first, because converting an out-of-range float to a byte is undefined. Adding 0.5 rounds
// to nearest: 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
    auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Applies the x and y rows of an affine matrix to a point at z = 0; there is no perspective
// divide.
SDL_FPoint Project(const Matrix4x4& m, Vector2 p) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][3], m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][3]};
}

// Texts are rendered at whole pixel sizes, coarser for big ones, so a text being scaled by a tween
// does not render a new texture every frame.
int QuantisedSize(float pixels) {
    // Rounding down to a step keeps nearby sizes on one texture: 100 becomes 96, 51 becomes 48 and
    // 25 becomes 24, while 24 and below stay exact.
    int px = static_cast<int>(std::lround(pixels));
    if (px > 96) return px / 8 * 8;
    if (px > 48) return px / 4 * 4;
    if (px > 24) return px / 2 * 2;
    return px;
}

// The point where a ray from the rectangle's centre at angle (radians, y up) leaves the rectangle, with
// the angle measured in the rectangle's own 0..1 square, as radial fills are.
Vector2 RadialEdgePoint(const Rect& r, float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Stretches the direction until its longer component is 0.5, which is the square's edge. Angle
    // 0 gives (1, 0.5), the middle of the right side, and 45 degrees gives the corner (1, 1).
    float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
    return {r.x + (0.5f + dx * k) * r.width, r.y + (0.5f + dy * k) * r.height};
}

}  // namespace

// Uses the process-wide sprite and font libraries; the other constructor takes them as references,
// and they must outlive the renderer.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : SdlRenderer(renderer, SpriteLibrary::Instance(), FontLibrary::Instance()) {}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts)
    : renderer_(renderer), sprites_(sprites), fonts_(fonts), text_(renderer, fonts), atlas_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() = default;

// Forgetting the kept frame makes the next Render draw everything. Sprite slots and the atlas must
// be cleared together, since the slots hold texture pointers handed out by the atlas.
void SdlRenderer::ClearCaches() {
    previousFrame_ = 0;
    previousItems_.clear();
    spriteSlots_.clear();
    atlas_.Clear();
    rawTextures_.clear();
    text_.Clear();
}

// A camera tagged as main wins wherever it stands in the list; otherwise the scene's first camera
// is used. The result is null when the scene has none, which the callers accept as the default
// view.
const Camera* SdlRenderer::MainCameraOf(const Scene& scene) {
    const Camera* first = nullptr;
    for (const Camera* c : Camera::allCameras()) {
        if (&c->scene() != &scene) continue;
        if (c->taggedMain()) return c;
        if (!first) first = c;
    }
    return first;
}

// Builds the transform from world to output pixels. At 800 x 600 with a half height of 5, one unit
// is 60 pixels, so the world point (1, 1) under the default view lands at (460, 240).
Matrix4x4 SdlRenderer::ViewMatrix(const Camera* camera, int width, int height) const {
    float halfHeight = camera ? camera->orthographicSize() : kDefaultHalfHeight;
    // A size near zero would make the divisions below blow up, so it is replaced by a tiny
    // positive one.
    if (std::fabs(halfHeight) < 1e-6f) halfHeight = 1e-6f;
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    const float halfWidth = halfHeight * aspect;
    Matrix4x4 view;  // world to camera space; the default view sits at the origin
    if (camera) {
        const Transform& t = camera->transform();
        // The camera's scale is left out on purpose of the formula: a unit scale is passed, so
        // zoom comes from the orthographic size alone.
        view = Matrix4x4::TRS(t.position(), t.rotation(), Vector3::One()).Inverse();
    }
    Matrix4x4 pixels;  // camera space to pixels, y down
    pixels.m[0][0] = static_cast<float>(width) / (2 * halfWidth);
    pixels.m[0][3] = static_cast<float>(width) * 0.5f;
    pixels.m[1][1] = -static_cast<float>(height) / (2 * halfHeight);
    pixels.m[1][3] = static_cast<float>(height) * 0.5f;
    return pixels * view;
}

// Asks SDL for the current output size rather than using the one stored by Record, so it also
// works before the first frame.
Vector2 SdlRenderer::WorldToPixel(Vector3 world, const Camera* camera) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Vector3 p = ViewMatrix(camera, w, h).MultiplyPoint(world);
    return {p.x, p.y};
}

void SdlRenderer::Render(const Scene& scene, const Camera* camera) {
    if (!camera) camera = MainCameraOf(scene);
    Render(DrawOrder::Collect(scene), camera);
}

// Draws a frame over its background, either whole or limited to the areas that differ from the
// kept frame. Partial drawing needs shortcuts_ enabled and an output that still holds the last
// frame's pixels.
void SdlRenderer::Render(const std::vector<DrawEntry>& entries, const Camera* camera) {
    Color bg = camera ? camera->backgroundColor() : Color::Black();
    SDL_Color c = ToSdl(bg.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    // Must come before ChangedAreas, which compares the items and frame value filled in here.
    Record(entries, camera);
    std::vector<SDL_Rect> areas;
    if (!shortcuts_ || !outputKeepsPixels_ || !ChangedAreas(areas)) {
        SDL_RenderClear(renderer_);
        Replay(nullptr);
        stats_.wholeFrame = true;
    } else {
        // An empty list is a valid outcome: nothing changed, so the loop does not run and the kept
        // pixels stay.
        for (const SDL_Rect& area : areas) {
            if (clipsExactly_) SDL_RenderSetClipRect(renderer_, &area);
            // Blending is off so that the background replaces the old pixels; it is turned on
            // again before the items are drawn over it.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_RenderFillRect(renderer_, &area);
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            Replay(&area);
            ++stats_.redrawnAreas;
        }
        if (clipsExactly_) SDL_RenderSetClipRect(renderer_, nullptr);
    }
    FinishFrame();
    // FinishFrame has just stored this frame as reusable. Without the shortcuts it must not be, or
    // a later switch to partial drawing would compare against it.
    if (!shortcuts_ || !outputKeepsPixels_) previousFrame_ = 0;
}

// Draws the entries over whatever is on the output, without clearing it or looking for changes.
void SdlRenderer::Draw(const std::vector<DrawEntry>& entries, const Camera* camera) {
    Record(entries, camera);
    Replay(nullptr);
    FinishFrame();
    // What is on the output now is not the kept frame.
    previousFrame_ = 0;
}

// Collects geometry without drawing it, so the changes can be judged before anything reaches the
// output. Also sets the stored output size, which the Emit and Draw methods rely on.
void SdlRenderer::Record(const std::vector<DrawEntry>& entries, const Camera* camera) {
    stats_ = Stats{};
    // A new generation means the pictures behind the sprite names may differ, so cached slots are
    // dropped. The generation is also part of the frame value below, which forces a whole redraw.
    if (sprites_.generation() != spriteGeneration_) {
        spriteSlots_.clear();
        atlas_.Clear();
        spriteGeneration_ = sprites_.generation();
    }
    // A full atlas starts again before the frame rather than in its middle, where it would take
    // textures from items already recorded.
    if (atlas_.pageCount() >= 8) {
        atlas_.Clear();
        spriteSlots_.clear();
    }
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const Matrix4x4 view = ViewMatrix(camera, width_, height_);
    pieces_.clear();
    vertices_.clear();
    indices_.clear();
    items_.clear();
    items_.reserve(entries.size());
    for (const DrawEntry& e : entries) {
        // Dead components are filtered before any cast or call on them, and buttons have no
        // picture of their own to draw.
        if (!e.component || !e.component->IsAlive() || e.kind == DrawEntry::Kind::Button) continue;
        Item& item = items_.emplace_back();
        item.key = e.component;
        item.signature = FrameSignature::OfEntry(e);
        item.firstPiece = static_cast<int>(pieces_.size());
        // A vertex modifier may return other vertices for an unchanged text, so equal signatures
        // prove nothing for such an item.
        item.alwaysRedrawn =
            e.kind == DrawEntry::Kind::Text && static_cast<const Text*>(e.component)->hasVertexModifier();
        // An inverted box that Emit widens with each vertex. If nothing is emitted it stays
        // inverted, which the check after the switch detects.
        boundsX0_ = boundsY0_ = 1e30f;
        boundsX1_ = boundsY1_ = -1e30f;
        const Matrix4x4 m = view * e.world;
        clipping_ = e.clipped;
        if (clipping_) {
            // The clip rectangle goes through the view alone, not through the entry's own matrix.
            // The pixel y axis points down, so the two corners swap order, and min and max restore
            // it.
            const SDL_FPoint a = Project(view, {e.clip.x, e.clip.y});
            const SDL_FPoint b = Project(view, {e.clip.x + e.clip.width, e.clip.y + e.clip.height});
            clipX0_ = std::min(a.x, b.x);
            clipX1_ = std::max(a.x, b.x);
            clipY0_ = std::min(a.y, b.y);
            clipY1_ = std::max(a.y, b.y);
        }
        switch (e.kind) {
            case DrawEntry::Kind::Sprite:
                DrawSprite(e, m);
                break;
            case DrawEntry::Kind::Image:
                DrawImage(e, m);
                break;
            case DrawEntry::Kind::RawImage:
                DrawRawImage(e, m);
                break;
            case DrawEntry::Kind::Text:
                DrawText(e, m);
                break;
            case DrawEntry::Kind::Button:
                break;
        }
        clipping_ = false;
        item.pieceCount = static_cast<int>(pieces_.size()) - item.firstPiece;
        if (item.pieceCount > 0 && boundsX1_ >= boundsX0_) {
            // Whole pixels around everything it touched, with a pixel to spare for filtering.
            const int x0 = std::max(0, static_cast<int>(std::floor(boundsX0_)) - 1);
            const int y0 = std::max(0, static_cast<int>(std::floor(boundsY0_)) - 1);
            const int x1 = std::min(width_, static_cast<int>(std::ceil(boundsX1_)) + 1);
            const int y1 = std::min(height_, static_cast<int>(std::ceil(boundsY1_)) + 1);
            // Covers x from 10.3 to 20.2 with the pixels from 9 up to, but not including, 22.
            // Items wholly off the output get no new bounds here, so they cause no redrawing.
            if (x1 > x0 && y1 > y0) item.bounds = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
        }
    }
    // What every item depends on: the output, the view and the pictures behind the sprite names.
    uint64_t frame = 1469598103934665603ull;
    // Folds raw bytes into one hash, so the values mixed in must have no padding bytes of
    // undefined content.
    auto mix = [&frame](const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) frame = (frame ^ p[i]) * 1099511628211ull;
    };
    mix(&width_, sizeof width_);
    mix(&height_, sizeof height_);
    mix(&view, sizeof view);
    mix(&spriteGeneration_, sizeof spriteGeneration_);
    // The background belongs in the hash because areas without items show it; a new colour must
    // repaint everything. The colour is mixed as output bytes, so differences too small to show do
    // not count.
    const Color bg = camera ? camera->backgroundColor() : Color::Black();
    const SDL_Color bgBytes = ToSdl(bg.WithAlpha(1));
    mix(&bgBytes, sizeof bgBytes);
    frame_ = frame | 1;  // never 0, which stands for "no kept frame"
}

// Fills areas with the parts to redraw and returns true, or returns false when the whole frame
// should be drawn. An empty list with true means that nothing changed.
bool SdlRenderer::ChangedAreas(std::vector<SDL_Rect>& areas) const {
    areas.clear();
    if (previousFrame_ == 0 || previousFrame_ != frame_) return false;
    std::unordered_map<const Component*, int> before;
    before.reserve(previousItems_.size());
    // A component listed twice keeps its first index. Its later entry is then never marked as
    // seen, so that entry's old bounds are redrawn, which errs on the side of drawing more.
    for (int i = 0; i < static_cast<int>(previousItems_.size()); ++i) before.emplace(previousItems_[i].key, i);
    std::vector<bool> seen(previousItems_.size(), false);
    auto add = [&areas](const SDL_Rect& r) {
        if (r.w > 0 && r.h > 0) areas.push_back(r);
    };
    int latest = -1;  // the largest earlier index among the items seen so far
    for (const Item& item : items_) {
        auto it = before.find(item.key);
        if (it == before.end()) {
            // An item without a predecessor has just its new bounds to paint.
            add(item.bounds);
            continue;
        }
        const Item& old = previousItems_[static_cast<size_t>(it->second)];
        seen[static_cast<size_t>(it->second)] = true;
        // An item now drawn over one it was under (or the other way round) changes their overlap,
        // which lies inside the later one of the two.
        const bool reordered = it->second < latest;
        latest = std::max(latest, it->second);
        if (reordered || item.alwaysRedrawn || old.alwaysRedrawn || old.signature != item.signature ||
            !SDL_RectEquals(&old.bounds, &item.bounds)) {
            // Both places are needed: the old one to uncover what lay behind, the new one to show
            // the item.
            add(old.bounds);
            add(item.bounds);
        }
    }
    for (size_t i = 0; i < previousItems_.size(); ++i)
        if (!seen[i]) add(previousItems_[i].bounds);

    // Where clipping is not exact, every item touching a part is drawn whole (a clipped, scaled copy may
    // pick other texels than the whole one), so a part grows until each item touching it lies inside
    // it. Parts that overlap become one, so nothing is drawn twice. Many small parts become their
    // bounding box, and when the parts cover most of the output the whole frame is drawn.
    bool grew = true;
    // Repeats until a round changes nothing, because a part that has grown may touch parts or
    // items it did not touch before. Parts only grow or merge, so the loop ends.
    while (grew) {
        grew = false;
        for (size_t i = 0; i < areas.size(); ++i)
            for (size_t j = i + 1; j < areas.size(); ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    grew = true;
                    // The erased element's successor now sits at j, so the index steps back to
                    // test it. As j starts at i + 1, it cannot fall below zero.
                    --j;
                }
        if (areas.size() > 16) {
            SDL_Rect all = areas[0];
            for (const SDL_Rect& r : areas) SDL_UnionRect(&all, &r, &all);
            areas.assign(1, all);
        }
        if (clipsExactly_) continue;  // merged parts may now touch others: merge again
        for (const Item& item : items_) {
            if (item.bounds.w <= 0) continue;
            for (SDL_Rect& area : areas) {
                SDL_Rect both;
                // Items that miss the part or already lie fully inside it need no growth; just
                // those crossing its border do.
                if (!SDL_IntersectRect(&item.bounds, &area, &both) || SDL_RectEquals(&both, &item.bounds)) continue;
                SDL_UnionRect(&area, &item.bounds, &area);
                grew = true;
            }
        }
    }
    // The parts no longer overlap, so their sizes can be added. The limit is 70 percent: at 800 x
    // 600, partial drawing is used below 336000 pixels. The 64-bit type leaves room for the
    // multiplications.
    long long area = 0;
    for (const SDL_Rect& r : areas) area += static_cast<long long>(r.w) * r.h;
    return area * 10 < static_cast<long long>(width_) * height_ * 7;
}

// Draws the recorded items in their order, which is the stacking order; with an area, just those
// touching it. A null area means everything.
void SdlRenderer::Replay(const SDL_Rect* area) {
    for (const Item& item : items_) {
        if (area && !SDL_HasIntersection(&item.bounds, area)) continue;
        for (int p = item.firstPiece; p < item.firstPiece + item.pieceCount; ++p)
            Batch(pieces_[static_cast<size_t>(p)]);
    }
    // The batch must be sent before returning, since the caller may change the clip rectangle or
    // the blend mode next.
    Flush();
}

void SdlRenderer::FinishFrame() {
    // The kept items serve for their key, signature and bounds; their piece ranges become stale
    // once the next Record clears the arrays. Swapping reuses the memory of both vectors.
    previousItems_.swap(items_);
    previousFrame_ = frame_;
    text_.EndFrame();
    // Entries whose picture has been released are swept out once the map holds more than 64, which
    // spares small maps the scan on each frame.
    if (rawTextures_.size() > 64)
        std::erase_if(rawTextures_, [](const auto& kv) { return kv.second.source.expired(); });
}

// Adds the sprite to the atlas on first use and remembers the slot under its name. A slot without
// a texture is remembered as well, so a failed sprite is not tried again until the slots are
// cleared; callers get null for it.
const SdlRenderer::Slot* SdlRenderer::SpriteSlot(const std::string& name) {
    auto it = spriteSlots_.find(name);
    if (it == spriteSlots_.end()) {
        it = spriteSlots_.emplace(name, atlas_.Add(*sprites_.Get(name))).first;
    }
    return it->second.texture ? &it->second : nullptr;
}

const SdlRenderer::Slot* SdlRenderer::RawSlot(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return nullptr;
    RawTexture& raw = rawTextures_[texture.get()];
    // The map is keyed by address, and a freed picture's address can be reused by a new one. The
    // weak reference tells the two apart, and holding it weakly does not keep the picture alive.
    if (raw.source.expired() || raw.source.lock() != texture || !raw.texture) {
        raw.source = texture;
        raw.texture.reset();
        raw.slot = Slot{};
        const Texture& t = *texture;
        // The upload below reads width * height * 4 bytes, so a picture with fewer is refused
        // instead of being read past its end.
        if (t.width > 0 && t.height > 0 &&
            t.rgba.size() >= static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4) {
            raw.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                t.width, t.height));
            if (raw.texture) {
                SDL_UpdateTexture(raw.texture.get(), nullptr, t.rgba.data(), t.width * 4);
                SDL_SetTextureBlendMode(raw.texture.get(), SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(raw.texture.get(), SDL_ScaleModeLinear);
                // The picture has its texture to itself, so its slot spans the full 0 to 1 range.
                raw.slot = Slot{raw.texture.get(), {0, 0}, {1, 1}, t.width, t.height};
            }
        }
    }
    return raw.texture ? &raw.slot : nullptr;
}

// Moves a coordinate within the picture to its place on the atlas page: in a slot from 0.25 to
// 0.5, the picture's middle 0.5 becomes 0.375. Without a slot there is no texture to address, and
// the value passes through.
Vector2 SdlRenderer::MapUv(const Slot* slot, Vector2 uv) {
    if (!slot) return uv;
    return {slot->uv0.x + uv.x * (slot->uv1.x - slot->uv0.x),
            slot->uv0.y + uv.y * (slot->uv1.y - slot->uv0.y)};
}

// Sends the gathered triangles as one draw call. batchTexture_ is kept, so the next piece with
// that texture continues without another flush.
void SdlRenderer::Flush() {
    if (batchIndices_.empty()) return;
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(),
                       static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                       static_cast<int>(batchIndices_.size()));
    ++stats_.drawCalls;
    batchVertices_.clear();
    batchIndices_.clear();
}

// Records one piece for the current item and widens the item's bounds. Indices are stored relative
// to the piece's first vertex; Batch shifts them later.
void SdlRenderer::Emit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount) {
    if (clipping_) {
        bool inside = true;
        // Geometry fully within the clip is recorded unchanged, so its triangle pair stays intact;
        // the costlier cutting is for what crosses or lies outside.
        for (int i = 0; i < vertexCount && inside; ++i) {
            const SDL_FPoint p = vertices[i].position;
            inside = p.x >= clipX0_ && p.x <= clipX1_ && p.y >= clipY0_ && p.y <= clipY1_;
        }
        if (!inside) return EmitClipped(texture, vertices, indices, indexCount);
    }
    Piece piece;
    piece.texture = texture;
    piece.firstVertex = static_cast<int>(vertices_.size());
    piece.vertexCount = vertexCount;
    piece.firstIndex = static_cast<int>(indices_.size());
    piece.indexCount = indexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    pieces_.push_back(piece);
    for (int i = 0; i < vertexCount; ++i) {
        boundsX0_ = std::min(boundsX0_, vertices[i].position.x);
        boundsX1_ = std::max(boundsX1_, vertices[i].position.x);
        boundsY0_ = std::min(boundsY0_, vertices[i].position.y);
        boundsY1_ = std::max(boundsY1_, vertices[i].position.y);
    }
}

namespace {

// Blends position, texture coordinate and colour by the same t, so the new corner lies on the edge
// between a and b in all three.
SDL_Vertex Between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    SDL_Vertex v;
    v.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    v.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
               mixByte(a.color.a, b.color.a)};
    return v;
}

// Keeps the part of a convex polygon on the inner side of one edge of the clip (Sutherland-Hodgman).
void ClipAgainst(std::vector<SDL_Vertex>& polygon, int axis, float limit, bool keepBelow) {
    auto value = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
    auto in = [&](const SDL_Vertex& v) { return keepBelow ? value(v) <= limit : value(v) >= limit; };
    std::vector<SDL_Vertex> out;
    out.reserve(polygon.size() + 2);
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& a = polygon[i];
        const SDL_Vertex& b = polygon[(i + 1) % polygon.size()];
        if (in(a)) out.push_back(a);
        // An edge with one end on each side gets a new corner at the crossing. From 4 to 14 with
        // the limit at 10, t is 6 / 10 = 0.6. The ends have different values here, so the divisor
        // is not zero.
        if (in(a) != in(b)) out.push_back(Between(a, b, (limit - value(a)) / (value(b) - value(a))));
    }
    polygon.swap(out);
}

}  // namespace

void SdlRenderer::EmitClipped(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                              int indexCount) {
    // Each triangle is cut to the clip rectangle and the rest laid out as a fan; the texture
    // coordinates and colours are taken along, so what remains looks as it did uncut.
    clipping_ = false;
    std::vector<SDL_Vertex> polygon;
    std::vector<int> fan;
    for (int t = 0; t + 2 < indexCount; t += 3) {
        polygon = {vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]};
        ClipAgainst(polygon, 0, clipX0_, false);
        if (!polygon.empty()) ClipAgainst(polygon, 0, clipX1_, true);
        if (!polygon.empty()) ClipAgainst(polygon, 1, clipY0_, false);
        if (!polygon.empty()) ClipAgainst(polygon, 1, clipY1_, true);
        // Fewer than three corners means that nothing of the triangle remains.
        if (polygon.size() < 3) continue;
        fan.clear();
        // Cutting a triangle by straight edges leaves a convex polygon, so a fan from corner 0
        // fills it. Five corners give (0,1,2), (0,2,3) and (0,3,4).
        for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k) fan.insert(fan.end(), {0, k, k + 1});
        Emit(texture, polygon.data(), static_cast<int>(polygon.size()), fan.data(), static_cast<int>(fan.size()));
    }
    clipping_ = true;
}

// Neighbouring pieces with the same texture are merged into one draw call. Pieces are never
// reordered to save calls, because that would change what covers what.
void SdlRenderer::Batch(const Piece& piece) {
    if (piece.texture != batchTexture_) {
        Flush();
        batchTexture_ = piece.texture;
    }
    // Indices start at the batch's current vertex count: with 4 vertices already gathered, index 3
    // of this piece becomes 7.
    const int base = static_cast<int>(batchVertices_.size());
    const auto first = vertices_.begin() + piece.firstVertex;
    batchVertices_.insert(batchVertices_.end(), first, first + piece.vertexCount);
    for (int i = 0; i < piece.indexCount; ++i)
        batchIndices_.push_back(base + indices_[static_cast<size_t>(piece.firstIndex + i)]);
}

// Expects corners in the order lower left, lower right, upper right, upper left, with y up in
// local space. Returns false when the quad lies wholly off the output, which the callers count as
// skipped.
bool SdlRenderer::EmitQuad(SDL_Texture* texture, const Matrix4x4& m, const Vector2 local[4],
                           const Vector2 uv[4], Color c) {
    SDL_Vertex v[4];
    const SDL_Color color = ToSdl(c);
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (int i = 0; i < 4; ++i) {
        v[i].position = Project(m, local[i]);
        v[i].color = color;
        v[i].tex_coord = {uv[i].x, uv[i].y};
        x0 = std::min(x0, v[i].position.x);
        x1 = std::max(x1, v[i].position.x);
        y0 = std::min(y0, v[i].position.y);
        y1 = std::max(y1, v[i].position.y);
    }
    // Compares the bounding box, so a rotated quad near a corner may pass although it shows
    // nothing; that costs a little drawing but loses no pixels.
    if (x1 < 0 || y1 < 0 || x0 > static_cast<float>(width_) || y0 > static_cast<float>(height_)) return false;
    // Two triangles sharing the upper-left to lower-right diagonal: SDL's software renderer draws such a
    // pair, when it is an upright rectangle on the screen, as one fast rectangle copy instead of triangles.
    static constexpr int kIndices[6] = {3, 2, 1, 3, 1, 0};
    Emit(texture, v, 4, kIndices, 6);
    return true;
}

void SdlRenderer::DrawSprite(const DrawEntry& e, const Matrix4x4& m) {
    const auto* sr = static_cast<const SpriteRenderer*>(e.component);
    const Vector2 size = sr->size();
    const Color color = sr->color();
    // Nothing would be visible, so the entry is dropped before its sprite is loaded into the
    // atlas.
    if (color.a <= 0 || size.x == 0 || size.y == 0) {
        ++stats_.skipped;
        return;
    }
    const Slot* slot = SpriteSlot(sr->sprite());
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // The sprite is centred on its origin, and its corners follow the order EmitQuad expects.
    const Vector2 local[4] = {{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}};
    // Flipping swaps the texture coordinates and leaves the corners alone. v is 0 at the top of
    // the picture, while local y points up, so the lower corners take vBottom, which is 1 unless
    // flipped.
    const float u0 = sr->flipX() ? 1.0f : 0.0f, u1 = 1 - u0;
    const float vTop = sr->flipY() ? 1.0f : 0.0f, vBottom = 1 - vTop;
    const Vector2 uv[4] = {MapUv(slot, {u0, vBottom}), MapUv(slot, {u1, vBottom}), MapUv(slot, {u1, vTop}),
                           MapUv(slot, {u0, vTop})};
    // Without a slot the null texture makes SDL fill the quad with the plain colour.
    if (EmitQuad(slot ? slot->texture : nullptr, m, local, uv, color))
        ++stats_.sprites;
    else
        ++stats_.skipped;
}

void SdlRenderer::DrawImage(const DrawEntry& e, const Matrix4x4& m) {
    const auto* img = static_cast<const Image*>(e.component);
    const Color color = img->color() * e.tint;
    Rect r = e.rect;
    const float fill = img->fillAmount();
    // The zero sizes must be ruled out here, because uvOf divides by the rectangle's width and
    // height.
    if (color.a <= 0 || r.width == 0 || r.height == 0 || fill <= 0) {
        ++stats_.skipped;
        return;
    }
    const Slot* tex = img->sprite().empty() ? nullptr : SpriteSlot(img->sprite());
    if (tex && img->preserveAspect() && tex->width > 0 && tex->height > 0) {
        float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
        float w = r.width, h = r.height;
        // Shrinks the side that is too long and centres the result. A square sprite in a 200 x 100
        // rectangle gets w = 100 and moves 50 to the right. The sizes are compared without sign,
        // and copysign then restores the sign of a mirrored rectangle.
        if (std::fabs(w) / std::fabs(h) > aspect)
            w = std::copysign(std::fabs(h) * aspect, w);
        else
            h = std::copysign(std::fabs(w) / aspect, h);
        r = Rect{r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    SDL_Texture* texture = tex ? tex->texture : nullptr;
    // Coordinates are relative to the whole rectangle r, so a partial fill uncovers part of the
    // picture instead of squeezing all of it into less space. The 1 - turns local y up into
    // texture v down.
    auto uvOf = [&](Vector2 p) { return MapUv(tex, {(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}); };

    // Draws the image's shape once in the given colour, moved by offset. It is shared by the
    // outline copies and the image itself, so both have the same fill outline.
    auto drawShape = [&](Color c, Vector2 offset) {
        if (fill >= 1 || img->fillMethod() != Image::FillMethod::Radial360) {
            Rect part = r;
            if (fill < 1) {
                if (img->fillMethod() == Image::FillMethod::Horizontal) {
                    // With a width of 100, a fill of 0.25 and the origin on the right, the part is
                    // 25 wide and starts 75 into the rectangle.
                    part.width = r.width * fill;
                    if (img->fillOrigin() == Image::Right) part.x = r.x + r.width - part.width;
                } else {
                    part.height = r.height * fill;
                    if (img->fillOrigin() == Image::Top) part.y = r.y + r.height - part.height;
                }
            }
            Vector2 local[4] = {{part.x, part.y},
                                {part.x + part.width, part.y},
                                {part.x + part.width, part.y + part.height},
                                {part.x, part.y + part.height}};
            Vector2 uv[4];
            // Computed before the offset is added, so a shifted copy shows the same part of the
            // picture.
            for (int i = 0; i < 4; ++i) uv[i] = uvOf(local[i]);
            for (Vector2& p : local) p += offset;
            return EmitQuad(texture, m, local, uv, c);
        }
        // Radial: a fan from the centre through the rectangle's edge, with a point at every corner the
        // sector passes, so the outline is exact.
        static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
        const float start = kStart[std::clamp(img->fillOrigin(), 0, 3)];
        // Angles grow anticlockwise with y up, so a clockwise fill sweeps in the negative
        // direction.
        const float sweep = fill * 2 * kPi * (img->fillClockwise() ? -1.0f : 1.0f);
        std::vector<float> angles{start};
        for (int k = -8; k <= 8; ++k) {
            float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
            // The position within the sweep, 0 at its start and 1 at its end, whichever way it
            // runs. Starting at the bottom, clockwise and half filled, the corners at -135 and
            // -225 degrees have 0.25 and 0.75 and are kept. The margins drop corners that coincide
            // with either end.
            float rel = (corner - start) / sweep;
            if (rel > 1e-4f && rel < 1 - 1e-4f) angles.push_back(corner);
        }
        // The start stays first; sorting by position in the sweep puts the corners in fan order
        // for both directions.
        std::sort(angles.begin() + 1, angles.end(),
                  [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
        angles.push_back(start + sweep);
        std::vector<SDL_Vertex> v;
        std::vector<int> idx;
        const SDL_Color sc = ToSdl(c);
        auto add = [&](Vector2 p) {
            Vector2 uv = uvOf(p);
            v.push_back(SDL_Vertex{Project(m, p + offset), sc, {uv.x, uv.y}});
        };
        // Vertex 0 is the centre that all the fan's triangles share. The half fill above has four
        // edge points, so it makes three triangles.
        add(r.center());
        for (float a : angles) add(RadialEdgePoint(r, a));
        for (int i = 1; i + 1 < static_cast<int>(v.size()); ++i) {
            idx.push_back(0);
            idx.push_back(i);
            idx.push_back(i + 1);
        }
        Emit(texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
        return true;
    };

    if (const Outline* outline = e.component->GetComponent<Outline>(); outline && outline->enabled()) {
        Color oc = outline->effectColor();
        if (outline->useGraphicAlpha()) oc.a *= color.a;
        const Vector2 d = outline->effectDistance();
        // Four copies shifted along the diagonals make up the outline. They come before the image
        // because later geometry covers earlier.
        for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
            drawShape(oc, o);
    }
    if (drawShape(color, {}))
        ++stats_.images;
    else
        ++stats_.skipped;
}

void SdlRenderer::DrawRawImage(const DrawEntry& e, const Matrix4x4& m) {
    const auto* raw = static_cast<const RawImage*>(e.component);
    const Color color = raw->color() * e.tint;
    const Rect& r = e.rect;
    if (color.a <= 0 || r.width == 0 || r.height == 0) {
        ++stats_.skipped;
        return;
    }
    const Slot* tex = RawSlot(raw->texture());
    const Rect uvr = raw->uvRect();
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const float u0 = uvr.x, u1 = uvr.x + uvr.width;
    // The uv rectangle counts y from the bottom and the texture's v from the top; a full rectangle
    // (0, 0, 1, 1) gives vBottom = 1 and vTop = 0. No MapUv is needed, as the texture is not an
    // atlas page.
    const float vBottom = 1 - uvr.y, vTop = 1 - (uvr.y + uvr.height);
    const Vector2 uv[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
    if (EmitQuad(tex ? tex->texture : nullptr, m, local, uv, color))
        ++stats_.images;
    else
        ++stats_.skipped;
}

void SdlRenderer::DrawText(const DrawEntry& e, const Matrix4x4& m) {
    const auto* text = static_cast<const Text*>(e.component);
    const Color color = text->color() * e.tint;
    const Rect& r = e.rect;
    if (color.a <= 0 || text->text().empty()) {
        ++stats_.skipped;
        return;
    }
    // Pixels per local unit along the text's vertical axis decide the size it is rendered at.
    const float scale = std::sqrt(m.m[0][1] * m.m[0][1] + m.m[1][1] * m.m[1][1]);
    const int pixelSize = QuantisedSize(static_cast<float>(text->fontSize()) * scale);
    // This also catches a font size of zero, which would otherwise be a divisor in the next step.
    if (pixelSize < 2) {
        ++stats_.skipped;
        return;
    }
    // Uses the quantised size, so dividing by k brings the rendered block back to local units. A
    // font size of 20 at scale 2.65 asks for 53 pixels, is rendered at 52 and has k = 2.6; the
    // matrix scales the small rest.
    const float k = static_cast<float>(pixelSize) / static_cast<float>(text->fontSize());  // pixels per unit
    // The value encodes a 3 x 3 grid: the remainder by 3 is the column from left to right, the
    // quotient the row from top to bottom. A value of 4 is the middle of both.
    const int align = static_cast<int>(text->alignment());
    TextRenderer::Style style;
    style.text = text->text();
    style.font = text->font();
    style.pixelSize = pixelSize;
    // Limits are converted to pixels and rounded up, so rounding alone does not cut space off. A
    // limit of 0 stands for none, which is why real ones are at least 1.
    style.wrapWidth = text->horizontalOverflow() == Text::HorizontalOverflow::Wrap
                          ? std::max(1, static_cast<int>(std::ceil(std::fabs(r.width) * k)))
                          : 0;
    style.maxHeight = text->verticalOverflow() == Text::VerticalOverflow::Truncate
                          ? std::max(1, static_cast<int>(std::ceil(std::fabs(r.height) * k + 0.5f)))
                          : 0;
    style.align = static_cast<TextRenderer::HorizontalAlign>(align % 3);
    style.lineSpacing = text->lineSpacing();
    style.richText = text->richText();
    // The tint is left out here and multiplied in at the vertices, so the style stays the same
    // while a tint fades.
    style.color = text->color();
    style.fit = text->bestFit();
    style.minPixelSize = std::max(1, static_cast<int>(static_cast<float>(text->minFontSize()) * k));
    if (text->horizontalOverflow() == Text::HorizontalOverflow::Overflow)
        style.boxWidth = std::max(1, static_cast<int>(std::ceil(std::fabs(r.width) * k)));

    // Places a block of bw x bh pixels in the rectangle by the alignment; returns its top-left corner
    // in local space.
    auto placeBlock = [&](float bw, float bh) {
        float w = bw / k, h = bh / k;
        float x = align % 3 == 0 ? r.x : align % 3 == 1 ? r.x + (r.width - w) * 0.5f : r.x + r.width - w;
        // Local y points up, so the block hangs down from the returned corner. A block 4 high in
        // the middle of a rectangle from 0 to 10 has its top at (10 + 4) / 2 = 7 and ends at 3.
        float top = align / 3 == 0 ? r.y + r.height : align / 3 == 1 ? r.y + (r.height + h) * 0.5f : r.y + h;
        return Vector2{x, top};
    };
    const Outline* outline = e.component->GetComponent<Outline>();
    if (outline && !outline->enabled()) outline = nullptr;

    // Text with a modifier is emitted glyph by glyph, as the modifier needs the vertices of each
    // one. They are handed over in local units before projection, six per glyph.
    if (text->hasVertexModifier()) {
        int bw = 0, bh = 0;
        if (!text_.Glyphs(style, glyphScratch_, bw, bh)) return;
        const Vector2 origin = placeBlock(static_cast<float>(bw), static_cast<float>(bh));
        std::vector<TextVertex> verts;
        verts.reserve(glyphScratch_.size() * 6);
        for (const TextRenderer::Glyph& g : glyphScratch_) {
            float x0 = origin.x + g.x / k, x1 = origin.x + (g.x + g.width) / k;
            // Glyph positions count down from the block's top, so they are subtracted from the
            // origin.
            float y0 = origin.y - g.y / k, y1 = origin.y - (g.y + g.height) / k;
            Color c = g.color.WithAlpha(g.color.a);
            verts.push_back({{x0, y0}, c});
            verts.push_back({{x1, y0}, c});
            verts.push_back({{x1, y1}, c});
            verts.push_back({{x1, y1}, c});
            verts.push_back({{x0, y1}, c});
            verts.push_back({{x0, y0}, c});
        }
        text->ApplyVertexModifier(verts);
        static constexpr Vector2 kUv[6] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {0, 1}, {0, 0}};
        static constexpr int kIdx[6] = {0, 1, 2, 3, 4, 5};
        // The modifier may change the length of the list; taking the smaller count avoids reading
        // vertices that are no longer there.
        const size_t n = std::min(glyphScratch_.size(), verts.size() / 6);
        for (size_t gi = 0; gi < n; ++gi) {
            // A glyph without a texture is passed over here but still has its six vertices in the
            // list, which keeps gi * 6 pointing at the right glyph.
            if (!glyphScratch_[gi].texture) continue;
            SDL_Vertex v[6];
            for (int i = 0; i < 6; ++i) {
                const TextVertex& tv = verts[gi * 6 + static_cast<size_t>(i)];
                // The tint is applied after the modifier, so colours set by the modifier are
                // tinted as well.
                v[i] = SDL_Vertex{Project(m, tv.position), ToSdl(tv.color * e.tint), {kUv[i].x, kUv[i].y}};
            }
            Emit(glyphScratch_[gi].texture, v, 6, kIdx, 6);
        }
        ++stats_.texts;
        return;
    }

    const TextRenderer::Block* block = text_.Render(style);
    if (!block || !block->texture) {
        ++stats_.skipped;
        return;
    }
    const Vector2 tl = placeBlock(static_cast<float>(block->width), static_cast<float>(block->height));
    const float w = static_cast<float>(block->width) / k, h = static_cast<float>(block->height) / k;
    // The block has its own texture, so the full range is used, with v flipped to match corners
    // that start at the lower left.
    const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    auto quad = [&](Vector2 offset, Color c) {
        const Vector2 local[4] = {{tl.x + offset.x, tl.y - h + offset.y},
                                  {tl.x + w + offset.x, tl.y - h + offset.y},
                                  {tl.x + w + offset.x, tl.y + offset.y},
                                  {tl.x + offset.x, tl.y + offset.y}};
        return EmitQuad(block->texture, m, local, uv, c);
    };
    if (outline) {
        Color oc = outline->effectColor();
        if (outline->useGraphicAlpha()) oc.a *= color.a;
        const Vector2 d = outline->effectDistance();
        for (Vector2 o : {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}})
            quad(o, oc);
    }
    // When the block already contains its colours, multiplying by the text colour again would
    // apply it twice, so just the tint and the text's alpha are used. Otherwise the full colour
    // comes from the vertices.
    const Color c = block->bakedColors ? e.tint.WithAlpha(e.tint.a * text->color().a) : color;
    if (quad({}, c))
        ++stats_.texts;
    else
        ++stats_.skipped;
}

}  // namespace engine
