#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, IntegersStayInTheHalfOpenRangeAndReachBothEnds) {
    struct Case {
        int min;
        int max;
    };
    const Case cases[] = {
        {0, 2}, {0, 10}, {-5, 5}, {-3, -1}, {1, 4}, {INT_MIN, INT_MIN + 3}, {INT_MAX - 3, INT_MAX}};
    Random random(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }
    // The widest range there is still lands inside it.
    for (int i = 0; i < 1000; ++i) EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, IntegersAreEvenlySpread) {
    Random random(99);
    std::vector<int> counts(6);
    for (int i = 0; i < 60000; ++i) ++counts[random.Range(0, 6)];
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomTest, FloatsStayInTheClosedRange) {
    Random random(3);
    float low = 1e9f;
    float high = -1e9f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, -1.4f);
    EXPECT_GT(high, 2.4f);
    for (int i = 0; i < 1000; ++i) {
        const float reversed = random.Range(1.0f, 0.0f);
        ASSERT_GE(reversed, 0.0f);
        ASSERT_LE(reversed, 1.0f);
    }
}

TEST(RandomTest, DegenerateRangesGiveTheLowEnd) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 4), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);

    // An empty integer range draws nothing, so the sequence after it is unchanged.
    Random a(11);
    Random b(11);
    a.Range(3, 3);
    EXPECT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [](Random& random) {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(static_cast<float>(random.Range(0, 52)));
            values.push_back(random.Range(0.0f, 1.0f));
        }
        return values;
    };
    Random first(12345);
    Random second(12345);
    Random other(12346);
    const std::vector<float> expected = draw(first);
    EXPECT_EQ(draw(second), expected);
    EXPECT_NE(draw(other), expected);

    first.Seed(12345);
    EXPECT_EQ(draw(first), expected);
    Random::Default().Seed(12345);
    EXPECT_EQ(draw(Random::Default()), expected);
}

// Golden values, checked against a separate MT19937 written from its definition: the mapping onto
// ranges is ours, so a seed gives these on every platform, and a change to it (which would change
// every seeded deal) shows up here.
TEST(RandomTest, SeededSequenceIsStable) {
    Random random(2024);
    std::vector<int> values;
    for (int i = 0; i < 8; ++i) values.push_back(random.Range(0, 100));
    EXPECT_EQ(values, (std::vector<int>{12, 50, 84, 60, 23, 80, 50, 71}));
}

}  // namespace
