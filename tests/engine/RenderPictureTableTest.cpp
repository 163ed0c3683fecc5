// The picture table: its rows, SVG elements drawn by id (with the white made clear where asked), colour
// emoji, the PNG cache, and its place in the sprite library's lookup (a PNG wins, a source that is
// missing falls back to the painter).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/PictureTable.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/ScratchFolder.h"

namespace engine {
namespace {

// Two elements: a red square on white, and a white square.
constexpr const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
  <g id="card"><rect x="0" y="0" width="40" height="40" fill="#ffffff"/>
    <rect x="10" y="10" width="20" height="20" fill="#ff0000"/></g>
  <rect id="plain" x="50" y="0" width="40" height="40" fill="#ffffff"/>
</svg>)";

// The pixels are packed row by row, four bytes each in the order red, green, blue, alpha: in a
// picture 40 wide, (2, 2) starts at byte (2 x 40 + 2) x 4 = 328. The coordinates are not checked,
// and the pointer is good only while the texture lives.
const uint8_t* At(const Texture& t, int x, int y) {
    return &t.rgba[(static_cast<size_t>(y) * static_cast<size_t>(t.width) + static_cast<size_t>(x)) * 4];
}

class PictureTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary stream closes the file at the end of the statement, so the whole text is
        // on disk before the table is given its path.
        std::ofstream(folder / "deck.svg") << kSvg;
        table.SetDocument("deck", folder / "deck.svg");
    }
    enginetest::ScratchFolder folder;
    PictureTable table;
};

TEST_F(PictureTableTest, RowsParseOrAreRefused) {
    struct Case {
        const char* source;
        bool ok;
    };
    // Refused are a code of zero, one past Unicode's last code point 10FFFF, a bad hex digit, a
    // missing code or element, a fourth word other than clear, and an unknown kind.
    const Case cases[] = {{"emoji 1F4B0", true},        {"emoji 2764", true},         {"emoji 0", false},
                          {"emoji 110000", false},      {"emoji 1F4BZ", false},       {"emoji", false},
                          {"svg deck back", true},      {"svg deck 1_heart clear", true},
                          {"svg deck back dim", false}, {"svg deck", false},          {"png x", false}};
    for (const Case& c : cases) EXPECT_EQ(PictureTable::ParseSource(c.source).has_value(), c.ok) << c.source;
    const auto row = PictureTable::ParseSource("svg deck 1_heart clear");
    EXPECT_EQ(row->document, "deck");
    EXPECT_EQ(row->element, "1_heart");
    EXPECT_TRUE(row->clearWhite);
    EXPECT_EQ(PictureTable::ParseSource("emoji 1F4B0")->character, U'\U0001F4B0');

    // Five lines give two rows: the comment line and the blank one add nothing, a trailing comment
    // is cut off, and the broken row is skipped without ending the load, since back stands after
    // it and must be found.
    std::ofstream(folder / "pictures.txt") << "# comment\ncoin  emoji 1F4B0  # money\n\nbroken emoji zz\nback svg deck plain\n";
    table.Load(folder / "pictures.txt");
    EXPECT_NE(table.Find("coin"), nullptr);
    EXPECT_NE(table.Find("back"), nullptr);
    EXPECT_EQ(table.Find("broken"), nullptr);
    EXPECT_EQ(table.rows().size(), 2u);
}

