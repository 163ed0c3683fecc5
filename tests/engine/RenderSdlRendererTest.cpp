/*
 * Draws small scenes into a 200 x 200 software target and reads pixels back to check sorting,
 * turning, tinting, fills, text and masks. The tests build sprites and canvases with the fixture's
 * helpers, call Draw and then look at the colour under a world point or scan the target. Pixels
 * show the last rendering, so a change to the scene needs another Draw before it can be read. The
 * names of the painted sprites spell out their colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderTarget.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextVertex.h"

namespace engine {
namespace {

using Rgba = SoftwareRenderTarget::Rgba;

constexpr int kSize = 200;  // pixels; the camera shows 10 x 10 world units, 20 pixels each

// Reads each pair of digits as a base 16 number: "ff8000" gives 255, 128, 0. Six hex digits are
// needed, as stoi throws on a pair it cannot read; anything after the sixth is ignored.
Color FromHex(std::string_view hex) {
    auto byte = [&](size_t i) { return std::stoi(std::string(hex.substr(i, 2)), nullptr, 16); };
    return Color::FromBytes(byte(0), byte(2), byte(4));
}

// Compares channel by channel and leaves alpha out. The default of 6 absorbs rounding in blending;
// checks near glyph edges or gradients pass more.
bool Near(Rgba p, Rgba q, int tolerance = 6) {
    return std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
           std::abs(p.b - q.b) <= tolerance;
}

std::string Show(Rgba p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ")";
}

const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};
const Rgba kBackground{0, 0, 0, 255};

class RenderSdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test draws into a
        // target that could not be made.
        ASSERT_TRUE(target.ok());
        Screen::SetSize(kSize, kSize);
        // "solid_RRGGBB" fills the picture; "halves_RRGGBB_RRGGBB" paints its left and right halves.
        sprites.RegisterPainter("solid_", 16, 16, [](std::string_view name, PixelCanvas& c) {
            c.Fill(FromHex(name.substr(6)));
            return true;
        });
        // The prefix is 7 characters long: the first colour takes characters 7 to 12, an
        // underscore stands at 13 and the second colour starts at 14. Each half gets 8 of the 16
        // columns.
        sprites.RegisterPainter("halves_", 16, 16, [](std::string_view name, PixelCanvas& c) {
            c.FillRect(0, 0, 8, 16, FromHex(name.substr(7, 6)));
            c.FillRect(8, 0, 8, 16, FromHex(name.substr(14, 6)));
            return true;
        });
        GameObject* cam = scene.CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->SetBackgroundColor(Color::Black());
    }
    void TearDown() override { Screen::SetSize(Screen::ReferenceWidth, Screen::ReferenceHeight); }

    SpriteRenderer* Sprite(const std::string& sprite, const std::string& layer = "Default", int order = 0,
                           Vector3 position = {}, GameObject* parent = nullptr, Vector2 size = {4, 4}) {
        // With a parent the position is an offset from it, so turning the parent carries the
        // sprite along. The default 4 x 4 units make 80 x 80 pixels.
        GameObject* go = scene.CreateObject(sprite, parent);
        go->transform().SetLocalPosition(position);
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->SetSprite(sprite);
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        sr->SetSize(size);
        return sr;
    }
    // A canvas whose reference rectangle (720 x 1280) covers the whole view.
    GameObject* CanvasRoot(const std::string& layer, int order) {
        GameObject* go = scene.CreateObject("Canvas");
        go->transform().SetLocalScale({0.02f, 0.02f, 1});
        go->AddComponent<RectTransform>()->StretchOverParent();
        auto* c = go->AddComponent<Canvas>();
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return go;
    }
    Image* FullImage(GameObject* canvas, Color color) {
        GameObject* go = scene.CreateObject("Image", canvas);
        go->AddComponent<RectTransform>()->StretchOverParent();
        auto* img = go->AddComponent<Image>();
        img->SetColor(color);
        return img;
    }
    void Draw() { renderer.Render(scene, camera); }
    // The pixel under a world point.
    Rgba At(Vector2 world) {
        // Pixel y grows downwards: the world point (1.5, 1.5) becomes ((1.5 + 5) x 20, (5 - 1.5) x
        // 20) = (130, 70).
        Vector2 p = renderer.WorldToPixel({world.x, world.y, 0}, camera);
        return target.Pixel(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
    }
    // How many pixels of a row through the centre are lit.
    int LitWidth() {
        // Counts along row 100 against the black background; the tolerance of 30 keeps nearly
        // black edge pixels out.
        int n = 0;
        for (int x = 0; x < kSize; ++x)
            if (!Near(target.Pixel(x, kSize / 2), kBackground, 30)) ++n;
        return n;
    }

    SoftwareRenderTarget target{kSize, kSize};
    SpriteLibrary sprites;
    // Built from the target and the sprites, so it must stay declared after both: members are
    // initialised in the order of their declaration.
    SdlRenderer renderer{target.renderer(), sprites, FontLibrary::Instance()};
    Scene scene;
    Camera* camera = nullptr;
};

TEST_F(RenderSdlRendererTest, SortingLayerThenOrderThenDepthDecideWhatIsOnTop) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        Rgba top;  // A is red, B is green
    };
    // The camera stands at z = -10, so the smaller z is the nearer one. A is created first, so
    // where red wins it cannot be because later objects simply land on top.
    const Case cases[] = {
        {"a card over the board whatever the order and depth", "Card", 0, 5, "Default", 50, -5, kRed},
        {"a tip above a card", "Card", 9, -5, "Tip", 0, 5, kGreen},
        {"the higher order on one layer", "Default", 2, 5, "Default", 1, -5, kRed},
        {"the nearer one at equal layer and order", "Card", 0, -0.1f, "Card", 0, 0, kRed},
        {"the nearer one, the other way round", "Card", 0, 0.2f, "Card", 0, 0.1f, kGreen},
    };
    for (const Case& c : cases) {
        // Both sprites hang from one root, and destroying it clears the case; a Tip or Card sprite
        // left behind could cover those of the next.
        GameObject* root = scene.CreateObject("case");
        Sprite("solid_ff0000", c.layerA, c.orderA, {0, 0, c.zA}, root);
        Sprite("solid_00ff00", c.layerB, c.orderB, {0, 0, c.zB}, root);
        Draw();
        EXPECT_TRUE(Near(At({0, 0}), c.top)) << c.what << ": " << Show(At({0, 0}));
        scene.DestroyImmediate(root);
    }
}

TEST_F(RenderSdlRendererTest, UiCanvasCoversTheBoardAndATipCanvasCoversCards) {
    // The red sprite spans x -4.5 to -0.5 and has the same layer, order and depth as the display
    // canvas, so the first probe shows what happens on a tie: the canvas lies on top.
    Sprite("solid_ff0000", "Default", 0, {-2.5f, 0, 0}, nullptr, {4, 4});
    Sprite("solid_0000ff", "Card", 0, {2.5f, 0, 0}, nullptr, {4, 4});
    GameObject* display = CanvasRoot("Default", 0);
    Image* panel = FullImage(display, Color::FromBytes(0, 255, 0));
    panel->GetComponent<RectTransform>()->SetAnchorMax({0.5f, 1});  // the left half of the view
    Draw();
    EXPECT_TRUE(Near(At({-2.5f, 0}), kGreen)) << "the display canvas hides the board sprite";
    EXPECT_TRUE(Near(At({2.5f, 0}), kBlue)) << "cards draw above display canvases";

    GameObject* tip = CanvasRoot("Tip", 0);
    FullImage(tip, Color(1, 1, 1, 0.5f));
    Draw();
    // Half white over blue gives 0.5 x 255 + 0.5 x 0 = 127.5 for red and green, while blue stays
    // at 255.
    EXPECT_TRUE(Near(At({2.5f, 0}), Rgba{128, 128, 255, 255}, 8))
        << "the dimming of a tip lies over the cards: " << Show(At({2.5f, 0}));
}

TEST_F(RenderSdlRendererTest, ACardTurnedOverShowsItsBackLayerNotItsFace) {
    // The card's layers as the card template lays them out: the back picture 0.01 behind the face and
    // the value in front of it, all on one sorting layer and order.
    GameObject* card = scene.CreateObject("card");
    Sprite("solid_0000ff", "Card", 3, {0, 0, 0.01f}, card);           // back
    Sprite("solid_ffffff", "Card", 3, {0, 0, 0}, card);               // face
    // The value reaches 1 unit from the centre and the face 2, so the probe at (1.5, 1.5) sees the
    // face and misses the value.
    Sprite("solid_ff0000", "Card", 3, {0, 0, -0.01f}, card, {2, 2});  // value
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kRed)) << "face up: the value shows";
    EXPECT_TRUE(Near(At({1.5f, 1.5f}), kWhite)) << "face up: the face shows around it";
    const int faceUpWidth = LitWidth();

    // Half a turn about the vertical axis negates the depth of the layers: the back goes from 0.01
    // to -0.01 and becomes the nearest, the value the farthest. Depth alone decides here, because
    // layer and order are equal.
    card->transform().SetLocalEulerAngles({0, 180, 0});
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kBlue)) << "turned over: " << Show(At({0, 0}));
    EXPECT_TRUE(Near(At({1.5f, 1.5f}), kBlue));

    // Half way through a turn the card is seen narrowed by cos(angle).
    card->transform().SetLocalEulerAngles({0, 60, 0});
    Draw();
    // 80 pixels x cos 60 = 40; the tolerance of 3 allows for edge pixels.
    EXPECT_NEAR(LitWidth(), faceUpWidth / 2, 3);
}

TEST_F(RenderSdlRendererTest, TurnsAboutTheVerticalAxisMirrorAndFlipsSwapSides) {
    SpriteRenderer* sr = Sprite("halves_ff0000_00ff00");
    Draw();
    EXPECT_TRUE(Near(At({-1, 0}), kRed));
    EXPECT_TRUE(Near(At({1, 0}), kGreen));

    sr->SetFlipX(true);
    Draw();
    EXPECT_TRUE(Near(At({-1, 0}), kGreen)) << "flipped";
    // The flip is undone first, because a flip and a half turn together would cancel and leave red
    // on the left.
    sr->SetFlipX(false);

    sr->transform().SetLocalEulerAngles({0, 180, 0});
    Draw();
    EXPECT_TRUE(Near(At({-1, 0}), kGreen)) << "seen from behind the picture is mirrored";
    EXPECT_TRUE(Near(At({1, 0}), kRed));

    // The new angles replace the half turn and are not added to it. A quarter anticlockwise takes
    // the point (-1, 0) to (0, -1).
    sr->transform().SetLocalEulerAngles({0, 0, 90});
    Draw();
    EXPECT_TRUE(Near(At({0, -1}), kRed)) << "turned a quarter anticlockwise, the left half is at the bottom";
    EXPECT_TRUE(Near(At({0, 1}), kGreen));
}

TEST_F(RenderSdlRendererTest, TintAndAlphaMultiplyTheSpriteOverWhatIsBehind) {
    Sprite("solid_ffffff", "Default", 0, {}, nullptr, {10, 10});
    SpriteRenderer* top = Sprite("solid_ffffff", "Default", 1);
    // The white sprite behind fills the view, so half of 255 shines through in each channel: red
    // is 127.5 + 127.5 = 255, green and blue are 0 + 127.5.
    top->SetColor({1, 0, 0, 0.5f});
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), Rgba{255, 128, 128, 255}, 8)) << Show(At({0, 0}));
    top->SetColor({0, 0, 1, 0});
    Draw();
    EXPECT_TRUE(Near(At({0, 0}), kWhite)) << "fully transparent draws nothing";
}

TEST_F(RenderSdlRendererTest, ImageFillsShowTheFilledPartOnly) {
    GameObject* canvas = CanvasRoot("Default", 0);
    Image* img = FullImage(canvas, Color::White());
    img->SetSprite("solid_00ff00");
    // The image covers the view exactly (500 reference pixels are 10 world units); probes sit in its
    // quadrants.
    auto* rt = img->GetComponent<RectTransform>();
    // With both anchors on one point the size delta is the size itself; on the stretched rectangle
    // it would be added to the canvas's size.
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta({500, 500});
    struct Probe {
        Vector2 at;
        bool lit;
    };
    struct Case {
        const char* what;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        std::vector<Probe> probes;
    };
    // The vertical quarter fills y -5 to -2.5. Clockwise from the top, the first radial quarter is
    // the upper right. Anticlockwise from the bottom, the sweep passes lower right, upper right
    // and upper left, so three quarters leave the lower left empty.
    const Case cases[] = {
        {"horizontal half from the left",
         Image::FillMethod::Horizontal,
         Image::Left,
         true,
         0.5f,
         {{{-2.5f, 0}, true}, {{2.5f, 0}, false}}},
        {"horizontal half from the right",
         Image::FillMethod::Horizontal,
         Image::Right,
         true,
         0.5f,
         {{{-2.5f, 0}, false}, {{2.5f, 0}, true}}},
        {"vertical quarter from the bottom",
         Image::FillMethod::Vertical,
         Image::Bottom,
         true,
         0.25f,
         {{{0, -4}, true}, {{0, 0.5f}, false}}},
        {"radial quarter clockwise from the top",
         Image::FillMethod::Radial360,
         Image::RadialTop,
         true,
         0.25f,
         {{{2.5f, 2.5f}, true}, {{-2.5f, 2.5f}, false}, {{2.5f, -2.5f}, false}}},
        {"radial three quarters anticlockwise from the bottom",
         Image::FillMethod::Radial360,
         Image::RadialBottom,
         false,
         0.75f,
         {{{2.5f, -2.5f}, true}, {{2.5f, 2.5f}, true}, {{-2.5f, 2.5f}, true}, {{-2.5f, -2.5f}, false}}},
    };
    for (const Case& c : cases) {
        // One image serves every case, so all four settings are written each time; one left over
        // from the case before would change the result.
        img->SetFillMethod(c.method);
        img->SetFillOrigin(c.origin);
        img->SetFillClockwise(c.clockwise);
        img->SetFillAmount(c.amount);
        Draw();
        for (const Probe& p : c.probes)
            EXPECT_EQ(Near(At(p.at), kGreen), p.lit) << c.what << " at " << p.at.x << ", " << p.at.y;
    }
}

TEST_F(RenderSdlRendererTest, TextIsDrawnInsideItsRectangle) {
    if (!FontLibrary::Instance().available()) GTEST_SKIP() << "no fonts installed";
    GameObject* canvas = CanvasRoot("Default", 0);
    GameObject* go = scene.CreateObject("Label", canvas);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition({-110, 0});  // left of the centre
    auto* text = go->AddComponent<Text>();
    text->SetText("Level 12");
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetAlignment(Text::Alignment::MiddleCenter);
    Draw();
    // The rectangle spans x -4.2..-0.2 and y -1..1 in world units (reference pixels times 0.02).
    int inside = 0, outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            bool lit = !Near(target.Pixel(x, y), kBackground, 40);
            // Turns the pixel's centre into a world point, the reverse of what At does: pixel (0,
            // 0) gives (-4.975, 4.975).
            float wx = (static_cast<float>(x) + 0.5f) / 20 - 5, wy = 5 - (static_cast<float>(y) + 0.5f) / 20;
            // The rectangle is widened by 0.1 units, or 2 pixels, on each side, so soft glyph
            // edges do not count as outside.
            bool inRect = wx >= -4.3f && wx <= -0.1f && wy >= -1.1f && wy <= 1.1f;
            (inRect ? inside : outside) += lit ? 1 : 0;
        }
    }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderSdlRendererTest, AVertexModifierMovesTheGlyphsItIsGiven) {
    if (!FontLibrary::Instance().available()) GTEST_SKIP() << "no fonts installed";
    GameObject* canvas = CanvasRoot("Default", 0);
    GameObject* go = scene.CreateObject("Label", canvas);
    go->AddComponent<RectTransform>()->SetSizeDelta({200, 100});  // x -2..2, y -1..1 in the world
    auto* text = go->AddComponent<Text>();
    text->SetText("WWW");
    text->SetFontSize(40);
    text->SetColor(Color::White());
    text->SetAlignment(Text::Alignment::MiddleCenter);
    auto litColumns = [&](int& first, int& last) {
        // With nothing lit, first stays at 200 and last at -1, which the ASSERT_GE after the first
        // Draw turns into a failure.
        first = kSize, last = -1;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y)
                if (!Near(target.Pixel(x, y), kBackground, 40)) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
    };
    Draw();
    int first = 0, last = 0;
    litColumns(first, last);
    ASSERT_GE(last, first);

    size_t seen = 0;
    // The vertices are in the canvas's units, before its scale of 0.02. The function runs during
    // Draw, so seen is filled only after the next one.
    text->SetVertexModifier([&](std::vector<TextVertex>& vertices) {
        seen = vertices.size();
        for (TextVertex& v : vertices) v.position.x += 150;  // 3 world units, 60 pixels
    });
    Draw();
    EXPECT_EQ(seen, 18u) << "six vertices per character";
    int movedFirst = 0, movedLast = 0;
    litColumns(movedFirst, movedLast);
    // The moved rectangle spans x 1 to 5 and the view ends at 5, so no glyph is pushed out of the
    // picture.
    EXPECT_NEAR(movedFirst, first + 60, 3);
    EXPECT_NEAR(movedLast, last + 60, 3);
}

// A picture under a mask shows only the part inside the mask's rectangle, in its own colours, and
// one wholly outside shows nothing.
TEST_F(RenderSdlRendererTest, AMaskCutsThePicturesUnderItToItsRectangle) {
    GameObject* canvas = CanvasRoot("Default", 0);
    // A 100 x 200 window (2 x 4 world units) in the middle of the view.
    GameObject* window = scene.CreateObject("Window", canvas);
    auto* wrt = window->AddComponent<RectTransform>();
    wrt->SetSizeDelta({100, 200});
    window->AddComponent<RectMask2D>();
    auto picture = [&](const char* name, Vector2 pos, Vector2 size) {
        GameObject* go = scene.CreateObject(name, window);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        go->AddComponent<Image>()->SetSprite("halves_ff0000_00ff00");
    };
    // The window spans x -1 to 1 and this picture -3 to 3, so the probes at x = -2 and 2 lie in
    // the picture but outside the window. The second picture is centred at y = 150 x 0.02 = 3 and
    // starts at 2, just where the window ends.
    picture("Across", {0, 0}, {300, 100});    // red left half, green right half, 6 units wide
    picture("Outside", {0, 150}, {100, 100});  // wholly above the window
    Draw();
    EXPECT_TRUE(Near(At({-0.5f, 0}), {255, 0, 0, 255}, 40));
    EXPECT_TRUE(Near(At({0.5f, 0}), {0, 255, 0, 255}, 40));
    EXPECT_TRUE(Near(At({-2, 0}), kBackground, 30)) << "the picture's left part is cut off";
    EXPECT_TRUE(Near(At({2, 0}), kBackground, 30)) << "the picture's right part is cut off";
    EXPECT_TRUE(Near(At({0, 3}), kBackground, 30)) << "the picture outside is not drawn";
}

TEST_F(RenderSdlRendererTest, UnknownSpritesDrawAsTheirPlaceholderColour) {
    // No painter is registered for this name, so the library's placeholder is drawn. It is 6 units
    // high and ends at y = -3, close below the probe at -2.4.
    Sprite("no_such_picture", "Default", 0, {}, nullptr, {6, 6});
    Draw();
    Color c = SpriteLibrary::PlaceholderColor("no_such_picture");
    Rgba p = At({0, -2.4f});  // low in the picture, where its gradient reaches the fill colour
    Rgba dark{static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
              static_cast<uint8_t>(c.b * 255), 255};
    EXPECT_TRUE(Near(p, dark, 60)) << Show(p) << " vs " << Show(dark);
    // With a tolerance of 60 a dark placeholder colour could match an empty black pixel, so this
    // makes sure that something was drawn.
    EXPECT_FALSE(Near(p, kBackground, 30));
}

}  // namespace
}  // namespace engine
