#pragma once
// The app's Android side as the game sees it: static methods of the Android class "quillarbo.Game"
// called by name with int and string arguments. Every call is fire and forget and may fail (no
// Android side, no such method, the method failing); a failure is reported as false or an empty
// answer and never thrown. Answers that come later arrive as messages (AndroidMessages).
//
// One side is current for the process: the desktop build installs a stand-in, tests a recording
// double; until one is installed every call fails.
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AndroidArg = std::variant<int, std::string>;

class AndroidSide {
public:
    static constexpr const char* kGameClass = "quillarbo.Game";

    virtual ~AndroidSide() = default;

    // Implementations never throw.
    virtual bool Call(const std::string& method, const std::vector<AndroidArg>& args) = 0;
    virtual std::optional<int> CallInt(const std::string& method, const std::vector<AndroidArg>& args) = 0;
    virtual std::optional<std::string> CallString(const std::string& method,
                                                  const std::vector<AndroidArg>& args) = 0;

    // A static method of a class named by the caller: the Android side has the one class
    // kGameClass, so any other name fails like a class missing on the phone.
    bool Call(const std::string& className, const std::string& method, const std::vector<AndroidArg>& args);

    // The current side; never null (an AbsentAndroidSide until one is installed).
    static AndroidSide* Current();
    // Installs side (null: back to no Android side) and returns the one now current.
    static AndroidSide* SetCurrent(std::unique_ptr<AndroidSide> side);

    // "saveParam(8)", "onReward(\"coin\", 5)": a call as a log line.
    static std::string Describe(const std::string& method, const std::vector<AndroidArg>& args);
};

}  // namespace engine