TEST_F(PictureTableTest, AnElementFillsThePictureAndClearTurnsItsWhiteTransparent) {
    // A row is only a parsed source. One that names an element or document that does not exist is
    // accepted here and shows up later, when Draw returns nothing.
    table.SetRow("opaque", *PictureTable::ParseSource("svg deck card"));
    table.SetRow("clear", *PictureTable::ParseSource("svg deck card clear"));
    table.SetRow("missing", *PictureTable::ParseSource("svg deck nothing"));
    table.SetRow("nodoc", *PictureTable::ParseSource("svg other card"));
    // The size equals the element's, so pixels match SVG units and the red square spans 10 to 30
    // both ways. Were the whole 100 wide document drawn instead, x = 20 would land at document x =
    // 50, outside the red.
    const auto opaque = table.Draw("opaque", 40, 40);
    ASSERT_TRUE(opaque);
    EXPECT_EQ(opaque->width, 40);
    // The element (40 x 40 of a 100 x 50 document) fills the picture: white corner, red middle.
    EXPECT_EQ(At(*opaque, 2, 2)[3], 255);
    EXPECT_GT(At(*opaque, 2, 2)[1], 250);
    EXPECT_GT(At(*opaque, 20, 20)[0], 250);
    EXPECT_LT(At(*opaque, 20, 20)[1], 5);
    const auto clear = table.Draw("clear", 40, 40);
    ASSERT_TRUE(clear);
    // The white corner loses its alpha while the red middle keeps all of it.
    EXPECT_EQ(At(*clear, 2, 2)[3], 0);
    EXPECT_EQ(At(*clear, 20, 20)[3], 255);
    EXPECT_GT(At(*clear, 20, 20)[0], 250);
    EXPECT_FALSE(table.Draw("missing", 40, 40));
    EXPECT_FALSE(table.Draw("nodoc", 40, 40));
    EXPECT_FALSE(table.Draw("norow", 40, 40));
}

TEST_F(PictureTableTest, PicturesAreKeptInTheCacheAndRedrawnWhenTheSourceChanges) {
    table.SetCacheFolder(folder / "cache");
    table.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    // Writes are not deferred in this test, so the PNG is on disk as soon as Draw returns, which
    // the file count below relies on.
    const auto first = table.Draw("back", 24, 24);
    ASSERT_TRUE(first);
    ASSERT_TRUE(std::filesystem::is_directory(folder / "cache"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "cache")) {
        EXPECT_EQ(entry.path().extension(), ".png");
        ++files;
    }
    EXPECT_EQ(files, 1);
    // Another start reads the kept picture: same pixels.
    PictureTable again;
    // A new table knows nothing of the first one's pictures; the two share only the cache folder
    // and the deck file.
    again.SetCacheFolder(folder / "cache");
    again.SetDocument("deck", folder / "deck.svg");
    again.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    const auto second = again.Draw("back", 24, 24);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->rgba, first->rgba);
    // A changed deck is drawn afresh, not taken from the old picture.
    std::ofstream(folder / "deck.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
      <rect id="card" x="0" y="0" width="40" height="40" fill="#0000ff"/></svg>)";
    // Path, row and size are the same as before and only the SVG's content differs, so a cache
    // that went by name and size alone would bring the red picture back.
    PictureTable changed;
    changed.SetCacheFolder(folder / "cache");
    changed.SetDocument("deck", folder / "deck.svg");
    changed.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    const auto third = changed.Draw("back", 24, 24);
    ASSERT_TRUE(third);
    // In the old deck's 24 wide picture the red square spans 6 to 18, so (12, 12) was red there;
    // much blue and little red tells the new picture from the old.
    EXPECT_GT(At(*third, 12, 12)[2], 250);
    EXPECT_LT(At(*third, 12, 12)[0], 5);
}

