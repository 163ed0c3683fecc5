#pragma once
// Places the player once and for good in group 1 or 2 of a named A/B test, saved under
// "test_param" + the test's name.
#include <string>

#include "engine/scene/Component.h"

class ABTest : public engine::Component {
public:
    // The player's group; drawn from the device clock's second (even 1, odd 2) on first use.
    static int GetTestParam(const std::string& testName);
};
