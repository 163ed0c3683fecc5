/*
 * Stores clip lengths by name and shares finished sets of them through one process-wide table.
 */
#include "engine/anim/SkeletonData.h"

#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const SkeletonData>>& Registry() {
    // Built on first use, so registering from another file's static initialiser works.
    static std::unordered_map<std::string, std::shared_ptr<const SkeletonData>> data;
    return data;
}

}  // namespace

SkeletonData& SkeletonData::AddAnimation(const std::string& name, float seconds) {
    clips_[name] = seconds;
    return *this;
}

std::optional<float> SkeletonData::Duration(const std::string& name) const {
    auto it = clips_.find(name);
    // An empty result keeps an unknown clip apart from a known one of length 0.
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

void SkeletonData::Register(const std::string& name, SkeletonData data) {
    // Characters holding the old data keep it alive through their own pointers.
    Registry()[name] = std::make_shared<const SkeletonData>(std::move(data));
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(const std::string& name) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Warning("Skeleton", "no skeleton data named '" + name + "'");
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
