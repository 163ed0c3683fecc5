// Press and release of a button reported as they happen, and a press cut short by the object going away.
#include "boosters/ButtonPressEvents.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(ButtonPressEventsTest, PressAndReleaseAreReportedOnceEach) {
    testsupport::GameHarness game;
    engine::GameObject* object = game.scene().CreateObject("Slot");
    auto* button = object->AddComponent<engine::Button>();
    auto* events = object->AddComponent<ButtonPressEvents>();
    std::string log;
    events->onPress = [&log] { log += "down "; };
    events->onRelease = [&log] { log += "up "; };
    game.Frames(1);

    button->Press();
    game.Frames(3);
    EXPECT_EQ(log, "down ");
    button->Release();
    game.Frames(3);
    EXPECT_EQ(log, "down up ");

    // Switched off mid-press: the release still comes, once.
    button->Press();
    game.Frames(1);
    object->SetActive(false);
    game.Frames(1);
    EXPECT_EQ(log, "down up down up ");
    object->SetActive(true);
    game.Frames(2);
    EXPECT_EQ(log, "down up down up ");
}

}  // namespace
