/*
 * The saved group is read first and a clock draw is stored only when none exists, so a stored 0
 * counts as not yet drawn.
 */
#include "foundation/ABTest.h"

#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"

int ABTest::GetTestParam(const std::string& testName) {
    auto& store = engine::Preferences::Store();
    const std::string key = "test_param" + testName;
    if (const int group = store.GetInt(key); group != 0) return group;
    const int group = engine::DeviceInfo::Default().Clock().Now().second % 2 == 0 ? 1 : 2;
    store.SetInt(key, group);
    return group;
}