TEST_F(PictureTableTest, DeferredCacheWritesWaitForWriteDeferredAndKeepThePixels) {
    auto cacheFiles = [&] {
        int files = 0;
        std::error_code ec;
        // Given an error code, the iterator over a folder that does not exist yet is simply at its
        // end, so the count is 0 and nothing is thrown.
        for (const auto& entry : std::filesystem::directory_iterator(folder / "cache", ec)) {
            EXPECT_EQ(entry.path().extension(), ".png");
            ++files;
        }
        return files;
    };
    table.SetCacheFolder(folder / "cache");
    table.SetDeferredWrites(true);
    table.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    table.SetRow("plain", *PictureTable::ParseSource("svg deck plain clear"));
    const auto back = table.Draw("back", 24, 24);
    const auto plain = table.Draw("plain", 16, 16);
    ASSERT_TRUE(back && plain);
    EXPECT_EQ(cacheFiles(), 0);
    EXPECT_EQ(table.deferredCount(), 2u);
    // One at a time, oldest first; then the rest.
    EXPECT_EQ(table.WriteDeferred(1), 1u);
    // The argument caps how many pictures are written and the result is how many still wait: after
    // one of two, one remains. Without an argument the whole queue is written.
    EXPECT_EQ(cacheFiles(), 1);
    EXPECT_EQ(table.WriteDeferred(), 0u);
    EXPECT_EQ(cacheFiles(), 2);
    EXPECT_EQ(table.WriteDeferred(), 0u);
    // The pictures written later are the pictures drawn: another start reads the same pixels.
    PictureTable again;
    again.SetCacheFolder(folder / "cache");
    again.SetDocument("deck", folder / "deck.svg");
    again.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    again.SetRow("plain", *PictureTable::ParseSource("svg deck plain clear"));
    // Each tuple points into the optionals drawn above, so those must stay alive through the loop.
    for (const auto& [name, size, drawn] : {std::tuple{"back", 24, &*back}, std::tuple{"plain", 16, &*plain}}) {
        const auto kept = again.Draw(name, size, size);
        ASSERT_TRUE(kept) << name;
        EXPECT_EQ(kept->rgba, drawn->rgba) << name;
    }
}

TEST_F(PictureTableTest, PreparedEmojiAreThePicturesDrawWouldDrawAndReachTheCacheTheSameWay) {
    if (!std::filesystem::exists(PictureTable::kDefaultEmojiFont)) GTEST_SKIP() << "no emoji font installed";
    const char* codes[] = {"1F4B0", "2764", "1F337", "1F3E0", "1F404", "1F3C6", "2699", "1F4C5", "1F437", "1F4CB"};
    std::vector<PictureTable::Request> requests;
    // This table has no cache folder and is never prepared, so its Draw gives the reference the
    // prepared pictures are held against.
    PictureTable plain;
    auto addRows = [&](PictureTable& t) {
        for (size_t i = 0; i < std::size(codes); ++i)
            t.SetRow("e" + std::to_string(i), *PictureTable::ParseSource(std::string("emoji ") + codes[i]));
        t.SetRow("back", *PictureTable::ParseSource("svg deck card"));
    };
    addRows(plain);
    addRows(table);
    for (size_t i = 0; i < std::size(codes); ++i) requests.push_back({"e" + std::to_string(i), 48, 40});
    // Not emoji, or no row at all: left to Draw.
    requests.push_back({"back", 48, 40});
    requests.push_back({"norow", 48, 40});

    table.SetCacheFolder(folder / "cache");
    table.SetDeferredWrites(true);
    table.Prepare(requests);
    // Of the twelve requests only the ten emoji are prepared; the SVG row and the unknown name are
    // passed over without an error.
    EXPECT_EQ(table.preparedCount(), std::size(codes));
    for (size_t i = 0; i < std::size(codes); ++i) {
        const std::string name = "e" + std::to_string(i);
        const auto expected = plain.Draw(name, 48, 40);
        const auto prepared = table.Draw(name, 48, 40);
        ASSERT_TRUE(expected && prepared) << name;
        EXPECT_EQ(*prepared, *expected) << name;
    }
    // Draw gives a prepared picture away, so after one draw of each name none is left.
    EXPECT_EQ(table.preparedCount(), 0u);
    EXPECT_EQ(table.deferredCount(), std::size(codes)) << "drawn ahead, kept for the cache as if drawn";
    table.WriteDeferred();

    // A later start prepares them from the cache and writes nothing again.
    PictureTable again;
    addRows(again);
    again.SetDocument("deck", folder / "deck.svg");
    again.SetCacheFolder(folder / "cache");
    again.SetDeferredWrites(true);
    again.Prepare(requests);
    // Pictures read back from the cache count as prepared too, but they are not queued for
    // writing, hence the deferred count of 0 below.
    EXPECT_EQ(again.preparedCount(), std::size(codes));
    for (size_t i = 0; i < std::size(codes); ++i) {
        const std::string name = "e" + std::to_string(i);
        EXPECT_EQ(again.Draw(name, 48, 40)->rgba, plain.Draw(name, 48, 40)->rgba) << name;
    }
    EXPECT_EQ(again.deferredCount(), 0u);

    // A prepared picture of another size is not handed out; the next Prepare drops what was not asked for.
    again.Prepare(requests);
    EXPECT_EQ(again.Draw("e0", 40, 48)->height, 48);
    again.Prepare({});
    EXPECT_EQ(again.preparedCount(), 0u);
}

