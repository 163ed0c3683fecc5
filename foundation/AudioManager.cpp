#include "foundation/AudioManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/Preferences.h"

namespace {

float SoundSetting() {
    return engine::Preferences::Store().GetFloat(AudioManager::kSoundKey, 1.0f);
}

}  // namespace

float AudioManager::Gain(SoundName soundName) {
    switch (soundName) {
        case SoundName::Fertilizer:
        case SoundName::Knife:
            return 10.0f;
        case SoundName::LevelOpen:
            return 5.0f;
        case SoundName::PassStar1:
        case SoundName::PassStar2:
        case SoundName::PassStar3:
            return 2.5f;
        case SoundName::PanelEnter:
        case SoundName::PanelExit:
        case SoundName::LevelShowStar:
            return 2.0f;
        case SoundName::PassScore:
            return 0.25f;
        case SoundName::LevelNext:
            return 0.2f;
        default:
            return 1.0f;
    }
}

engine::AudioSource* AudioManager::SourceOfChild(engine::GameObject& owner, int child) {
    engine::Transform& t = owner.transform();
    if (child >= t.childCount()) return nullptr;
    return t.GetChild(child)->gameObject()->GetComponent<engine::AudioSource>();
}

void AudioManager::Awake() {
    if (!instance) instance = this;
    soundClip.clear();
    ChangeBGMVolume();
    for (auto& source : m_effect) source = gameObject()->AddComponent<engine::AudioSource>();
}

void AudioManager::PlaySound(SoundName soundName) {
    if (!soundSource) soundSource = SourceOfChild(*gameObject(), 0);
    auto clip = soundClip.find(soundName);
    if (clip == soundClip.end())
        // A resource that is missing stays the name of nothing for the run: the sink plays nothing
        // for it (and says so once).
        clip = soundClip.emplace(soundName, ResourcesDir + "/" + std::string(SoundNameName(soundName))).first;
    if (engine::AudioSource* source = soundSource.Get())
        source->PlayOneShot(clip->second, SoundSetting() * Gain(soundName));
}

void AudioManager::PlayEffect(const std::string& audioName) {
    // Exactly 1: a setting of 0.5 (which the settings panel never writes) keeps effects silent.
    if (SoundSetting() != 1.0f) return;
    engine::AudioSource* source = m_effect[static_cast<size_t>(index % kEffectSources)].Get();
    // The sink looks the resource up at each play and logs a missing name.
    if (source) source->PlayOneShot(ResourcesDir + "/" + audioName);
    ++index;
}

void AudioManager::ChangeBGMVolume() {
    if (!musicSource) musicSource = SourceOfChild(*gameObject(), 1);
    if (engine::AudioSource* source = musicSource.Get())
        source->SetVolume(engine::Preferences::Store().GetFloat(kMusicKey, 1.0f) * kMusicScale);
}
