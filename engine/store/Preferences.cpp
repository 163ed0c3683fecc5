/*
 * Looks up the active store on each call, so SetStore takes effect at the next one; the in-memory
 * fallback is created on first need and then kept.
 */
#include "engine/store/Preferences.h"

#include <memory>

namespace engine {
namespace {

KeyValueStore* current = nullptr;

KeyValueStore& MemoryStore() {
    static std::unique_ptr<KeyValueStore> memory = KeyValueStore::OpenInMemory();
    return *memory;
}

}  // namespace

KeyValueStore& Preferences::Store() { return current ? *current : MemoryStore(); }

void Preferences::SetStore(KeyValueStore* store) { current = store; }

}  // namespace engine
