#pragma once
// A test double of the Android side: records every call with its arguments, answers from a script
// by method name (calls succeed unless told otherwise; value calls answer nothing unless told), and
// can react inside a call or send messages the way the phone would.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/android/AndroidSide.h"

namespace engine {

struct AndroidCall {
    std::string method;
    std::vector<AndroidArg> args;
    bool operator==(const AndroidCall&) const = default;
};

class RecordingAndroidSide : public AndroidSide {
public:
    using AndroidSide::Call;
    bool Call(const std::string& method, const std::vector<AndroidArg>& args) override;
    std::optional<int> CallInt(const std::string& method, const std::vector<AndroidArg>& args) override;
    std::optional<std::string> CallString(const std::string& method,
                                          const std::vector<AndroidArg>& args) override;

    const std::vector<AndroidCall>& calls() const { return calls_; }
    std::vector<AndroidCall> CallsTo(const std::string& method) const;
    void Clear() { calls_.clear(); }

    void SetResult(const std::string& method, bool succeeds) { results_[method] = succeeds; }
    void SetIntReply(const std::string& method, std::optional<int> reply) { intReplies_[method] = reply; }
    void SetStringReply(const std::string& method, std::optional<std::string> reply) {
        stringReplies_[method] = std::move(reply);
    }
    // Runs inside each call of method, once it is recorded (a scripted phone answering).
    void OnCall(const std::string& method, std::function<void(const AndroidCall&)> reaction) {
        reactions_[method] = std::move(reaction);
    }
    // A message from the phone, delivered on the next frame.
    void SendMessage(const std::string& method, const std::string& message);

private:
    // Records the call and runs its reaction; false if the reaction failed.
    bool Record(const std::string& method, const std::vector<AndroidArg>& args);

    std::vector<AndroidCall> calls_;
    std::map<std::string, bool> results_;
    std::map<std::string, std::optional<int>> intReplies_;
    std::map<std::string, std::optional<std::string>> stringReplies_;
    std::map<std::string, std::function<void(const AndroidCall&)>> reactions_;
};

}  // namespace engine
