// The shipped text table: its shape, header and numbering, the English texts, the cells that keep the
// English text or a fixed wording, the trailing spaces, and that every other cell is a translation.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/MultiLanguage.h"

namespace localizationtest {
namespace {

using Table = std::vector<std::vector<std::string>>;

// Compares the text table cell by cell with expectations written out here. Rows are text ids from
// 0 to 203 and columns are languages; row 0 holds the codes and column 0 the row numbers. Column
// turns a code into a column, and the cells are then held against kEnglish, kRow188 and the
// exceptions given by EnglishCells and EndsWithSpace. Outside row 188, a translated column may
// repeat the English text only where EnglishCells lists it, so a change of wording in the table
// can call for a change in these lists as well.
const Table& T() {
    return MultiLanguage::langStrings();
}

// The position of a code is its column number. "id" stands here twice: at 0 it heads the row
// numbers, and at 13 it is the code for Indonesian.
constexpr std::array<std::string_view, 21> kHeader = {"id", "en", "es", "pt", "ar", "fr", "ja",
                                                      "de", "ko", "zh", "hi", "ru", "it", "id",
                                                      "tr", "nl", "sv", "ro", "pl", "el", "hu"};

int Column(std::string_view code) {
    // Starts at 1 so that "id" finds Indonesian at 13 and not the heading at 0.
    for (size_t c = 1; c < kHeader.size(); ++c)
        if (kHeader[c] == code) return static_cast<int>(c);
    // Records a failure without stopping the test, so a valid column has to be returned for the
    // caller to index with. The comparisons that follow then run on the English column, and the
    // message here tells the real cause.
    ADD_FAILURE() << "no column " << code;
    return 1;
}

// Rows 1 to 203 in English.
const std::array<std::string_view, 203> kEnglish = {
    "Watch an AD for",
    "Get the Seeds of this play",
    "Full",
    "Next Life in",
    "Unlimited lives end in",
    "Your lives are full!",
    "Open",
    "Star",
    "Come back tomorrow for your next rewards",
    "Next reward in",
    "Give up",
    "Rate Us",
    "Share",
    "Home",
    "Farm",
    "Flowers",
    "Quest",
    "Power ups",
    "Free",
    "Come back later for another spin!",
    "Lucky!",
    "Congratulations!",
    "You have got",
    "Joker",
    "Magic wand",
    "All face up",
    "Foresee a card",
    "Remove barrier",
    "Undo",
    "Add 5 cards",
    "Daily booster wheel",
    "come back later for another spin!",
    "Spin!",
    "Spin the wheel and get boosters!",
    "Claim Freebie",
    "Daily Quest",
    "Win cards!",
    "to next free spin!",
    "Play On",
    "Chicken",
    "Feed",
    "Loading",
    "Pass",
    "more levels to open treasure chest!",
    "You have got a treasure chest, It can be opened in 1 hour. Also you skip the time by watching short "
    "video",
    "Reward",
    "Collect",
    "Pass 10 levels",
    "Coins",
    "The daffodil is completed！",
    "Free cards",
    "Any purchase will remove ads",
    "Offer",
    "Watch",
    "Hard",
    "Sweet Gift",
    "Feed",
    "Get reward",
    "Collect all the leaves cards to remove their same color vine cards.",
    "5 times of watching, you will get a wild card!",
    "Congratulations!",
    "You max lives +1 forever!",
    "Video is not ready, try again later",
    "It is not hungry, No need to feed",
    "Jackpot free drop",
    "booster",
    "Active boosters",
    "Life",
    "Jackpot bonus",
    "Left",
    "Use",
    "Get",
    "You have added one life",
    "Free coins and boosters",
    "Up to 10000 coins",
    "Free Coins",
    "Get up to 100 coins",
    "Daily Video",
    "Watch to get coins or a Wild card",
    "Play!",
    "Jackpot",
    "Come back later for another reward",
    "Ok",
    "Star Chest",
    "Reward!",
    "Tap to open",
    "Level Chest",
    "Reach",
    "Level",
    "More levels are coming!",
    "Score",
    "Share",
    "Next",
    "Retry",
    "You failed to pass the level",
    "Total",
    "Claim",
    "Level Chest",
    "Continue",
    "Reach level",
    "to open",
    "Star Chest",
    "Collect 20 stars from levels to open!",
    "Collect 7 cards in a row.",
    "Menu",
    "Backpack",
    "Buy Ingredient",
    "Beef",
    "Bread",
    "Cheese",
    "Chicken",
    "Egg",
    "Flour",
    "Ketchup",
    "Mustard",
    "Onion",
    "Pepper",
    "Potato",
    "Sausage",
    "Soy Sauce",
    "Tomato",
    "Vegetables",
    "Cooking",
    "Order",
    "Completed",
    "French Fries",
    "Steak",
    "Roast Chicken",
    "Hot Dog",
    "Pasta",
    "Barbecue",
    "Chicken Roll",
    "Hamburger",
    "Pizza",
    "Let's go",
    "Chef, We have a customer. He wants french fries now.",
    "The kitchen is empty. Let us get some ingredients to cook.",
    "Do you want to unlock this?",
    "Unlock",
    "Thank you for purchasing, there are extra coins that you might like!",
    "If you quit, you will lose a life!",
    "Daily Bonus",
    "Day",
    "Return 7 days in a row for the sweetest rewards!",
    "Use booster 3 times",
    "Beginner's bundle",
    "Dainty Bundle",
    "Sweet Bundle",
    "Tasty Bundle",
    "Delicious Bundle",
    "Luscious Bundle",
    "Get Coins",
    "More games",
    "Download",
    "Piggy bank",
    "The Pigggy is Ready to Save!",
    "Gather a great deal by earning Stars",
    "Good work!",
    "You can now buy your Piggy Bank. But you can also collect more Stars!",
    "Maxed out!",
    "The Piggy Bank has saved enough Stars for the best offer possible. What a great deal!",
    "Ware",
    "Buy",
    "Dress Up",
    "Store",
    "Buy Clothes",
    "Not enough cards, Play games to get more!",
    "Claim x2",
    "No video",
    "Joker",
    "Magic wand",
    "Add 5 cards",
    "All face up",
    "Foresee a card",
    "Remove barrier",
    "Fireworks",
    "Undo",
    "You have got a free booster, You can use it in the game!",
    "Spin!",
    "Max lives +1 forever",
    "Drop",
    "Cost",
    "Cancel",
    "Exit",
    "Tap a card one higher or one lower the card at the bottom of the screen!",
    "cards in a row.",
    "Select a top card to collect, even one with a blocker.",
    "You are so close, You only left",
    "gold card!",
    "card!",
    "Wild card",
    "Magic wand",
    "Add 5 cards",
    "Turnover",
    "Add 3 cards",
    "Add A joker",
    "Fireworks",
    "Undo",
    "unlimited lives",
    "You miss a card, Undo your move.",
    "Done",
    "Complete daily quest and get rewards everyday!",
    "Play multiple cards in a row to fill up your streak meter and win a bonus!",
};

// Expands ranges with both ends included, so {133, 134} gives rows 133 and 134, and {8, 8} gives
// row 8 alone. Overlapping ranges are harmless because the set keeps one of each, and a range
// whose first number is above its last adds nothing.
std::set<int> Rows(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> rows;
    for (auto [first, last] : ranges)
        for (int r = first; r <= last; ++r) rows.insert(r);
    return rows;
}

// The cells that hold the English text instead of a translation, by language.
const std::vector<std::pair<std::string_view, std::set<int>>>& EnglishCells() {
    // Built on the first call and then shared by reference. An empty set, as for Arabic, means
    // that no cell may equal the English text. English has no entry of its own, so IsEnglishCell
    // gives false for it.
    static const std::vector<std::pair<std::string_view, std::set<int>>> cells = {
        {"es", Rows({{96, 96}, {130, 130}, {134, 134}, {147, 147}, {151, 151}})},
        {"pt", Rows({{96, 96}, {114, 114}, {133, 133}, {139, 139}, {147, 147}, {149, 149}})},
        {"ar", {}},
        {"fr", Rows({{4, 4},
                     {24, 24},
                     {66, 66},
                     {78, 78},
                     {96, 96},
                     {105, 105},
                     {114, 114},
                     {127, 127},
                     {131, 131},
                     {133, 134},
                     {147, 147},
                     {151, 151},
                     {170, 170}})},
        {"ja", {}},
        {"de", Rows({{8, 8},
                     {24, 24},
                     {78, 78},
                     {81, 81},
                     {87, 87},
                     {98, 98},
                     {114, 114},
                     {127, 127},
                     {130, 130},
                     {133, 134},
                     {147, 147},
                     {151, 151},
                     {162, 162},
                     {170, 170},
                     {191, 191}})},
        {"ko", {}},
        {"zh", {}},
        {"hi", {}},
        {"ru", Rows({{88, 88}, {94, 94}, {147, 147}})},
        {"it", Rows({{1, 22},
                     {24, 24},
                     {26, 39},
                     {83, 83},
                     {114, 114},
                     {130, 131},
                     {133, 134},
                     {149, 150},
                     {164, 164},
                     {170, 170},
                     {172, 175},
                     {177, 177},
                     {194, 194},
                     {198, 198}})},
        {"id", Rows({{1, 22},
                     {24, 24},
                     {26, 39},
                     {69, 69},
                     {96, 96},
                     {129, 129},
                     {134, 134},
                     {147, 147},
                     {149, 149},
                     {151, 151},
                     {154, 154},
                     {160, 160},
                     {162, 162},
                     {170, 170},
                     {172, 175},
                     {177, 177},
                     {198, 198}})},
        {"tr", Rows({{8, 8}, {24, 24}, {88, 88}, {100, 100}, {133, 134}, {170, 170}})},
        {"nl", Rows({{7, 7},
                     {15, 15},
                     {21, 21},
                     {33, 33},
                     {35, 35},
                     {66, 67},
                     {78, 78},
                     {84, 84},
                     {102, 102},
                     {105, 105},
                     {114, 114},
                     {127, 127},
                     {130, 131},
                     {133, 134},
                     {147, 151},
                     {154, 154},
                     {160, 160},
                     {168, 168},
                     {179, 179}})},
        {"sv", Rows({{3, 3},
                     {24, 24},
                     {36, 36},
                     {66, 66},
                     {69, 69},
                     {78, 78},
                     {83, 84},
                     {96, 96},
                     {102, 102},
                     {114, 114},
                     {130, 130},
                     {134, 134},
                     {147, 147},
                     {149, 149},
                     {170, 170},
                     {191, 191}})},
        {"ro",
         Rows({{18, 18}, {96, 96}, {114, 114}, {133, 134}, {149, 151}, {164, 164}, {182, 182}, {190, 190}})},
        {"pl", Rows({{33, 33}, {36, 36}, {105, 105}, {133, 134}, {151, 151}})},
        {"el", Rows({{149, 150}})},
        {"hu", Rows({{33, 33},
                     {43, 43},
                     {87, 87},
                     {98, 98},
                     {114, 114},
                     {127, 127},
                     {132, 133},
                     {147, 147},
                     {150, 150},
                     {169, 169},
                     {179, 179}})},
    };
    return cells;
}

// Row 188 is a shorter sentence of its own in every language.
const std::vector<std::pair<std::string_view, std::string_view>> kRow188 = {
    {"en", "You are so close, You only left"},
    {"es", "¡Estás muy cerca! "},
    {"pt", "Você está tão perto! "},
    {"ar", "أنت قريب جدا! "},
    {"fr", "Vous êtes si proche! "},
    {"ja", "あなたはとても接近しています！"},
    {"de", "Du bist so nah! "},
    {"ko", "당신은 너무 가까이! "},
    {"zh", "马上就要过关了，只剩下"},
    {"hi", "आप इतने करीब रहे हैं! "},
    {"ru", "Вы так близко! "},
    {"it", "Tu sei così vicino! "},
    {"id", "Anda begitu dekat! "},
    {"tr", "Çok yakın! "},
    {"nl", "Je bent zo dichtbij! "},
    {"sv", "Du är så nära! "},
    {"ro", "Ești atât de aproape! "},
    {"pl", "Jesteś tak blisko! "},
    {"el", "Είστε τόσο κοντά! "},
    {"hu", "Nagyon közel van! "},
};

// Whether the cell of this row and language is a translation that ends with one space.
bool EndsWithSpace(int row, std::string_view code) {
    // Has to agree with kRow188, where the seventeen other languages end with a space; a change to
    // one of those sentences may need a change here.
    if (row == 188) return code != "en" && code != "ja" && code != "zh";
    // Only ten languages end this row with a space, so it needs a list of its own. French is in
    // it, for example, while Spanish and Italian are not.
    if (row == 34) {
        static const std::set<std::string_view> kLanguages = {"pt", "ar", "fr", "de", "ko",
                                                              "tr", "nl", "sv", "ro", "el"};
        return kLanguages.count(code) > 0;
    }
    // These five rows share one rule: a space in each language but English, Japanese and Chinese.
    if (row == 45 || row == 136 || row == 137 || row == 159 || row == 161)
        return code != "en" && code != "ja" && code != "zh";
    return false;
}

bool IsEnglishCell(std::string_view code, int row) {
    // The first entry for the language decides. A code without an entry falls through to false,
    // which is the wanted answer for "en", the column the others are compared with.
    for (const auto& [language, rows] : EnglishCells())
        if (language == code) return rows.count(row) > 0;
    return false;
}

TEST(TextTableTest, HasTheHeaderTheRowNumbersAndEveryCellFilled) {
    // An assertion, because the loops below index rows up to kRowCount and must not run on a
    // shorter table.
    ASSERT_EQ(T().size(), static_cast<size_t>(MultiLanguage::kRowCount));
    for (size_t c = 0; c < kHeader.size(); ++c) EXPECT_EQ(T()[0][c], kHeader[c]);
    for (int r = 1; r < MultiLanguage::kRowCount; ++r) {
        // Two rows carry a number other than their position: row 25 holds "171" and row 146 holds
        // "145". Rows 171 and 145 hold those numbers too, so the first cell is not a unique key
        // and a row has to be found by its position.
        const std::string expected = r == 25 ? "171" : r == 146 ? "145" : std::to_string(r);
        EXPECT_EQ(T()[static_cast<size_t>(r)][0], expected) << "row " << r;
    }
    for (size_t r = 0; r < T().size(); ++r) {
        // The width is asserted for each row because the tests below index cells by column number
        // without a further check.
        ASSERT_EQ(T()[r].size(), static_cast<size_t>(MultiLanguage::kColumnCount)) << "row " << r;
        for (size_t c = 0; c < T()[r].size(); ++c)
            EXPECT_FALSE(T()[r][c].empty()) << "row " << r << " col " << c;
    }
}

TEST(TextTableTest, TheEnglishColumnHoldsTheGameTextsExactly) {
    // kEnglish has no entry for the header, so row r is entry r - 1: row 93 is entry 92, "Next".
    // The translation tests compare with kEnglish and not with column 1, and this test ties the
    // two together.
    for (int r = 1; r <= 203; ++r)
        EXPECT_EQ(T()[static_cast<size_t>(r)][1], kEnglish[static_cast<size_t>(r - 1)]) << "row " << r;
}

TEST(TextTableTest, CellsThatKeepTheEnglishTextKeepItAndNoOtherCellDoes) {
    for (const auto& [code, rows] : EnglishCells()) {
        const auto c = static_cast<size_t>(Column(code));
        for (int r = 1; r <= 203; ++r) {
            // Row 188 is held against its own list, kRow188, in a separate test.
            if (r == 188) continue;
            const std::string& cell = T()[static_cast<size_t>(r)][c];
            const std::string_view english = kEnglish[static_cast<size_t>(r - 1)];
            if (rows.count(r)) {
                // A listed cell must match to the last character, so a trailing space after the
                // English text fails here.
                EXPECT_EQ(cell, english) << code << " row " << r;
            } else {
                // Trailing spaces are cut off before comparing, so an untranslated "Free " would
                // still count as the English text and fail. If a cell held nothing but spaces, the
                // search would give npos, adding 1 would wrap to 0, and the comparison would run
                // on an empty string.
                EXPECT_NE(cell.substr(0, cell.find_last_not_of(' ') + 1), english) << code << " row " << r;
            }
        }
    }
}

TEST(TextTableTest, Row188IsItsOwnShortSentenceInEveryLanguage) {
    // The comparison is exact, so it also covers the closing space that seventeen of the twenty
    // sentences carry.
    for (const auto& [code, text] : kRow188)
        EXPECT_EQ(T()[188][static_cast<size_t>(Column(code))], text) << code;
}

TEST(TextTableTest, OnlyTheTranslationsOfTheLongSentencesEndWithASpace) {
    // English is included in the columns walked here. EndsWithSpace is false for it in each row,
    // so no English text may end with white space.
    for (int r = 1; r <= 203; ++r)
        for (size_t c = 1; c < kHeader.size(); ++c) {
            const std::string& cell = T()[static_cast<size_t>(r)][c];
            // The empty check comes first because back() must not be called on an empty string.
            // Line breaks and tabs count as well, so a stray one at the end of an ordinary cell is
            // also caught.
            const bool space =
                !cell.empty() && (cell.back() == ' ' || cell.back() == '\n' || cell.back() == '\t');
            // Testing for equality works both ways: a missing space fails just as an extra one
            // does. In row 34 the Portuguese cell must end with a space and the Italian one must
            // not.
            EXPECT_EQ(space, EndsWithSpace(r, kHeader[c]) && !IsEnglishCell(kHeader[c], r))
                << kHeader[c] << " row " << r << ": \"" << cell << "\"";
            if (space) {
                // One space is the limit, so the character before the last may not be another
                // space.
                EXPECT_NE(cell[cell.size() - 2], ' ') << kHeader[c] << " row " << r;
            }
        }
}

TEST(TextTableTest, TheChineseColumnMixesTraditionalAndSimplifiedCharacters) {
    const auto zh = static_cast<size_t>(Column("zh"));
    bool traditional = false;
    bool simplified = false;
    // Starts at row 1 to leave out the code in the header. The flags stay true once set, so a
    // single hit anywhere in the column is enough for each script.
    for (size_t r = 1; r < T().size(); ++r) {
        const std::string& cell = T()[r][zh];
        // Characters written differently in the two scripts: coin, get, open / level.
        for (std::string_view t : {"幣", "獲", "開", "關"})
            traditional = traditional || cell.find(t) != std::string::npos;
        // These characters take several bytes each in UTF-8, so they are searched for as strings
        // and not as single chars.
        for (std::string_view s : {"币", "获", "开", "过"})
            simplified = simplified || cell.find(s) != std::string::npos;
    }
    // Both flags are required, so converting the whole column to one script would fail here. Rows
    // in the two scripts have to stay as they are.
    EXPECT_TRUE(traditional);
    EXPECT_TRUE(simplified);
}

TEST(TextTableTest, RowsTheGameJoinsOrReadsSideBySideStayApart) {
    // Joins "Collect", 7 and "cards in a row." from rows 47 and 186. The spaces come from the
    // joining, so neither row may bring one of its own. The result reads the same as row 104,
    // which is a separate row.
    EXPECT_EQ(T()[47][1] + " " + std::to_string(7) + " " + T()[186][1], "Collect 7 cards in a row.");
    // Italian and Indonesian keep the English word in row 3, in line with the range {1, 22} that
    // both have in EnglishCells.
    EXPECT_EQ(T()[3][static_cast<size_t>(Column("it"))], "Full");
    EXPECT_EQ(T()[3][static_cast<size_t>(Column("id"))], "Full");
    EXPECT_EQ(T()[188][static_cast<size_t>(Column("es"))], "¡Estás muy cerca! ");
    // Rows 24 and 170 share the name "Joker", while row 191 reads "Wild card", so the third set
    // cannot simply reuse the text of the first.
    EXPECT_EQ(T()[24][1], "Joker");
    EXPECT_EQ(T()[170][1], "Joker");
    EXPECT_EQ(T()[191][1], "Wild card");
    for (std::string_view code : {"es", "ja", "ru", "hu"}) {
        const auto c = static_cast<size_t>(Column(code));
        // The two names have to differ in these translations too, not just in English.
        EXPECT_NE(T()[24][c], T()[191][c]) << code;
    }
}

TEST(TextTableTest, EachLanguageNamesABoosterTheSameWayInEverySet) {
    // The same booster in the panel order (24 to 30), the booster-type order (170 to 177) and the third
    // set (191 to 198), where a language translates all of them.
    const std::vector<std::vector<int>> same = {{25, 171, 192}, {26, 173}, {27, 174}, {28, 175}, {176, 197}};
    for (size_t c = 1; c < kHeader.size(); ++c) {
        // Skips this column only; the comparison goes on with the next language.
        if (kHeader[c] == "zh") continue;  // the third set is written in the other script there
        // Each row is compared with the first of its group, so {25, 171, 192} asks rows 171 and
        // 192 to equal row 25, "Magic wand". Row 194 is not grouped with 26 and 173, because its
        // English text is "Turnover" and theirs is "All face up". Italian keeps the English text
        // in rows 26 to 28 and 173 to 175, so those groups have to agree there on the English
        // wording.
        for (const auto& rows : same)
            for (int r : rows)
                EXPECT_EQ(T()[static_cast<size_t>(r)][c], T()[static_cast<size_t>(rows[0])][c])
                    << kHeader[c] << " row " << r;
    }
}

}  // namespace
}  // namespace localizationtest
