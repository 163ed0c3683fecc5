#pragma once
// The headless game with the game clock running offline (no configuration server, so the server time
// counts as arrived at once), for the features timed on the game clock. The game clock is set apart
// from the device clock, as a server time would set it.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/config/Settings.h"
#include "engine/util/LocalClock.h"
#include "foundation/LevelDataManager.h"
#include "foundation/TimeManager.h"
#include "tests/support/GameHarness.h"

namespace rewardstest {

class GameClockFixture : public ::testing::Test {
protected:
    GameClockFixture() {
        engine::Settings::Instance().Reset();
        TimeManager::hasStart = false;
        TimeManager::Create();
    }
    ~GameClockFixture() override { TimeManager::hasStart = false; }

    static TimeManager& Clock() { return *TimeManager::Instance(); }

    static std::int64_t At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        return engine::LocalClock::FromCivil(year, month, day, hour, minute, second)->ticks;
    }
    static std::int64_t Seconds(double seconds) {
        return static_cast<std::int64_t>(seconds * static_cast<double>(engine::LocalClock::TicksPerSecond));
    }

    static void SetGameNow(std::int64_t ticks) { Clock().dateTime = engine::LocalClock::FromTicks(ticks); }
    static void SetGameNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        SetGameNow(At(year, month, day, hour, minute, second));
    }
    static void MoveGameClock(double seconds) { SetGameNow(Clock().dateTime.ticks + Seconds(seconds)); }
    static std::int64_t GameNow() { return Clock().dateTime.ticks; }

    static void SetOpenLevels(int count) { LevelDataManager::Instance().SetOpenLevelsCount(count); }

    testsupport::GameHarness harness;
};

}  // namespace rewardstest
