#pragma once
// Draws the scene with SDL2's renderer through an orthographic camera: world sprites and UI canvases in
// the drawing order of DrawOrder, each as textured triangles, so rotations, mirroring and turns about the
// vertical axis all come out of the same projection.
//
// How things are drawn:
//  - Every item is a quad (or, for fills, a polygon) whose corners are taken through the object's world
//    matrix and the camera onto the screen. A quad turned about y therefore narrows by cos(angle) and,
//    past 90 degrees, shows mirrored. Quads are drawn from both sides: nothing is culled for facing the
//    other way. A card shows its back because its back picture lies on the side the player sees when the
//    card is turned over (its layers sit at different local depths, and the drawing order puts the nearer
//    one last), not because the renderer hides faces that point away.
//  - No depth clipping: an item behind the camera or past its far plane is drawn like any other. Items
//    whose quad lies wholly off the screen are skipped.
//  - Sprites: the sprite renderer's size (world units) centred on the object, its colour multiplied in,
//    flips swap the texture coordinates. Images fill their rectangle (or the part fillAmount shows:
//    horizontal, vertical or radial), tinted by colour and canvas-group alpha; an image without a sprite
//    is a plain rectangle of its colour. Raw images show their texture's uvRect. Texts are rendered at
//    the size they cover on the screen and cached (see TextRenderer); an Outline on the same object
//    draws four offset copies in its colour underneath. Items under a RectMask2D are cut to its rectangle.
//  - Textures are filtered linearly; pictures come from the SpriteLibrary and are packed into a few atlas
//    textures, so consecutive items go to SDL as one batch whatever their pictures.
//  - On an output that keeps its pixels from one frame to the next (a software rasteriser's, see
//    SetOutputKeepsPixels), Render draws again only the parts of the screen where an item appeared,
//    went, moved, changed or changed places with another: each such part (grown until every item
//    touching it lies inside it, or clipped to it where clipping is exact, see SetClipsExactly) is
//    cleared and those items drawn again in the same order. A rasteriser without a graphics card pays
//    for every pixel it blends, and while a few cards fly most of the screen stays as it was.
//    The pixels are the same as drawing everything (SetShortcuts(false) does that, for comparison).
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class Camera;
class Scene;
class SpriteLibrary;
class FontLibrary;
struct Texture;

class SdlRenderer {
public:
    struct Stats {
        int sprites = 0;
        int images = 0;
        int texts = 0;
        int skipped = 0;    // off the screen, transparent or of zero size
        int drawCalls = 0;  // SDL_RenderGeometry calls
        int redrawnAreas = 0;  // clipped redraws of changed parts; 0 for a whole frame drawn
        bool wholeFrame = false;
    };

    // The renderer stays the caller's; textures made here are released with this object, which must go
    // before the renderer does.
    explicit SdlRenderer(SDL_Renderer* renderer);
    SdlRenderer(SDL_Renderer* renderer, SpriteLibrary& sprites, FontLibrary& fonts);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Clears to the camera's background colour and draws the scene through it. Without a camera: the
    // scene's main camera (tagged main first, else the first enabled one); with none at all, a default
    // view of half-height 5 around the origin over black.
    void Render(const Scene& scene, const Camera* camera = nullptr);
    // The same for entries already collected (the app collects once to tell whether the frame changed).
    void Render(const std::vector<DrawEntry>& entries, const Camera* camera);
    // Draws a collected draw list without clearing.
    void Draw(const std::vector<DrawEntry>& entries, const Camera* camera);

    // Where a world point lands on the output, in pixels from the top-left corner, for a camera (or the
    // default view) at the renderer's current output size.
    Vector2 WorldToPixel(Vector3 world, const Camera* camera) const;

