/*
 * Plays one clip at a time through the current sink and remembers its handle together with the
 * sink generation it came from. Every later use of the handle goes through Live, which turns it
 * into 0 once the sink has been replaced, so a new sink is not handed another sink's number.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::AudioSource(std::string clip) : clip_(std::move(clip)) {}

AudioSource::AudioSource(const AudioSource& other)
    : CloneableComponent(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnEnable_(other.playOnEnable_) {}

AudioSource::~AudioSource() = default;

SoundHandle AudioSource::Live() const {
    return sinkGeneration_ == AudioSink::currentGeneration() ? sound_ : 0;
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (SoundHandle h = Live()) AudioSink::Current().SetVolume(h, EffectiveVolume());
}

void AudioSource::SetMute(bool on) {
    mute_ = on;
    if (SoundHandle h = Live()) AudioSink::Current().SetVolume(h, EffectiveVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Debug("Audio", "source on '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                                "' is disabled; '" + clip_ + "' not played");
        return;
    }
    // Stopping comes before the empty-name check, so playing with no clip set still silences the
    // old sound.
    Stop();
    if (clip_.empty()) return;
    sound_ = AudioSink::Current().Play(clip_, EffectiveVolume(), loop_);
    sinkGeneration_ = AudioSink::currentGeneration();
}

void AudioSource::Stop() {
    if (SoundHandle h = Live()) AudioSink::Current().Stop(h);
    // Cleared even when the handle was stale.
    sound_ = 0;
}

void AudioSource::PlayOneShot(const std::string& name, float volumeScale) {
    if (!isActiveAndEnabled() || name.empty()) return;
    // The product may exceed 1, which the sink plays at full volume; a negative scale counts as 0.
    AudioSink::Current().PlayOneShot(name, EffectiveVolume() * std::max(volumeScale, 0.0f));
}

bool AudioSource::isPlaying() const {
    SoundHandle h = Live();
    return h && AudioSink::Current().IsPlaying(h);
}

void AudioSource::OnEnable() {
    if (playOnEnable_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
