#pragma once
// The Android side's messages to the game: a message name and a text, for the active scene object
// named "SystemNotify". A message is queued on the current loop and delivered at the start of the
// next frame, never inside the call that sent it (a stand-in answering from inside a call only
// queues). Every component of that object implementing AndroidMessageReceiver is told; with no
// such object or component the message is logged and dropped.
//
// Messages come only from inside the process (the desktop stand-in, test doubles): there is no
// socket, file or other outside input.
#include <string>

namespace engine {

class Loop;

class AndroidMessages {
public:
    static constexpr const char* kReceiverName = "SystemNotify";

    // Queues on the current loop; without a loop the message is logged and dropped.
    static void Send(const std::string& method, const std::string& message);
    static void Send(Loop& loop, const std::string& method, const std::string& message);

private:
    static void Deliver(Loop& loop, const std::string& method, const std::string& message);
};

}  // namespace engine