    // Whether what Render drew is still on the output at the next Render: true for a surface and for
    // Mesa's software OpenGL, which copies its back buffer to the window; not promised by a graphics
    // card's driver. Only then are unchanged parts left as they are. Off by default.
    void SetOutputKeepsPixels(bool keeps) {
        outputKeepsPixels_ = keeps;
        Invalidate();
    }
    // Whether a clip rectangle on the output keeps, inside it, the very pixels of drawing unclipped: true
    // for OpenGL, whose scissor test only drops fragments; not for SDL's software renderer, whose
    // clipped scaled copies pick other texels. Then a changed part is redrawn clipped to itself instead
    // of growing until every item touching it lies inside. Off by default.
    void SetClipsExactly(bool exact) {
        clipsExactly_ = exact;
        Invalidate();
    }
    // Redrawing only what changed (on by default) leaves the pixels as they are; off, Render clears
    // and draws every item each time, for comparison.
    void SetShortcuts(bool on) {
        shortcuts_ = on;
        Invalidate();
    }
    // The next Render draws the whole frame again (e.g. after the renderer lost its target textures).
    void Invalidate() { previousFrame_ = 0; }
    bool shortcuts() const { return shortcuts_; }

    const Stats& stats() const { return stats_; }
    void ClearCaches();

    // The camera Render uses for a scene, or null.
    static const Camera* MainCameraOf(const Scene& scene);

private:
    struct TextureFree {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureFree>;
    using Slot = SpriteAtlas::Slot;
    struct RawTexture {
        std::weak_ptr<const Texture> source;
        TexturePtr texture;
        Slot slot;
    };

    Matrix4x4 ViewMatrix(const Camera* camera, int width, int height) const;
    const Slot* SpriteSlot(const std::string& name);
    const Slot* RawSlot(const std::shared_ptr<const Texture>& texture);
    // A slot's own texture coordinates for a point of the picture in 0..1 (top-left origin).
    static Vector2 MapUv(const Slot* slot, Vector2 uv);

    void DrawSprite(const DrawEntry& e, const Matrix4x4& m);
    void DrawImage(const DrawEntry& e, const Matrix4x4& m);
    void DrawRawImage(const DrawEntry& e, const Matrix4x4& m);
    void DrawText(const DrawEntry& e, const Matrix4x4& m);

    // What an item drew, recorded before anything goes to SDL: its triangles by texture, where they
    // landed on the output and the item's own signature.
    struct Piece {
        SDL_Texture* texture = nullptr;
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Item {
        const Component* key = nullptr;
        uint64_t signature = 0;
        int firstPiece = 0, pieceCount = 0;
        SDL_Rect bounds{0, 0, 0, 0};  // empty when it drew nothing
        bool alwaysRedrawn = false;   // its look is not all in its signature (a vertex modifier)
    };

    // Records the items' triangles (and counts them in stats_).
    void Record(const std::vector<DrawEntry>& entries, const Camera* camera);
    // Sends the recorded items touching area (all of them without one) to SDL, batched.
    void Replay(const SDL_Rect* area);
    // The parts of the output to draw again, from this frame's items against the last one's; false when
    // the whole frame must be drawn.
    bool ChangedAreas(std::vector<SDL_Rect>& areas) const;
    void FinishFrame();

    // Batching: consecutive triangles with the same texture go to SDL in one call.
    void Emit(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
              int indexCount);
    void Batch(const Piece& piece);
    // Emit for an item under a RectMask2D whose triangles reach past its clip: only the parts inside.
    void EmitClipped(SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices, int indexCount);
    // A quad from local corners (lower-left, lower-right, upper-right, upper-left) and their texture
    // coordinates; false when it is off the screen.
    bool EmitQuad(SDL_Texture* texture, const Matrix4x4& m, const Vector2 local[4], const Vector2 uv[4],
                  Color c);
    void Flush();

    SDL_Renderer* renderer_;
    SpriteLibrary& sprites_;
    FontLibrary& fonts_;
    TextRenderer text_;
    int width_ = 0, height_ = 0;
    bool shortcuts_ = true;
    bool outputKeepsPixels_ = false;
    bool clipsExactly_ = false;
    uint64_t frame_ = 0, previousFrame_ = 0;  // signatures of what applies to every item
    std::vector<Piece> pieces_;
    std::vector<Item> items_, previousItems_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    float boundsX0_ = 0, boundsY0_ = 0, boundsX1_ = 0, boundsY1_ = 0;
    // The clip of the item being recorded, in output pixels, while it has one.
    bool clipping_ = false;
    float clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    Stats stats_;
    uint64_t spriteGeneration_ = 0;
    SpriteAtlas atlas_;
    std::unordered_map<std::string, Slot> spriteSlots_;
    std::unordered_map<const Texture*, RawTexture> rawTextures_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<TextRenderer::Glyph> glyphScratch_;
};

}  // namespace engine
