// The reader of the text table's file: quoted cells keep what a translator wrote, damaged text is refused.
#include "localization/CsvTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace localizationtest {
namespace {

using Rows = CsvTable::Rows;

struct ParseCase {
    const char* name;
    std::string text;
    Rows rows;
};

// Inside quotes a doubled quote stands for one, so "say ""hi""" reads as say "hi", and separators
// and line breaks are plain text. A line end closes a record without opening another, while a
// separator at the very end still opens an empty last cell.
TEST(CsvTableTest, ReadsCellsExactlyAsWritten) {
    const std::vector<ParseCase> cases = {
        {"plain cells", "a,b,c\nd,e,f\n", {{"a", "b", "c"}, {"d", "e", "f"}}},
        {"last record without a line end", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"quoted separators and quotes", "\"a,b\",\"say \"\"hi\"\"\"\n", {{"a,b", "say \"hi\""}}},
        {"trailing and leading spaces kept",
         "\"lead \",\" trail\", bare \n",
         {{"lead ", " trail", " bare "}}},
        {"line breaks inside quotes", "\"one\ntwo\",\"x\r\ny\"\nz,w\n", {{"one\ntwo", "x\r\ny"}, {"z", "w"}}},
        {"CRLF record ends", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        {"byte order mark skipped", "\xEF\xBB\xBFid,en\n", {{"id", "en"}}},
        {"empty cells", "a,,\"\"\n,b\n", {{"a", "", ""}, {"", "b"}}},
        {"separator at the very end", "a,", {{"a", ""}}},
        {"UTF-8 passes through", "\"¡Estás muy cerca! \",\"马上\"\n", {{"¡Estás muy cerca! ", "马上"}}},
        {"nothing at all", "", {}},
    };
    for (const ParseCase& c : cases) {
        std::string error;
        auto rows = CsvTable::Parse(c.text, error);
        // The result must be asserted before it is dereferenced; a refused text ends the test here
        // and shows the parser's reason.
        ASSERT_TRUE(rows) << c.name << ": " << error;
        EXPECT_EQ(*rows, c.rows) << c.name;
    }
}

// One text ends inside an open quote, the other goes on after a closing quote. Both must be
// refused with a reason.
TEST(CsvTableTest, RefusesDamagedText) {
    const std::vector<std::string> damaged = {
        "\"never closed,a\nb,c\n",
        "\"closed\"then text,a\n",
    };
    for (const std::string& text : damaged) {
        std::string error;
        EXPECT_FALSE(CsvTable::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(CsvTableTest, AnOpenQuoteNamesTheLineWhereItBegan) {
    std::string error;
    EXPECT_FALSE(CsvTable::Parse("a,b\nc,\"d\ne\n", error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

}  // namespace
}  // namespace localizationtest
