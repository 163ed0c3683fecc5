/*
 * Each of the three call kinds goes through Record first, which stores the call and runs any
 * reaction, and only then looks up its scripted answer by method name. A failed reaction therefore
 * overrides the script: Call gives false and the value calls give nothing. Arguments are not
 * checked against any list of methods.
 */
#include "engine/android/RecordingAndroidSide.h"

#include <exception>

#include "engine/android/AndroidMessages.h"
#include "engine/core/Log.h"

namespace engine {

bool RecordingAndroidSide::Record(const std::string& method, const std::vector<AndroidArg>& args) {
    // Stored before the reaction runs, so a call whose reaction throws still shows up in calls().
    calls_.push_back({method, args});
    auto it = reactions_.find(method);
    if (it == reactions_.end()) return true;
    // Like the phone's side, a failing reaction is a failed call, never an exception for the game.
    try {
        it->second(calls_.back());
    } catch (const std::exception& e) {
        Log::Warning("Android", AndroidSide::Describe(method, args) + " failed: " + e.what());
        return false;
    } catch (...) {
        Log::Warning("Android", AndroidSide::Describe(method, args) + " failed");
        return false;
    }
    return true;
}

bool RecordingAndroidSide::Call(const std::string& method, const std::vector<AndroidArg>& args) {
    if (!Record(method, args)) return false;
    auto it = results_.find(method);
    // A method without a scripted result succeeds; only an entry set to false makes it fail.
    return it == results_.end() || it->second;
}

std::optional<int> RecordingAndroidSide::CallInt(const std::string& method,
                                                 const std::vector<AndroidArg>& args) {
    if (!Record(method, args)) return std::nullopt;
    auto it = intReplies_.find(method);
    // The stored reply may itself be empty, which the caller cannot tell from having no entry.
    return it == intReplies_.end() ? std::nullopt : it->second;
}

std::optional<std::string> RecordingAndroidSide::CallString(const std::string& method,
                                                            const std::vector<AndroidArg>& args) {
    if (!Record(method, args)) return std::nullopt;
    auto it = stringReplies_.find(method);
    return it == stringReplies_.end() ? std::nullopt : it->second;
}

std::vector<AndroidCall> RecordingAndroidSide::CallsTo(const std::string& method) const {
    std::vector<AndroidCall> out;
    // Copies are returned in call order, so they outlast a later Clear().
    for (const AndroidCall& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

void RecordingAndroidSide::SendMessage(const std::string& method, const std::string& message) {
    AndroidMessages::Send(method, message);
}

}  // namespace engine
