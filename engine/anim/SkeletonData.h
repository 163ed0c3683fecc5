#pragma once
// The animations of a skeletal character as data: each clip's name and length in seconds. Nothing is
// drawn from it; it is what SkeletonAnimation plays. Registered once per process by name.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class SkeletonData {
public:
    SkeletonData() = default;
    explicit SkeletonData(std::map<std::string, float> clips) : clips_(std::move(clips)) {}

    SkeletonData& AddAnimation(const std::string& name, float seconds);
    bool HasAnimation(const std::string& name) const { return clips_.count(name) != 0; }
    // Length in seconds, or nothing for an unknown clip.
    std::optional<float> Duration(const std::string& name) const;
    const std::map<std::string, float>& animations() const { return clips_; }

    // Registering a name again replaces it for characters set up later.
    static void Register(const std::string& name, SkeletonData data);
    // Null (and a warning) when there is no such data.
    static std::shared_ptr<const SkeletonData> Find(const std::string& name);

private:
    std::map<std::string, float> clips_;
};

}  // namespace engine
