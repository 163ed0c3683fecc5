// The count of a text up to a number: 51 whole steps 0.015 s apart, then the number itself.
#include "foundation/ScoreAdd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace foundationtest {
namespace {

// Every text the count shows, stepping 1 ms frames so no step is missed.
std::vector<std::string> Count(int endValue) {
    engine::Loop loop;
    engine::Text* text = loop.scene().CreateObject("Score")->AddComponent<engine::Text>();
    loop.Step(0.001f);
    ScoreAdd::Instance().StartAdding(text, endValue);
    std::vector<std::string> shown{text->text()};
    for (int i = 0; i < 1000; ++i) {
        loop.Step(0.001f);
        if (text->text() != shown.back()) shown.push_back(text->text());
    }
    return shown;
}

TEST(ScoreAddTest, CountingToAHundredShowsOneToFiftyOneAndThenAHundred) {
    std::vector<std::string> expected;
    for (int i = 1; i <= 51; ++i) expected.push_back(std::to_string(i));
    expected.push_back("100");
    EXPECT_EQ(Count(100), expected);
}

TEST(ScoreAddTest, ANumberBelowTheStepsShowsZeroUntilTheEnd) {
    EXPECT_EQ(Count(50), (std::vector<std::string>{"0", "50"}));
    EXPECT_EQ(ScoreAdd::Instance().result, 0);
}

TEST(ScoreAddTest, TheCountTakesFiftyOneStepsOfItsWait) {
    engine::Loop loop;
    engine::Text* text = loop.scene().CreateObject("Score")->AddComponent<engine::Text>();
    ScoreAdd::Instance().StartAdding(text, 5100);
    EXPECT_EQ(text->text(), "100");
    for (int i = 0; i < 740; ++i) loop.Step(0.001f);  // 50 waits take 0.75 s
    EXPECT_NE(text->text(), "5100");
    for (int i = 0; i < 40; ++i) loop.Step(0.001f);
    EXPECT_EQ(text->text(), "5100");
}

}  // namespace
}  // namespace foundationtest
