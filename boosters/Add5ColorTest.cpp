#include "boosters/Add5ColorTest.h"

#include "economy/SystemPorting.h"
#include "engine/store/Preferences.h"
#include "engine/util/Random.h"

void Add5ColorTest::Start() {
    engine::KeyValueStore& store = engine::Preferences::Store();
    if (store.GetInt(kTestKey) != 0) return;
    const int color = engine::Random::Default().Range(0, 100) < kBlueBelow ? kBlue : kGreen;
    // The group first: a start cut short between the two writes then draws again rather than keeping a
    // drawn flag without a group.
    store.SetInt(kColorKey, color);
    store.SetInt(kTestKey, 1);
}

void Add5ColorTest::OnButtonTaped() {
    const bool blue = engine::Preferences::Store().GetInt(kColorKey) == kBlue;
    SystemPorting::SendStatisticsToAndroid(
        std::string(blue ? SystemPorting::kStatAdd5ButtonBlue : SystemPorting::kStatAdd5ButtonGreen));
}
