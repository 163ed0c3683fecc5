#pragma once
// Map lookups that answer the value type's default for an absent key.
#include <map>

class DictionaryExtension {
public:
    template <class K, class V, class Compare, class Alloc>
    static V TryGet(const std::map<K, V, Compare, Alloc>& map, const K& key) {
        auto it = map.find(key);
        return it != map.end() ? it->second : V{};
    }
};
