#pragma once
// The one store the game keeps its progress in, set by the app (the player's data folder) or by a
// test (a temporary file) before the game starts. Until one is set, a store in memory serves.
#include "engine/store/KeyValueStore.h"

namespace engine {

class Preferences {
public:
    static KeyValueStore& Store();
    // Not owned; the caller keeps it alive while the game runs. Null goes back to the memory store.
    static void SetStore(KeyValueStore* store);
};

}  // namespace engine
