/*
 * Feeds raw reply texts to the parser and checks which are accepted and what they yield. A reply
 * is split at '*': the first part must be a readable date and time or the whole reply is refused,
 * while the third part holds optional rate levels separated by '#'.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/util/LocalClock.h"
#include "foundation/GameConfigReply.h"

namespace {

TEST(TimeManagerReplyTest, ReadsTheServerTimeAndTheRateLevels) {
    struct Case {
        std::string text;
        std::optional<std::vector<int>> levels;
    };
    // The first item of the third part is a label and is dropped: "first#15#40#80" gives 15, 40
    // and 80. One bad or empty item voids the whole list, so "x#15#ten" gives no levels and not
    // just 15. Spaces around parts and numbers are allowed.
    const std::vector<Case> cases = {
        {"2024-03-05 17:04:09*a#b*first#15#40#80*c#d", std::vector<int>{15, 40, 80}},
        {"2024-3-5 17:4:9*a*x#7*c\n", std::vector<int>{7}},
        {"2024-03-05 17:04:09", std::nullopt},             // nothing but the time
        {"2024-03-05 17:04:09*a", std::nullopt},           // no third part
        {"2024-03-05 17:04:09*a*single*c", std::nullopt},  // one item: the levels stay
        {"2024-03-05 17:04:09*a*x#15#ten*c", std::nullopt},
        {"2024-03-05 17:04:09*a*x#15#*c", std::nullopt},
        {" 2024-03-05  17:04:09 *a*x# 3 *c", std::vector<int>{3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto reply = GameConfigReply::Parse(c.text);
        ASSERT_TRUE(reply);
        const auto expected = engine::LocalClock::FromCivil(2024, 3, 5, 17, 4, 9);
        EXPECT_EQ(reply->serverTime, *expected);
        EXPECT_EQ(reply->rateLevels, c.levels);
    }
}

TEST(TimeManagerReplyTest, RefusesRepliesWithoutAReadableServerTime) {
    // Single digits such as 17:4:9 pass in the accepted cases, but signs, fractions, empty fields
    // and values beyond the calendar or the clock do not.
    for (const char* text : {
             "",
             "*a*x#15*c",
             "hello",
             "<html><body>502 Bad Gateway</body></html>",
             "2024-03-05*a*b*c",           // no time of day
             "2024-03-05 17:04*a*b*c",     // no seconds
             "2024-03-05T17:04:09*a*b*c",  // not separated by a space
             "2024-03 17:04:09",           // no day
             "2024-03-05-01 17:04:09",     // a field too many
             "2024-13-05 17:04:09",        // month 13
             "2024-00-05 17:04:09",
             "2023-02-29 17:04:09",  // not a leap year
             "2024-04-31 17:04:09",
             "2024-03-05 24:00:00",
             "2024-03-05 17:60:09",
             "2024-03-05 17:04:60",
             "0-03-05 17:04:09",
             "2024-03-05 17:04:-9",
             "2024-03-05 17:04:+9",
             "2024-03-05 17:04:9.5",
             "2024-03-05 17:04:",
             "2024-O3-05 17:04:09",
             "20240-03-05 17:04:09",
             "2024-03-05 17:04:09 extra*a*b*c",
         }) {
        EXPECT_FALSE(GameConfigReply::Parse(text)) << text;
    }
}

}  // namespace