TEST_F(PictureTableTest, AnEmojiIsDrawnInColourAndAMissingCharacterDrawsNothing) {
    if (!std::filesystem::exists(PictureTable::kDefaultEmojiFont)) GTEST_SKIP() << "no emoji font installed";
    table.SetRow("heart", *PictureTable::ParseSource("emoji 2764"));
    // Hex 41 is the letter A: the row parses, but Draw has no colour picture to give for it.
    table.SetRow("letter", *PictureTable::ParseSource("emoji 41"));
    const auto heart = table.Draw("heart", 64, 64);
    ASSERT_TRUE(heart);
    int red = 0, clear = 0;
    for (size_t i = 0; i < heart->rgba.size(); i += 4) {
        if (heart->rgba[i + 3] > 200 && heart->rgba[i] > 180 && heart->rgba[i + 1] < 80) ++red;
        if (heart->rgba[i + 3] == 0) ++clear;
    }
    // A fifth of the 4096 pixels is 819. The margin's bound of 64 x 4 = 256 is about one pixel
    // along each side.
    EXPECT_GT(red, 64 * 64 / 5);
    EXPECT_GT(clear, 64 * 4);  // a margin all round
    EXPECT_FALSE(table.Draw("letter", 64, 64));
}

TEST(SpriteLibraryPicturesTest, APngWinsOverTheTableAndAMissingSourceFallsBackToThePainter) {
    enginetest::ScratchFolder folder;
    std::ofstream(folder / "deck.svg") << kSvg;
    // card_a has only a row, card_b a row and a PNG, and card_c a row whose document is never
    // registered. card_d and other, asked for below, have no row at all.
    std::ofstream(folder / "pictures.txt") << "card_a svg deck card\ncard_b svg deck card\ncard_c svg gone card\n";
    std::filesystem::create_directories(folder / "art");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (folder / "art" / "card_b.png").c_str()), 0);
    SDL_FreeSurface(s);

    SpriteLibrary library;
    library.SetResourceFolder(folder.Path());
    // The painter serves names that begin with card_, and its 30 x 42 is also the size at which a
    // picture from the table is drawn for such a name.
    library.RegisterPainter("card_", 30, 42, [](std::string_view, PixelCanvas& c) {
        c.Fill({0, 0, 1, 1});
        return true;
    });
    library.pictures().SetDocument("deck", folder / "deck.svg");
    EXPECT_EQ(library.SourceOf("card_a"), SpriteLibrary::Source::Picture);
    EXPECT_EQ(library.Get("card_a")->width, 30);  // drawn at the painter's size
    EXPECT_EQ(library.Get("card_a")->height, 42);
    EXPECT_EQ(library.SourceOf("card_b"), SpriteLibrary::Source::File);
    EXPECT_EQ(library.SourceOf("card_c"), SpriteLibrary::Source::Painter);
    EXPECT_EQ(library.SourceOf("card_d"), SpriteLibrary::Source::Painter);
    // This name does not begin with card_, so the painter is not asked either.
    EXPECT_EQ(library.SourceOf("other"), SpriteLibrary::Source::Placeholder);
}

}  // namespace
}  // namespace engine
