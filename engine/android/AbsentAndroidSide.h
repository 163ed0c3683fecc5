#pragma once
// No Android side at all: every call fails (the default, and a build without a phone or stand-in).
#include "engine/android/AndroidSide.h"

namespace engine {

class AbsentAndroidSide : public AndroidSide {
public:
    using AndroidSide::Call;
    bool Call(const std::string&, const std::vector<AndroidArg>&) override { return false; }
    std::optional<int> CallInt(const std::string&, const std::vector<AndroidArg>&) override {
        return std::nullopt;
    }
    std::optional<std::string> CallString(const std::string&, const std::vector<AndroidArg>&) override {
        return std::nullopt;
    }
};

}  // namespace engine
