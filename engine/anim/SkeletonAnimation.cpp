/*
 * Keeps time for animation tracks: each track holds one current entry and a queue, and a frame's
 * seconds carry the entry through its ends and switches in time order. SetAnimation and
 * AddAnimation both build entries through MakeEntry, which copies the clip length out of the
 * skeleton data, so the data has to be set first. Update scales the frame time and hands it to
 * Advance, which runs AdvanceTrack track by track. Completion handlers run in the middle of that
 * walk and may call back into this class, so the walk looks its state up again after them.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Infinity loses every std::min against a real time and lies beyond any frame, so an event that
// cannot happen needs no special case.
constexpr float Never = std::numeric_limits<float>::infinity();
// Bounds the completions and switches one track makes in one frame (a clip far shorter than a frame).
constexpr int MaxEventsPerFrame = 256;

}  // namespace

SkeletonAnimation::SkeletonAnimation(const std::string& skeletonDataName) {
    SetSkeletonData(skeletonDataName);
}

// The tracks are left out because their entries are shared pointers: two characters holding the
// same entry would both advance it. awake_ stays false, so the copy's own Awake starts its
// animation.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : CloneableComponent<SkeletonAnimation>(other),
      data_(other.data_),
      timeScale_(other.timeScale_),
      startingAnimation_(other.startingAnimation_),
      startingLoop_(other.startingLoop_) {}

void SkeletonAnimation::SetSkeletonData(const std::string& name) {
    SetSkeletonData(SkeletonData::Find(name));
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    // Entries carry lengths copied from the old data, so they go with it. The starting animation
    // is not played again here.
    tracks_.clear();
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
    startingAnimation_ = std::move(name);
    startingLoop_ = loop;
    if (awake_ && !startingAnimation_.empty() && !GetCurrent(0))
        SetAnimation(0, startingAnimation_, startingLoop_);
}

void SkeletonAnimation::Awake() {
    awake_ = true;
    // An animation set on track 0 before waking wins over the starting one.
    if (!startingAnimation_.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation_, startingLoop_);
}

std::shared_ptr<TrackEntry> SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop) {
    std::string who = gameObject() ? " on '" + gameObject()->name() + "'" : std::string();
    if (track < 0) {
        Log::Warning("Skeleton", "track " + std::to_string(track) + " does not exist" + who);
        return nullptr;
    }
    std::optional<float> duration = data_ ? data_->Duration(name) : std::nullopt;
    if (!duration) {
        Log::Warning("Skeleton", "no animation '" + name + "'" + who);
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = track;
    entry->animationName = name;
    entry->duration = *duration;
    entry->loop = loop;
    return entry;
}

SkeletonAnimation::Track* SkeletonAnimation::GetTrack(int track) {
    if (track < 0) return nullptr;
    // Growing may move the existing tracks, so pointers from earlier calls do not outlive this
    // one. Track 3 on an empty character makes four slots.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(static_cast<size_t>(track) + 1);
    return &tracks_[static_cast<size_t>(track)];
}

const SkeletonAnimation::Track* SkeletonAnimation::FindTrack(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return &tracks_[static_cast<size_t>(track)];
}

std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track* t = GetTrack(track);
    t->queue.clear();
    t->current = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop,
                                                            float delay) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    entry->delay = delay;
    Track* t = GetTrack(track);
    if (!t->current) {
        t->current = entry;
        return entry;
    }
    const TrackEntry& before = t->queue.empty() ? *t->current : *t->queue.back();
    // After a 2 s clip, a delay of -0.5 gives 1.5 and a delay of -3 is held at 0. The time counts
    // from the start of the entry before, not from this call.
    entry->startAfter = delay > 0 ? delay : std::max(0.0f, before.duration + delay);
    t->queue.push_back(entry);
    return entry;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    // The slot is emptied, not erased, so higher tracks keep their numbers.
    tracks_[static_cast<size_t>(track)] = {};
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
    const Track* t = FindTrack(track);
    return t ? t->current : nullptr;
}

std::string SkeletonAnimation::CurrentAnimationName(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current ? t->current->animationName : std::string();
}

bool SkeletonAnimation::IsComplete(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current && t->current->IsComplete();
}

size_t SkeletonAnimation::QueuedCount(int track) const {
    const Track* t = FindTrack(track);
    return t ? t->queue.size() : 0;
}

void SkeletonAnimation::Update() {
    Advance(loop().deltaTime() * timeScale_);
}

void SkeletonAnimation::Advance(float seconds) {
    if (seconds <= 0) return;
    // The size is read again on each pass because a completion handler may add or clear tracks.
    for (size_t i = 0; i < tracks_.size(); ++i) AdvanceTrack(static_cast<int>(i), seconds);
}

bool SkeletonAnimation::RaiseComplete(int index, const std::shared_ptr<TrackEntry>& entry) {
    entry->complete.Raise(*entry);
    if (IsAlive()) complete.Raise(*entry);
    // False also when the component is no longer alive; the caller must then touch nothing more.
    return IsAlive() && GetCurrent(index) == entry;
}

// Jumps from event to event until the frame's time is used up. A looping 1 s clip at 0.9 given
// 0.25 s completes at 1.0, keeps 0.15 s and ends at 1.15: trackTime is not wrapped at a loop.
void SkeletonAnimation::AdvanceTrack(int index, float seconds) {
    float remaining = seconds;
    for (int step = 0; step < MaxEventsPerFrame; ++step) {
        // Looked up afresh each time: a handler may add or clear tracks and so move them.
        if (static_cast<size_t>(index) >= tracks_.size()) return;
        Track& track = tracks_[static_cast<size_t>(index)];
        std::shared_ptr<TrackEntry> current = track.current;
        if (!current) return;
        const float at = current->trackTime;
        float end = Never;
        // A clip without length completes once, even when looping, or its end would come round
        // again at the same moment.
        if (current->duration <= 0)
            end = current->completions == 0 ? at : Never;
        else if (current->loop)
            end = static_cast<float>(current->completions + 1) * current->duration;
        else if (current->completions == 0)
            end = current->duration;
        // An entry queued after its start time has passed starts now; time on the track never runs
        // backwards.
        const float next = track.queue.empty() ? Never : std::max(track.queue.front()->startAfter, at);
        const float event = std::min(end, next);
        if (event > at + remaining) {
            current->trackTime = at + remaining;
            return;
        }
        remaining = std::max(0.0f, remaining - (event - at));
        current->trackTime = event;
        if (end <= next) {
            // Reaching the end comes before a switch due at the same moment.
            ++current->completions;
            if (!RaiseComplete(index, current)) return;
            continue;
        }
        // The time left over goes to the new entry, so a switch in mid-frame loses nothing: with
        // 0.15 s left it ends the frame at 0.15.
        std::shared_ptr<TrackEntry> following = track.queue.front();
        track.queue.pop_front();
        track.current = following;
        following->trackTime = 0;
    }
}

}  // namespace engine
