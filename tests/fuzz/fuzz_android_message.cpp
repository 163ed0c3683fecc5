// The Android side's string messages, delivered to "SystemNotify" in the running scene. The first
// byte picks the message (or an unknown name), the rest is its text.
#include <array>
#include <string>

#include "economy/SystemNotify.h"
#include "tests/fuzz/FuzzScene.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    fuzzsupport::QuietLog();
    static fuzzsupport::FuzzScene scene(fuzzsupport::MemoryStore());
    static const std::array<std::string, 8> kMethods = {
        SystemNotify::kNotifyVideoReady,     SystemNotify::kNotifyShareCompleted,
        SystemNotify::kNotifyItemBought,     SystemNotify::kNotifyVideoWatched,
        SystemNotify::kNotifyOfferwallStatus, SystemNotify::kNotifyOfferwallCoinsGot,
        SystemNotify::kNotifyShowOurBigAd,   "NotifySomethingElse"};
    if (size == 0) return 0;
    SystemNotify* notify = SystemNotify::Instance();
    if (!notify) return 0;
    const std::string& method = kMethods[data[0] % kMethods.size()];
    notify->OnAndroidMessage(method, std::string(fuzzsupport::Text(data + 1, size - 1)));
    scene.Frames(3);
    return 0;
}
