#pragma once
// Implemented by the component on the scene object "SystemNotify" that handles the Android side's
// messages; method is the message name, message its text.
#include <string>

namespace engine {

class AndroidMessageReceiver {
public:
    virtual ~AndroidMessageReceiver() = default;
    virtual void OnAndroidMessage(const std::string& method, const std::string& message) = 0;
};

}  // namespace engine
