#pragma once
// A sink for tests: records every call in order (with the frame and the unscaled time of the
// current loop) and keeps track of what is playing. A sound that is not looped plays for its clip
// length (1 s unless set) on the loop's unscaled clock.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioSink.h"

namespace engine {

struct AudioCall {
    enum class Kind { OneShot, Play, Stop, SetVolume, StopAll };
    Kind kind = Kind::OneShot;
    std::string name;  // the sound's name, also for Stop and SetVolume of a known sound
    float volume = 0;
    bool loop = false;
    SoundHandle sound = 0;
    uint64_t frame = 0;
    double time = 0;
};

class RecordingAudioSink : public AudioSink {
public:
    void PlayOneShot(const std::string& name, float volume) override;
    SoundHandle Play(const std::string& name, float volume, bool loop) override;
    void Stop(SoundHandle sound) override;
    void SetVolume(SoundHandle sound, float volume) override;
    bool IsPlaying(SoundHandle sound) const override;
    void StopAll() override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    void Clear() { calls_.clear(); }
    void SetClipLength(const std::string& name, double seconds) { lengths_[name] = seconds; }
    // Names of the started sounds playing now, in the order they started.
    std::vector<std::string> Playing() const;
    // The volume a started sound plays at now (0 when it is not playing).
    float VolumeOf(SoundHandle sound) const;

private:
    struct Started {
        std::string name;
        float volume;
        bool loop;
        double endTime;
    };
    void Note(AudioCall::Kind kind, const std::string& name, float volume, bool loop, SoundHandle sound);
    static double Now();

    std::vector<AudioCall> calls_;
    std::unordered_map<std::string, double> lengths_;
    std::vector<std::pair<SoundHandle, Started>> started_;
    SoundHandle next_ = 1;
};

}  // namespace engine
