#pragma once
// A sink that plays nothing but keeps track of what would be playing (the default sink, and the
// app's when no audio device exists).
#include <unordered_set>

#include "engine/audio/AudioSink.h"

namespace engine {

class SilentAudioSink : public AudioSink {
public:
    void PlayOneShot(const std::string&, float) override {}
    SoundHandle Play(const std::string& name, float volume, bool loop) override;
    void Stop(SoundHandle sound) override { loops_.erase(sound); }
    void SetVolume(SoundHandle, float) override {}
    bool IsPlaying(SoundHandle sound) const override { return loops_.count(sound) != 0; }
    void StopAll() override { loops_.clear(); }

private:
    SoundHandle next_ = 1;
    std::unordered_set<SoundHandle> loops_;  // a sound that is not looped ends at once
};

}  // namespace engine
