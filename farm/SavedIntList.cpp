/*
 * Stores a list of integers as comma-separated text, such as 3,7,12, and parses it back. Nothing
 * is cached: a read parses the saved text again, and push_back, clear and TakeAll replace the
 * whole text through Write.
 */
#include "farm/SavedIntList.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/store/Preferences.h"

std::vector<int> SavedIntList::values() const {
    const std::string text = engine::Preferences::Store().GetString(key_);
    std::vector<int> list;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        int value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc()) {
            // A damaged entry is skipped, never the whole list.
            engine::Log::Warning("SavedIntList", "unreadable entry in '" + key_ + "'");
            while (next < end && *next != ',') ++next;
        } else {
            list.push_back(value);
        }
        // Parsing resumes where from_chars or the skip stopped, so 12x,5 gives 12, drops the x
        // with a warning, then gives 5.
        p = next;
        while (p < end && *p == ',') ++p;
    }
    return list;
}

void SavedIntList::push_back(int value) {
    std::vector<int> list = values();
    list.push_back(value);
    Write(list);
}

void SavedIntList::clear() {
    Write({});
}

std::vector<int> SavedIntList::TakeAll() {
    std::vector<int> list = values();
    Write({});
    return list;
}

void SavedIntList::Write(const std::vector<int>& list) const {
    std::string text;
    for (int value : list) {
        if (!text.empty()) text += ',';
        text += std::to_string(value);
    }
    engine::Preferences::Store().SetString(key_, text);
}
