/*
 * Checks how loud sounds and music are and which source plays them, by reading back the calls that
 * a recording sink receives. Named sounds share one source and scale with the saved "Sound"
 * setting. Effects instead take turns on a pool of sources and play only when that setting is
 * exactly 1. The music has its own setting, which the manager reads when it is created and again
 * on request. Store and sink therefore have to be in place before the manager is made.
 */
#include "foundation/AudioManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSink.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/Loop.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::KeyValueStore::OpenInMemory();
        engine::Preferences::SetStore(store.get());
        engine::AudioSink::SetCurrent(&sink);
        audio = MakeManager();
    }
    void TearDown() override {
        // The loop goes first, taking the manager and its sources with it while sink and store are
        // still set. The global pointers are cleared next, because the objects they point to end
        // with the fixture.
        loop.reset();
        engine::AudioSink::SetCurrent(nullptr);
        engine::Preferences::SetStore(nullptr);
    }

    // The manager's object as the scene sets it up: the effect source first, the looping music second.
    AudioManager* MakeManager() {
        engine::GameObject* object = loop->scene().CreateObject("AudioManager");
        // Kept off until both child sources and the manager are in place, so that the manager
        // starts with its sources already there.
        object->SetActive(false);
        loop->scene().CreateObject("SoundSource", object)->AddComponent<engine::AudioSource>();
        auto* music =
            loop->scene().CreateObject("MusicSource", object)->AddComponent<engine::AudioSource>("Music/BGM");
        music->SetLoop(true);
        music->SetPlayOnEnable(true);
        auto* manager = object->AddComponent<AudioManager>();
        object->SetActive(true);
        return manager;
    }

    // Leaves out the music and volume changes, which the sink records as well, so tests can count
    // sounds alone.
    std::vector<engine::AudioCall> Shots() const { return sink.CallsOf(engine::AudioCall::Kind::OneShot); }

    std::unique_ptr<engine::KeyValueStore> store;
    engine::RecordingAudioSink sink;
    std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, NamedSoundsPlayAtTheSettingTimesTheirGain) {
    struct Case {
        SoundName sound;
        float setting;
        float volume;
    };
    // The expected volume is setting times gain: Knife has a gain of 10, so a setting of 0.5 gives
    // 5. At 0 the sound is still sent, with volume 0, which is why each case expects exactly one
    // shot.
    const Case cases[] = {
        {SoundName::Knife, 1, 10},
        {SoundName::Fertilizer, 1, 10},
        {SoundName::LevelOpen, 1, 5},
        {SoundName::PassStar2, 1, 2.5f},
        {SoundName::PanelExit, 1, 2},
        {SoundName::LevelShowStar, 1, 2},
        {SoundName::PassScore, 1, 0.25f},
        {SoundName::LevelNext, 1, 0.2f},
        {SoundName::button_taped, 1, 1},
        {SoundName::FlipCard, 1, 1},
        {SoundName::Knife, 0, 0},
        {SoundName::Knife, 0.5f, 5},
        {SoundName::UseCardBonus, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        sink.Clear();
        store->SetFloat("Sound", c.setting);
        audio->PlaySound(c.sound);
        const auto shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].name, "Sound/" + std::string(SoundNameName(c.sound)));
        EXPECT_FLOAT_EQ(shots[0].volume, c.volume) << shots[0].name << " at setting " << c.setting;
    }
}

TEST_F(AudioManagerTest, NamedSoundsOverlapOnTheirOneSourceAndAreKeptForTheRun) {
    audio->PlaySound(SoundName::PickTableCard);
    audio->PlaySound(SoundName::PickTableCard);
    audio->PlaySound(SoundName::PickCombo3);
    EXPECT_EQ(Shots().size(), 3u);
    // Three plays but two different sounds: the map keeps one entry per sound, however often it is
    // played.
    EXPECT_EQ(audio->soundClip.size(), 2u);
    EXPECT_EQ(audio->soundClip.at(SoundName::PickCombo3), "Sound/PickCombo3");
    EXPECT_EQ(audio->soundSource.Get(),
              audio->gameObject()->FindChild("SoundSource")->GetComponent<engine::AudioSource>());
    // The effect pool is not used for them.
    EXPECT_EQ(audio->index, 0);
}

TEST_F(AudioManagerTest, EffectsPlayOnlyWhileSoundIsExactlyOn) {
    for (float setting : {0.0f, 0.5f, 1.0f}) {
        sink.Clear();
        store->SetFloat("Sound", setting);
        audio->PlayEffect("dailog_enter");
        const auto shots = Shots();
        // A setting of 0.5 silences effects completely, whereas a named sound would play at half
        // its volume.
        if (setting == 1.0f) {
            ASSERT_EQ(shots.size(), 1u);
            EXPECT_EQ(shots[0].name, "Sound/dailog_enter");
            EXPECT_FLOAT_EQ(shots[0].volume, 1);
        } else {
            EXPECT_TRUE(shots.empty()) << "setting " << setting;
        }
    }
    // An absent setting reads as on.
    store->DeleteKey("Sound");
    sink.Clear();
    audio->PlayEffect("spin");
    EXPECT_EQ(Shots().size(), 1u);
}

TEST_F(AudioManagerTest, EffectsTakeTheFiveSourcesInTurn) {
    // The pool sits on the manager's own object; the effect and music sources are on its children
    // and are not counted here.
    ASSERT_EQ(audio->gameObject()->GetComponents<engine::AudioSource>().size(), 5u);
    // Each pool source gets its own volume, so the recorded volume tells which one played.
    for (int i = 0; i < AudioManager::kEffectSources; ++i)
        audio->m_effect[static_cast<size_t>(i)]->SetVolume(0.1f * static_cast<float>(i + 1));
    // One call more than there are sources, so the sixth must come back to the first one and its
    // volume of 0.1.
    for (int i = 0; i < 6; ++i) audio->PlayEffect("card_clear");
    std::vector<float> volumes;
    for (const auto& shot : Shots()) volumes.push_back(shot.volume);
    ASSERT_EQ(volumes.size(), 6u);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.1f};
    for (size_t i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(volumes[i], expected[i]) << "call " << i;
    // The index counts calls and is not wrapped itself; only the choice of source is.
    EXPECT_EQ(audio->index, 6);
}

TEST_F(AudioManagerTest, MusicVolumeFollowsTheMusicSetting) {
    // Set when the manager is created, from the default "Music" of 1.
    engine::AudioSource* music = audio->musicSource.Get();
    ASSERT_NE(music, nullptr);
    // A setting of 1 gives 0.8, not full volume.
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
    ASSERT_TRUE(music->isPlaying());

    store->SetFloat("Music", 0);
    audio->ChangeBGMVolume();
    EXPECT_FLOAT_EQ(music->volume(), 0);
    // Checks the sink as well as the field, since the music is already playing and the change has
    // to reach the output.
    const auto changes = sink.CallsOf(engine::AudioCall::Kind::SetVolume);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back().volume, 0);

    store->SetFloat("Music", 1);
    audio->ChangeBGMVolume();
    EXPECT_FLOAT_EQ(music->volume(), 0.8f);
}

TEST_F(AudioManagerTest, TheFirstManagerStaysTheInstance) {
    EXPECT_EQ(AudioManager::Instance(), audio);
    // Made in the same scene while the first manager still exists; it must not take over the
    // instance.
    AudioManager* second = MakeManager();
    EXPECT_NE(second, audio);
    EXPECT_EQ(AudioManager::Instance(), audio);
    EXPECT_EQ(AudioManager::instance.Get(), audio);
}

}  // namespace
