/*
 * Drives an AudioSource component against a recording sink and checks which calls reach it. The
 * fixture makes the recorder the current sink, then puts one source with the clip "theme" into the
 * loop's scene. Tests change the source's settings, step the loop to let time pass, and compare
 * the recorded calls with the source's own idea of whether it is playing. Because the current sink
 * is global, it is reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioSink.h"
#include "engine/core/Loop.h"

using namespace engine;

namespace {

using Kind = AudioCall::Kind;

struct AudioSourceTest : ::testing::Test {
    Loop loop;
    RecordingAudioSink sink;
    AudioSource* source = nullptr;

    void SetUp() override {
        AudioSink::SetCurrent(&sink);
        source = loop.scene().CreateObject("speaker")->AddComponent<AudioSource>("theme");
    }
    // The sink is destroyed before the loop, being declared after it. Resetting here keeps the
    // sources still in the scene from reaching a dead recorder.
    void TearDown() override { AudioSink::SetCurrent(nullptr); }
};

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndFollowsVolumeAndMute) {
    source->SetLoop(true);
    source->SetVolume(0.8f);
    source->Play();
    ASSERT_EQ(sink.calls().size(), 1u);
    // Copied, since later calls are added to the same list and could move its elements.
    const AudioCall play = sink.calls()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.name, "theme");
    EXPECT_FLOAT_EQ(play.volume, 0.8f);
    EXPECT_TRUE(play.loop);
    // Thirty seconds in one step: a loop does not end by itself.
    loop.Step(30);
    EXPECT_TRUE(source->isPlaying());

    source->SetVolume(0.4f);
    source->SetMute(true);  // still playing, silently
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(sink.VolumeOf(play.sound), 0);
    source->SetMute(false);
    // The 0.4 comes back without being set again, so muting must not overwrite the stored volume.
    EXPECT_FLOAT_EQ(sink.VolumeOf(play.sound), 0.4f);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(sink.CallsOf(Kind::Stop).size(), 1u);
    EXPECT_EQ(sink.CallsOf(Kind::Stop)[0].sound, play.sound);
}

TEST_F(AudioSourceTest, SoundPlayedOnceEndsAfterItsLength) {
    sink.SetClipLength("theme", 0.5);
    source->Play();
    loop.Step(0.3f);
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s have now passed, beyond the 0.5 s clip; after the first step it was only 0.3.
    loop.Step(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAgainRestartsTheClip) {
    source->SetLoop(true);
    source->Play();
    source->Play();
    EXPECT_EQ(sink.CallsOf(Kind::Play).size(), 2u);
    // The second Play stops the first sound before starting its own. Without that stop two copies
    // would overlap, and the source would lose its hold on the older one.
    EXPECT_EQ(sink.CallsOf(Kind::Stop).size(), 1u);
    EXPECT_EQ(sink.Playing(), (std::vector<std::string>{"theme"}));
}

TEST_F(AudioSourceTest, OneShotVolumeIsSourceVolumeTimesScale) {
    // What is heard is the source volume, held to at most 1, times the scale, with 0 for a muted
    // source or a negative product. So 0.5 times 0.2 gives 0.1, and a volume of 2 at scale 1 gives
    // 1, yet a scale of 10 passes through whole.
    struct Case {
        float volume;
        bool mute;
        float scale;
        float heard;
    } cases[] = {
        {1, false, 10, 10},                          // a loud effect passes its gain on; the sink clips it
        {0.5f, false, 0.2f, 0.1f}, {1, true, 1, 0},  // muted
        {2, false, 1, 1},                            // the source's own volume stops at 1
        {1, false, -1, 0},                           // no negative volumes
    };
    for (const Case& c : cases) {
        // Drops the previous case's call, so the count of 1 and index 0 belong to this case. The
        // count also shows that setting volume and mute on an idle source sends nothing.
        sink.Clear();
        source->SetVolume(c.volume);
        source->SetMute(c.mute);
        source->PlayOneShot("button_taped", c.scale);
        ASSERT_EQ(sink.calls().size(), 1u);
        EXPECT_EQ(sink.calls()[0].kind, Kind::OneShot);
        EXPECT_EQ(sink.calls()[0].name, "button_taped");
        EXPECT_FLOAT_EQ(sink.calls()[0].volume, c.heard) << c.volume << " " << c.scale;
    }
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothingAndStopsItsClip) {
    source->SetLoop(true);
    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(sink.Playing().empty());
    // Forgets the first play and its stop, so the last check sees only what was asked of the
    // inactive source.
    sink.Clear();
    source->Play();
    source->PlayOneShot("button_taped");
    EXPECT_TRUE(sink.calls().empty());
}

TEST_F(AudioSourceTest, PlayOnEnableStartsWithTheObject) {
    GameObject* music = loop.scene().CreateObject("music");
    // Switched off before the component is added, so the source can be set up without being
    // enabled first.
    music->SetActive(false);
    auto* bgm = music->AddComponent<AudioSource>("bgm");
    bgm->SetLoop(true);
    bgm->SetPlayOnEnable(true);
    loop.Step(0.1f);
    EXPECT_TRUE(sink.calls().empty());
    music->SetActive(true);
    ASSERT_EQ(sink.CallsOf(Kind::Play).size(), 1u);
    // Frame 1 is the one step already taken: the sound starts inside SetActive, without waiting
    // for another step.
    EXPECT_EQ(sink.CallsOf(Kind::Play)[0].frame, 1u);
    EXPECT_TRUE(bgm->isPlaying());
}

TEST_F(AudioSourceTest, ReplacedSinkIsNotAskedAboutOldSounds) {
    source->SetLoop(true);
    source->Play();
    RecordingAudioSink other;
    // The source still holds a handle from the old sink. In the new one the same number could
    // belong to a different sound, so the source must not use it there.
    AudioSink::SetCurrent(&other);
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
    source->SetVolume(0.5f);
    EXPECT_TRUE(other.calls().empty());
}

TEST_F(AudioSourceTest, CopyTakesSettingsNotTheSound) {
    source->SetLoop(true);
    source->SetVolume(0.3f);
    source->Play();
    GameObject* copy = loop.scene().Instantiate(*source->gameObject());
    auto* twin = copy->GetComponent<AudioSource>();
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->clip(), "theme");
    EXPECT_FLOAT_EQ(twin->volume(), 0.3f);
    EXPECT_TRUE(twin->loop());
    // A copied handle would let two sources control one sound, and stopping either would silence
    // the other.
    EXPECT_FALSE(twin->isPlaying());
}

}  // namespace
