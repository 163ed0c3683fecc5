/*
 * Drives the sprite lookup from a name to a finished picture, using real PNGs in a scratch folder
 * and painters that fill one flat colour. Each source yields its own width (4 for a file, 8 for a
 * painter, 96 for a placeholder), so the width and the centre pixel together tell which source
 * won. The fixture registers overlapping painter keys before each test, and a test then adds the
 * files it needs before its first lookup. The last test builds its own library without painters to
 * look at placeholders alone.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// Skips whole rows, then half a row, then multiplies by the 4 bytes of a pixel. In a 4x4 picture
// that is (2 * 4 + 2) * 4 = 40. It relies on rows without padding and on red, green, blue byte
// order, and it leaves alpha out.
Rgb CentreOf(const Texture& t) {
    size_t i = (static_cast<size_t>(t.height / 2) * static_cast<size_t>(t.width) +
                static_cast<size_t>(t.width / 2)) *
               4;
    return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}

// The parent folders come first because saving a PNG does not create them. The colour is written
// with full alpha, so the centre pixel should read back unchanged.
void WritePng(const std::filesystem::path& path, Uint8 r, Uint8 g, Uint8 b) {
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);
}

// The colour is captured by value, since the painter is called long after this function has
// returned. Returning true tells the library that the canvas now holds the picture.
SpriteLibrary::Painter Solid(Color c) {
    return [c](std::string_view, PixelCanvas& canvas) {
        canvas.Fill(c);
        return true;
    };
}

class RenderSpriteLibraryTest : public ::testing::Test {
protected:
    // The keys overlap on purpose: "card_value_3_1" fits both "card_" and "card_value_", so the
    // library has to choose. The short prefix goes in first, so a search that stopped at the first
    // match would give the wrong painter.
    void SetUp() override {
        library.SetResourceFolder(resources);
        library.RegisterPainter("card_", 8, 8, Solid({0, 1, 0}));
        library.RegisterPainter("card_y", 8, 8, Solid({0, 0, 1}));
        library.RegisterPainter("card_value_", 8, 12, Solid({1, 0, 1}));
        library.RegisterPainter("card_unknown", 8, 8, [](std::string_view, PixelCanvas&) { return false; });
    }

    enginetest::ScratchFolder scratch;
    // Built from scratch, so it must stay declared after it.
    std::filesystem::path resources = scratch / "resources";
    SpriteLibrary library;
};

TEST_F(RenderSpriteLibraryTest, FileBeatsPainterBeatsPlaceholder) {
    WritePng(resources / "art" / "card_x.png", 255, 0, 0);
    WritePng(resources / "ui" / "frame.png", 0, 255, 255);
    struct Case {
        const char* name;
        SpriteLibrary::Source source;
        Rgb centre;
        int width;
    };
    // A centre of -1 means the colour is not checked, because a placeholder's colour is derived
    // from its name.
    const Case cases[] = {
        {"card_x", SpriteLibrary::Source::File, {255, 0, 0}, 4},      // its PNG, though a painter fits
        {"ui/frame", SpriteLibrary::Source::File, {0, 255, 255}, 4},  // a PNG straight under resources/
        {"card_y", SpriteLibrary::Source::Painter, {0, 0, 255}, 8},   // exact name over the prefix
        {"card_z", SpriteLibrary::Source::Painter, {0, 255, 0}, 8},   // the prefix
        {"card_value_3_1", SpriteLibrary::Source::Painter, {255, 0, 255}, 8},    // the longest prefix
        {"card_unknown", SpriteLibrary::Source::Placeholder, {-1, -1, -1}, 96},  // the painter declined
        {"card", SpriteLibrary::Source::Placeholder, {-1, -1, -1}, 96},          // shorter than any key
    };
    for (const Case& c : cases) {
        EXPECT_EQ(library.SourceOf(c.name), c.source) << c.name;
        auto t = library.Get(c.name);
        // An assertion rather than an expectation, because the lines below dereference the
        // picture.
        ASSERT_TRUE(t) << c.name;
        EXPECT_EQ(t->width, c.width) << c.name;
        if (c.centre.r >= 0) {
            EXPECT_EQ(CentreOf(*t), c.centre) << c.name;
        }
    }
}

// None of these names begins with a registered key, so once the file lookup refuses them the
// placeholder is the only source left. The list covers parent steps at the start and in the
// middle, an absolute path and a backslash.
TEST_F(RenderSpriteLibraryTest, NamesThatWouldLeaveTheResourceFolderNeverReadFiles) {
    WritePng(scratch / "secret.png", 255, 0, 0);
    WritePng(scratch / "art" / "secret.png", 255, 0, 0);
    for (const char* name : {"../secret", "art/../../secret", "/tmp/secret", "..\\secret", "./../secret"}) {
        EXPECT_EQ(library.SourceOf(name), SpriteLibrary::Source::Placeholder) << name;
    }
}

TEST_F(RenderSpriteLibraryTest, PicturesAreKeptUntilThePaintersChange) {
    auto first = library.Get("card_z");
    EXPECT_EQ(library.Get("card_z"), first);
    const uint64_t generation = library.generation();
    // "card_z" was green through the "card_" prefix. Its own exact key must now win, so a kept
    // green picture would show up in the colour check below.
    library.RegisterPainter("card_z", 8, 8, Solid({1, 1, 0}));
    EXPECT_NE(library.generation(), generation);
    EXPECT_EQ(CentreOf(*library.Get("card_z")), (Rgb{255, 255, 0}));
}

// The expected greys agree with the usual luma weights 0.299, 0.587 and 0.114: 67, 160, 71 gives
// 20.0 + 93.9 + 8.1 = 122, and pure blue gives 0.114 * 255 = 29.
TEST_F(RenderSpriteLibraryTest, TheGreyMaterialDrawsThePlainPictureInGreys) {
    WritePng(resources / "art" / "button_green.png", 67, 160, 71);
    struct Case {
        const char* plain;
        SpriteLibrary::Source source;
        Rgb colour, gray;
    };
    const Case cases[] = {
        {"button_green", SpriteLibrary::Source::File, {67, 160, 71}, {122, 122, 122}},
        {"card_y", SpriteLibrary::Source::Painter, {0, 0, 255}, {29, 29, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        Image image;
        image.SetSprite(c.plain);
        image.SetGray(true);
        EXPECT_TRUE(image.gray());
        auto plain = library.Get(c.plain);
        // The grey state travels in the sprite name: SetGray changes what sprite() returns, and
        // the library makes the grey picture from that name alone. Turning grey off must give back
        // the exact plain name.
        auto gray = library.Get(image.sprite());
        EXPECT_EQ(CentreOf(*plain), c.colour) << "the plain picture is left as it was";
        EXPECT_EQ(CentreOf(*gray), c.gray);
        EXPECT_EQ(gray->width, plain->width);
        EXPECT_EQ(gray->height, plain->height);
        EXPECT_EQ(library.SourceOf(image.sprite()), c.source);
        image.SetGray(false);
        EXPECT_EQ(image.sprite(), c.plain);
    }
    Image fill;
    fill.SetGray(true);
    EXPECT_FALSE(fill.gray()) << "a plain colour fill has no picture to grey";
    EXPECT_EQ(fill.sprite(), "");
}

TEST(RenderPlaceholderTest, ColourIsStablePerNameAndDiffersBetweenNames) {
    EXPECT_EQ(SpriteLibrary::PlaceholderColor("button_play"), SpriteLibrary::PlaceholderColor("button_play"));
    int distinct = 0;
    const char* names[] = {"button_play", "button_shop", "coin", "panel_frame", "star_full", "star_empty"};
    for (const char* a : names)
        for (const char* b : names)
            if (a != b && !(SpriteLibrary::PlaceholderColor(a) == SpriteLibrary::PlaceholderColor(b)))
                ++distinct;
    // Six names make 6 * 5 = 30 ordered pairs, so one shared colour between two names would lower
    // the count by 2.
    EXPECT_EQ(distinct, 30);
    SpriteLibrary library;
    library.SetResourceFolder(std::filesystem::temp_directory_path() / "qb-no-such-folder");
    auto t = library.Get("star_full");
    EXPECT_EQ(t->width, SpriteLibrary::PlaceholderSize);
    // Rounded: the very corner is transparent, the middle opaque.
    EXPECT_EQ(t->rgba[3], 0);
    // The same centre index as in CentreOf, plus 3 to reach the alpha byte.
    EXPECT_EQ(t->rgba[(static_cast<size_t>(t->height / 2) * static_cast<size_t>(t->width) +
                       static_cast<size_t>(t->width / 2)) *
                          4 +
                      3],
              255);
}

}  // namespace
}  // namespace engine
