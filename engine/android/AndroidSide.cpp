/*
 * Keeps the process's current side in one function-local static, together with an absent side to
 * fall back on, and narrows a call that names a class down to the virtual Call without one.
 */
#include "engine/android/AndroidSide.h"

#include "engine/android/AbsentAndroidSide.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct CurrentSide {
    AbsentAndroidSide absent;
    std::unique_ptr<AndroidSide> side;
};

CurrentSide& State() {
    static CurrentSide state;
    return state;
}

}  // namespace

AndroidSide* AndroidSide::Current() {
    CurrentSide& s = State();
    return s.side ? s.side.get() : &s.absent;
}

AndroidSide* AndroidSide::SetCurrent(std::unique_ptr<AndroidSide> side) {
    // The assignment destroys the side installed before, so a pointer taken earlier from Current()
    // must not be used after this.
    State().side = std::move(side);
    return Current();
}

bool AndroidSide::Call(const std::string& className, const std::string& method,
                       const std::vector<AndroidArg>& args) {
    if (className != kGameClass) {
        Log::Debug("Android", "no Android class " + className + " for " + Describe(method, args));
        return false;
    }
    return Call(method, args);
}

std::string AndroidSide::Describe(const std::string& method, const std::vector<AndroidArg>& args) {
    std::string out = method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        // The separator goes before every argument but the first, so an empty list gives "name()".
        if (i) out += ", ";
        if (const int* n = std::get_if<int>(&args[i]))
            out += std::to_string(*n);
        else
            out += "\"" + std::get<std::string>(args[i]) + "\"";
    }
    return out + ")";
}

}  // namespace engine
