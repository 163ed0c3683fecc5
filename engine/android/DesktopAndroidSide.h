#pragma once
// The desktop build's stand-in for the Android side: it logs every call (at debug level), checks it
// against the calls the Android class offers, and answers as a phone would, per its behaviour: where
// a phone would answer later (a video watched, a purchase delivered, a share completed) it sends
// that message, which the game receives on the next frame.
#include <string>
#include <vector>

#include "engine/android/AndroidSide.h"
#include "engine/android/DesktopAndroidBehaviour.h"

namespace engine {

class DesktopAndroidSide : public AndroidSide {
public:
    using AndroidSide::Call;
    explicit DesktopAndroidSide(DesktopAndroidBehaviour behaviour = {}) : behaviour_(behaviour) {}

    bool Call(const std::string& method, const std::vector<AndroidArg>& args) override;
    // The Android class has no methods with answers: these always come back empty.
    std::optional<int> CallInt(const std::string& method, const std::vector<AndroidArg>& args) override;
    std::optional<std::string> CallString(const std::string& method,
                                          const std::vector<AndroidArg>& args) override;

    // Sends the statuses a phone reports once the game runs: whether a video and the offer wall
    // are ready.
    void AnnounceStatus();

    // Links asked for with "openURL", in order.
    const std::vector<std::string>& openedLinks() const { return openedLinks_; }

    const DesktopAndroidBehaviour& behaviour() const { return behaviour_; }
    void SetBehaviour(DesktopAndroidBehaviour b) { behaviour_ = b; }

private:
    void AnswerCommand(int code);

    DesktopAndroidBehaviour behaviour_;
    std::vector<std::string> openedLinks_;
};

}  // namespace engine
