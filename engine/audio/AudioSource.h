#pragma once
// A component that plays sounds through the current audio sink: its own clip (looping or once),
// which it can stop and whose volume and mute follow the settings, and fire-and-forget one-shots.
// A disabled or inactive source plays nothing, and its clip stops when it is disabled.
#include <string>

#include "engine/audio/AudioSink.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public CloneableComponent<AudioSource> {
public:
    explicit AudioSource(std::string clip = "");
    // A copy takes the settings, not the sound playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::string& clip() const { return clip_; }
    void SetClip(std::string name) { clip_ = std::move(name); }
    // 0..1; a playing clip follows.
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    // A muted source goes on playing, at volume 0.
    bool mute() const { return mute_; }
    void SetMute(bool on);
    // Starts the clip whenever the source is enabled (music set up in a layout).
    bool playOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool on) { playOnEnable_ = on; }

    // Starts the clip from the beginning (stopping it first if it plays).
    void Play();
    void Stop();
    // Plays name once at this source's volume times volumeScale (which may exceed 1); overlaps
    // anything else playing and cannot be stopped.
    void PlayOneShot(const std::string& name, float volumeScale = 1);
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    float EffectiveVolume() const { return mute_ ? 0 : volume_; }
    // The handle if it still belongs to the current sink.
    SoundHandle Live() const;

    std::string clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnEnable_ = false;
    SoundHandle sound_ = 0;
    uint64_t sinkGeneration_ = 0;
};

}  // namespace engine
