/*
 * Brings a named message to the receiver components on one scene object. Send queues the call on a
 * loop, and Deliver, run from that loop, looks up the object and its receivers at that moment, so
 * a receiver added after Send still gets the message.
 */
#include "engine/android/AndroidMessages.h"

#include <vector>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {
constexpr const char* kTag = "Android";
}

void AndroidMessages::Send(const std::string& method, const std::string& message) {
    Loop* loop = Loop::Current();
    if (!loop) {
        Log::Warning(kTag, "message " + method + " arrived with no game running; dropped");
        return;
    }
    Send(*loop, method, message);
}

void AndroidMessages::Send(Loop& loop, const std::string& method, const std::string& message) {
    // Both strings are captured by value, so the caller's may be gone before delivery.
    Loop* target = &loop;
    // The loop owns the posted call, so the call never outlives it.
    loop.Post([target, method, message] { Deliver(*target, method, message); });
}

void AndroidMessages::Deliver(Loop& loop, const std::string& method, const std::string& message) {
    GameObject* object = loop.scene().FindByName(kReceiverName);
    // Collected before the first handler runs, so handlers may change the component list.
    std::vector<Ref<Component>> receivers;
    if (object)
        for (const auto& c : object->components())
            if (c->IsAlive() && dynamic_cast<AndroidMessageReceiver*>(c.get()))
                receivers.emplace_back(c.get());
    // Covers a missing object as well as one without a living receiver.
    if (receivers.empty()) {
        Log::Warning(kTag, "no " + std::string(kReceiverName) + " receiver for " + method + "; dropped");
        return;
    }
    Log::Debug(kTag, "message " + method + "(\"" + message + "\")");
    // A handler may destroy the object or its fellow receivers.
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.Get())
            dynamic_cast<AndroidMessageReceiver*>(c)->OnAndroidMessage(method, message);
}

}  // namespace engine
