#pragma once
// Plays every sound of the game: the named effects on one source with their fixed gains, further
// effects by resource name on a pool of five sources used in turn, and the music volume setting.
#include <array>
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/SoundName.h"

// The scene gives the manager's object two children, each with an audio source: the first plays the
// named effects, the second is the music (its track and looping come with the scene).
class AudioManager : public engine::Component {
public:
    // Saved settings, floats: 1 on, 0 off (absent reads 1).
    static constexpr const char* kSoundKey = "Sound";
    static constexpr const char* kMusicKey = "Music";
    static constexpr float kMusicScale = 0.8f;
    static constexpr int kEffectSources = 5;

    // The first manager created; null before it exists (and once it is destroyed).
    static inline engine::Ref<AudioManager> instance;
    static AudioManager* Instance() { return instance.Get(); }

    engine::Ref<engine::AudioSource> soundSource;
    engine::Ref<engine::AudioSource> musicSource;
    std::array<engine::Ref<engine::AudioSource>, kEffectSources> m_effect{};
    // Named effects played so far; the next one uses source index mod 5.
    int index = 0;
    // Resource names of the named sounds used so far, kept for the run.
    std::map<SoundName, std::string> soundClip;
    std::string ResourcesDir = "Sound";

    // A named sound once, at "Sound" x its gain; several overlap on the one source.
    void PlaySound(SoundName soundName);
    // The effect "Sound/" + audioName once, only while "Sound" is exactly 1.
    void PlayEffect(const std::string& audioName);
    // The music volume from "Music" x 0.8.
    void ChangeBGMVolume();

    // The fixed gain of a named sound (multiplies the "Sound" setting).
    static float Gain(SoundName soundName);

    void Awake() override;

private:
    static engine::AudioSource* SourceOfChild(engine::GameObject& owner, int child);
};
