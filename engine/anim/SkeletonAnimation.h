#pragma once
// A skeletal-animation character, as timing only: named clips from its SkeletonData played on tracks,
// once or looping, with animations queued behind the current one and a completion event. Time runs on
// the game clock times timeScale, and stands still while the component or its object is inactive.
//
// Queueing: AddAnimation(track, name, loop, delay) starts the new entry `delay` seconds after the entry
// before it in the queue started, when delay > 0. When delay <= 0 it starts at that entry's end plus
// delay: 0 is at its end (after one loop for a looping entry), -0.1 is 0.1 s before its end. On an empty
// track the entry starts at once. SetAnimation replaces the current entry and drops the queue.
//
// Completion: each time a clip reaches its end the entry's `complete` and then the character's
// `complete` are raised (once for a clip played once, at every loop end for a looping one). An entry
// replaced before its end raises nothing. A clip played once holds its last frame and stays current
// until something replaces it. An unknown clip name logs a warning and changes nothing.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class SkeletonAnimation : public CloneableComponent<SkeletonAnimation> {
public:
    SkeletonAnimation() = default;
    // Registered data by name.
    explicit SkeletonAnimation(const std::string& skeletonDataName);
    // A copy has the same data, time scale and starting animation; its tracks start empty and its
    // handlers are its own.
    SkeletonAnimation(const SkeletonAnimation& other);

    void SetSkeletonData(const std::string& name);
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* skeletonData() const { return data_.get(); }

    // Played on track 0 when the component first wakes (a template's idle loop, for example).
    void SetStartingAnimation(std::string name, bool loop);

    float timeScale() const { return timeScale_; }
    // Negative scales play as 0.
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Null when the clip is unknown.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
    std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    // Empty when nothing plays on the track.
    std::string CurrentAnimationName(int track = 0) const;
    bool IsComplete(int track = 0) const;
    size_t QueuedCount(int track) const;

    // Every completion on every track, after the entry's own event.
    Event<TrackEntry&> complete;

    void Awake() override;
    void Update() override;

    // Moves every track on by seconds of clip time (Update passes the frame time times timeScale).
    void Advance(float seconds);

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };
    std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
    Track* GetTrack(int track);
    const Track* FindTrack(int track) const;
    void AdvanceTrack(int index, float seconds);
    // False when a handler replaced the track's current entry.
    bool RaiseComplete(int index, const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> data_;
    float timeScale_ = 1;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    bool awake_ = false;
    std::vector<Track> tracks_;
};

}  // namespace engine
