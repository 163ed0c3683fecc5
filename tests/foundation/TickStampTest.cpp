/*
 * Checks the conversion between tick counts and their decimal text, and its use on a key-value
 * store. Zero doubles as the unset value: an absent key, a malformed text and a stored "0" all
 * read back as 0.
 */
#include "foundation/TickStamp.h"

#include <gtest/gtest.h>

#include "engine/store/KeyValueStore.h"
#include "engine/util/LocalClock.h"

namespace {

TEST(TickStampTest, TextIsTheDecimalTickCount) {
    const auto moment = engine::LocalClock::FromCivil(2024, 3, 5, 17, 4, 9, 250);
    ASSERT_TRUE(moment);
    // 2024-03-05 17:04:09.250 counted in 100 ns units from 0001-01-01.
    EXPECT_EQ(TickStamp::ToText(moment->ticks), "638452550492500000");
    EXPECT_EQ(TickStamp::Parse("638452550492500000"), moment->ticks);
    EXPECT_EQ(TickStamp::ToText(0), "0");
    EXPECT_EQ(TickStamp::Parse(std::to_string(engine::LocalClock::MaxTicks)), engine::LocalClock::MaxTicks);
}

TEST(TickStampTest, UnsetAndUnreadableTextsAreZero) {
    // Parsing takes the whole text or nothing, so "12x" gives 0 and not 12. The last text has
    // twenty digits, more than a signed 64-bit count can hold, and gives 0 too.
    for (const char* text : {"0", "", "abc", "12x", "-1", "1.5", "99999999999999999999"}) {
        EXPECT_EQ(TickStamp::Parse(text), 0) << text;
    }
}

TEST(TickStampTest, ReadsAndWritesTheStore) {
    auto store = engine::KeyValueStore::OpenInMemory();
    EXPECT_EQ(TickStamp::Read(*store, "absent"), 0);
    TickStamp::Write(*store, "moment", 630822816000000000);
    EXPECT_EQ(store->GetString("moment"), "630822816000000000");
    EXPECT_EQ(TickStamp::Read(*store, "moment"), 630822816000000000);
    TickStamp::Write(*store, "moment", 0);
    EXPECT_EQ(store->GetString("moment"), "0");
    EXPECT_EQ(TickStamp::Read(*store, "moment"), 0);
}

}  // namespace
