/*
 * Imitates playback without a device: calls go into a log through Note, while started sounds sit
 * in a list with the time they end. Whether a sound plays is worked out on demand from the loop's
 * unscaled clock, so nothing needs updating per frame. Ended sounds leave the list at the next
 * Play, and until then Stop and SetVolume still find their names.
 */
#include "engine/audio/RecordingAudioSink.h"

#include <algorithm>

#include "engine/core/Loop.h"

namespace engine {
namespace {
constexpr double kDefaultClipLength = 1.0;
}

// Without a current loop the clock stands at 0, so a sound started then with a positive length
// does not end by itself.
double RecordingAudioSink::Now() {
    Loop* loop = Loop::Current();
    return loop ? loop->unscaledTime() : 0;
}

void RecordingAudioSink::Note(AudioCall::Kind kind, const std::string& name, float volume, bool loop,
                              SoundHandle sound) {
    AudioCall c;
    c.kind = kind;
    c.name = name;
    c.volume = volume;
    c.loop = loop;
    c.sound = sound;
    if (Loop* l = Loop::Current()) {
        c.frame = l->frameCount();
        c.time = l->unscaledTime();
    }
    calls_.push_back(std::move(c));
}

void RecordingAudioSink::PlayOneShot(const std::string& name, float volume) {
    Note(AudioCall::Kind::OneShot, name, volume, false, 0);
}

SoundHandle RecordingAudioSink::Play(const std::string& name, float volume, bool loop) {
    // Sounds that ended by themselves are forgotten.
    std::erase_if(started_, [this](const auto& s) { return !IsPlaying(s.first); });
    SoundHandle h = next_++;
    auto len = lengths_.find(name);
    // A 0.5 s clip started at 2.0 ends at 2.5 and no longer counts as playing at exactly 2.5.
    // Looping sounds get an end time too, but IsPlaying ignores it.
    double end = Now() + (len != lengths_.end() ? len->second : kDefaultClipLength);
    started_.emplace_back(h, Started{name, volume, loop, end});
    Note(AudioCall::Kind::Play, name, volume, loop, h);
    return h;
}

void RecordingAudioSink::Stop(SoundHandle sound) {
    auto it = std::find_if(started_.begin(), started_.end(), [&](const auto& s) { return s.first == sound; });
    // Noted before the erase, since the name is read from the entry. An unknown handle is recorded
    // with an empty name.
    Note(AudioCall::Kind::Stop, it != started_.end() ? it->second.name : std::string(), 0, false, sound);
    if (it != started_.end()) started_.erase(it);
}

void RecordingAudioSink::SetVolume(SoundHandle sound, float volume) {
    auto it = std::find_if(started_.begin(), started_.end(), [&](const auto& s) { return s.first == sound; });
    std::string name;
    if (it != started_.end()) {
        it->second.volume = volume;
        name = it->second.name;
    }
    Note(AudioCall::Kind::SetVolume, name, volume, it != started_.end() && it->second.loop, sound);
}

bool RecordingAudioSink::IsPlaying(SoundHandle sound) const {
    double now = Now();
    for (const auto& [h, s] : started_)
        if (h == sound) return s.loop || now < s.endTime;
    return false;
}

void RecordingAudioSink::StopAll() {
    // The log and the clip lengths stay; only the started sounds go.
    started_.clear();
    Note(AudioCall::Kind::StopAll, "", 0, false, 0);
}

std::vector<AudioCall> RecordingAudioSink::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> out;
    for (const AudioCall& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<std::string> RecordingAudioSink::Playing() const {
    std::vector<std::string> out;
    for (const auto& [h, s] : started_)
        if (IsPlaying(h)) out.push_back(s.name);
    return out;
}

float RecordingAudioSink::VolumeOf(SoundHandle sound) const {
    for (const auto& [h, s] : started_)
        if (h == sound && IsPlaying(h)) return s.volume;
    return 0;
}

}  // namespace engine
