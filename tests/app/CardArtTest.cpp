#include <gtest/gtest.h>

#include <string>

#include "board/CardArt.h"
#include "engine/render/SpriteLibrary.h"
#include "tests/support/ScratchFolder.h"

namespace {

using engine::SpriteLibrary;

class CardArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        library.SetResourceFolder(empty.Path());  // no PNG stands in for the painted pictures
        CardArt::Register(library);
    }
    // Pixels whose colour passes the test.
    template <class Test>
    int Count(const std::string& name, Test test) {
        auto t = library.Get(name);
        int n = 0;
        for (size_t i = 0; i < t->rgba.size(); i += 4)
            if (test(t->rgba[i], t->rgba[i + 1], t->rgba[i + 2], t->rgba[i + 3])) ++n;
        return n;
    }

    enginetest::ScratchFolder empty;
    SpriteLibrary library;
};

TEST_F(CardArtTest, EveryPinnedNameIsPaintedAtTheSizeOfItsFamily) {
    for (const std::string& name : CardArt::SpriteNames()) {
        EXPECT_EQ(library.SourceOf(name), SpriteLibrary::Source::Painter) << name;
        auto t = library.Get(name);
        const bool mark = name.starts_with("bonus_");
        EXPECT_EQ(t->width, mark ? CardArt::MarkSize : CardArt::CardWidth) << name;
        EXPECT_EQ(t->height, mark ? CardArt::MarkSize : CardArt::CardHeight) << name;
        EXPECT_GT(Count(name, [](int, int, int, int a) { return a > 200; }), 200)
            << name << " is nearly empty";
    }
}

TEST_F(CardArtTest, NamesOutsideTheFamiliesGetThePlaceholder) {
    for (const char* name : {"card_value_13_0", "card_value_2_2", "card_value_-1_0", "card_value_1",
                             "card_face_red", "blocker_key_5", "blocker_chain_0", "blocker_kelp_10",
                             "blocker_moss_2", "blocker_vine_updown_4", "bonus_gold"})
        EXPECT_EQ(library.SourceOf(name), SpriteLibrary::Source::Placeholder) << name;
}

TEST_F(CardArtTest, SuitsHaveTheirTwoColoursAndLayersLeaveTheCardVisible) {
    auto red = [](int r, int g, int b, int a) { return a > 200 && r > 170 && g < 90 && b < 90; };
    auto dark = [](int r, int g, int b, int a) { return a > 200 && r < 60 && g < 60 && b < 60; };
    for (int rank = 0; rank < 13; ++rank) {
        EXPECT_GT(Count(CardArt::ValueSprite(rank, 0), red), 500) << rank;
        EXPECT_EQ(Count(CardArt::ValueSprite(rank, 0), dark), 0) << rank;
        EXPECT_GT(Count(CardArt::ValueSprite(rank, 1), dark), 500) << rank;
        EXPECT_EQ(Count(CardArt::ValueSprite(rank, 1), red), 0) << rank;
    }
    // Value layers and the overlays that leave the rank readable are clear over most of the card.
    const int area = CardArt::CardWidth * CardArt::CardHeight;
    for (const char* name : {"card_value_5_0", "blocker_updown_1", "blocker_chain_2", "blocker_kelp_4"})
        EXPECT_GT(Count(name, [](int, int, int, int a) { return a == 0; }), area / 3) << name;
    // Faces and backs cover the card.
    for (const char* name : {"card_face", "card_back", "card_face_gold", "card_back_blue"})
        EXPECT_GT(Count(name, [](int, int, int, int a) { return a == 255; }), area * 9 / 10) << name;
}

}  // namespace

namespace {

// The deck draws the values and the plain back; without it the painted cards stay.
TEST_F(CardArtTest, TheDeckDrawsTheCardsAndAMissingDeckLeavesThePaintedOnes) {
    library.pictures().SetRow("card_back", *engine::PictureTable::ParseSource("svg deck back"));
    library.pictures().SetRow("card_value_0_0",
                              *engine::PictureTable::ParseSource("svg deck 1_heart clear"));
    EXPECT_FALSE(CardArt::UseDeck(empty / "no-such-deck.svgz", library));
    EXPECT_EQ(library.SourceOf("card_back"), SpriteLibrary::Source::Painter);
    if (!std::filesystem::exists(CardArt::kDefaultDeck)) GTEST_SKIP() << "no card deck installed";
    ASSERT_TRUE(CardArt::UseDeck(CardArt::kDefaultDeck, library));
    EXPECT_EQ(library.SourceOf("card_back"), SpriteLibrary::Source::Picture);
    EXPECT_EQ(library.SourceOf("card_value_0_0"), SpriteLibrary::Source::Picture);
    EXPECT_EQ(library.Get("card_value_0_0")->width, CardArt::CardWidth);
    // The value layer is clear where the deck's card is white, so the face under it shows.
    EXPECT_GT(Count("card_value_0_0", [](int, int, int, int a) { return a == 0; }),
              CardArt::CardWidth * CardArt::CardHeight / 3);
    // Blue, gold and joker faces have no card in the deck: still painted.
    EXPECT_EQ(library.SourceOf("card_face_blue"), SpriteLibrary::Source::Painter);
}

}  // namespace
