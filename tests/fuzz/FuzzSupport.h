#pragma once
// What every fuzz target shares: the log kept quiet (a hostile input is expected to be reported, and
// printing each report would slow the run to a crawl) and an in-memory preference store.
#include <memory>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"

namespace fuzzsupport {

inline void QuietLog() {
    engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
}

// A fresh, empty in-memory store set as the game's store, kept for the process.
inline engine::KeyValueStore& MemoryStore() {
    static std::unique_ptr<engine::KeyValueStore> store = [] {
        auto opened = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(opened.get());
        return opened;
    }();
    return *store;
}

inline std::string_view Text(const unsigned char* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzsupport
