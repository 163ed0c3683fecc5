/*
 * Call checks a method's name and argument kinds against a fixed table, logs it, and passes
 * "saveParam" codes on to AnswerCommand, which plays the phone's part according to the behaviour
 * settings. Because the check comes first, the later steps can read args[0] by type without
 * testing it. The exit dialog runs inside the call itself; the other answers are queued through
 * AndroidMessages and reach the game afterwards.
 */
#include "engine/android/DesktopAndroidSide.h"

#include <array>

#include "engine/android/AndroidMessages.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "Android";

// The commands of "saveParam" that a phone answers.
constexpr int kShare = 1;
constexpr int kExitDialog = 2;
constexpr int kVideoAd = 8;
constexpr int kOfferwall = 10;
constexpr int kBuyFirst = 51;  // 50 + store item 1 ..
constexpr int kBuyLast = 80;   // .. 50 + store item 30

enum class ArgKind { Int, Text };

struct Signature {
    const char* method;
    std::vector<ArgKind> args;
};

// The static methods of the Android class and their arguments.
const std::array<Signature, 8>& Methods() {
    static const std::array<Signature, 8> methods{{
        {"saveParam", {ArgKind::Int}},
        {"sendStatistics", {ArgKind::Text}},
        {"onReward", {ArgKind::Text, ArgKind::Int}},
        {"onUse", {ArgKind::Text, ArgKind::Int}},
        {"onExchange", {ArgKind::Text, ArgKind::Int}},
        {"onEvent", {ArgKind::Text}},
        {"setCurrentLevel", {ArgKind::Int}},
        // Opens a link with the device; the game passes only store links.
        {"openURL", {ArgKind::Text}},
    }};
    return methods;
}

bool Matches(const Signature& s, const std::vector<AndroidArg>& args) {
    // Sizes are compared first so that the loop can index both lists with the same i.
    if (s.args.size() != args.size()) return false;
    for (size_t i = 0; i < args.size(); ++i)
        if (std::holds_alternative<int>(args[i]) != (s.args[i] == ArgKind::Int)) return false;
    return true;
}

}  // namespace

bool DesktopAndroidSide::Call(const std::string& method, const std::vector<AndroidArg>& args) {
    std::string line = AndroidSide::Describe(method, args);
    // Points into the static table, so it stays valid after the loop; null means the name is
    // unknown.
    const Signature* found = nullptr;
    for (const Signature& s : Methods())
        if (method == s.method) found = &s;
    // The null test must come first, since Matches takes the entry by reference. A known name with
    // the wrong arguments, such as "saveParam" with a text, fails just like an unknown one.
    if (!found || !Matches(*found, args)) {
        Log::Warning(kTag, std::string(kGameClass) + " has no method " + line);
        return false;
    }
    if (method == "openURL") {
        // No store app here: the link is recorded and logged, never handed to a shell or browser.
        openedLinks_.push_back(std::get<std::string>(args[0]));
        Log::Info(kTag, "a phone would open " + line);
        return true;
    }
    Log::Debug(kTag, line);
    // The call still counts as made when the code is unknown or its answer is a refusal: true says
    // only that the method exists and took these arguments.
    if (method == "saveParam") AnswerCommand(std::get<int>(args[0]));
    return true;
}

std::optional<int> DesktopAndroidSide::CallInt(const std::string& method,
                                               const std::vector<AndroidArg>& args) {
    Log::Debug(kTag, AndroidSide::Describe(method, args) + " has no answer here");
    return std::nullopt;
}

std::optional<std::string> DesktopAndroidSide::CallString(const std::string& method,
                                                          const std::vector<AndroidArg>& args) {
    Log::Debug(kTag, AndroidSide::Describe(method, args) + " has no answer here");
    return std::nullopt;
}

void DesktopAndroidSide::AnswerCommand(int code) {
    if (code == kExitDialog) {
        // Calling an empty std::function throws, and implementations of Call must not, so an unset
        // dialog is tested for here.
        if (behaviour_.exitDialog)
            behaviour_.exitDialog();
        else
            Log::Debug(kTag, "no exit dialog here");
    } else if (code == kShare) {
        if (behaviour_.shareSucceeds) AndroidMessages::Send("NotifyShareCompleted", "");
    } else if (code == kVideoAd) {
        if (behaviour_.videoAvailable)
            AndroidMessages::Send("NotifyVideoWatched", "");
        else
            Log::Debug(kTag, "no video to show");
    } else if (code == kOfferwall) {
        if (behaviour_.offerwallAvailable)
            AndroidMessages::Send("NotifyOfferwallCoinsGot", std::to_string(behaviour_.offerwallCoins));
    } else if (code >= kBuyFirst && code <= kBuyLast) {
        // The item number is the code less 50: code 53 is sent as "3", and the range ends 51 and
        // 80 give items 1 and 30.
        if (behaviour_.purchasesSucceed)
            AndroidMessages::Send("NotifyItemBought", std::to_string(code - (kBuyFirst - 1)));
        else
            Log::Debug(kTag, "purchase of item " + std::to_string(code - (kBuyFirst - 1)) +
                                 " refused: no store here");
    }
}

// Both statuses are sent even when nothing is available, as "0", so the game hears a definite no.
// They are queued on the current loop, so one must exist by the time this is called.
void DesktopAndroidSide::AnnounceStatus() {
    AndroidMessages::Send("NotifyVideoReady", behaviour_.videoAvailable ? "1" : "0");
    AndroidMessages::Send("NotifyOfferwallStatus", behaviour_.offerwallAvailable ? "1" : "0");
}

}  // namespace engine
