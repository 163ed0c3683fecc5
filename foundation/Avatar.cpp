/*
 * Turns each reaction into one or two clips on track 0 of the skeletal character: a single looping
 * clip, or a clip played once with a looping one queued behind it. Apart from DoInit, the Do
 * methods reach the track through PlayThen or PlayLoop, and a new reaction takes the place of the
 * one still playing. Without a character the requests do nothing.
 */
#include "foundation/Avatar.h"

#include "engine/anim/SkeletonData.h"
#include "engine/scene/GameObject.h"

void Avatar::RegisterSkeletonData() {
    // The clip lengths of the character. Where a pose returns to "idle" once over, its clip lasts that
    // long (the return follows the clip's end); the looping clips and "init" have lengths of their own.
    engine::SkeletonData data;
    data.AddAnimation("show_up", 2.167f)
        .AddAnimation("idle", 2.0f)
        .AddAnimation("init", 0.5f)
        .AddAnimation("not_match", 2.033f)
        .AddAnimation("point_down", 2.667f)
        .AddAnimation("smile1", 2.0f)
        .AddAnimation("smile2", 2.667f)
        .AddAnimation("smile3", 2.0f)
        .AddAnimation("smile4", 2.0f)
        .AddAnimation("fear1", 1.667f)
        .AddAnimation("fear2", 1.667f)
        .AddAnimation("sad1_1", 3.333f)
        .AddAnimation("sad1_2", 1.333f)
        .AddAnimation("sad2", 2.0f)
        .AddAnimation("sleepy", 3.0f);
    engine::SkeletonData::Register(kSkeletonName, std::move(data));
}

void Avatar::Awake() {
    MonoSingleton::Awake();
    if (!sg) sg = GetComponent<engine::SkeletonAnimation>();
}

void Avatar::OnEnable() {
    isSleeping = false;
}

void Avatar::PlayThen(const std::string& name, const std::string& next, float after) {
    engine::SkeletonAnimation* character = sg.Get();
    if (!character) return;
    character->SetAnimation(0, name, false);
    character->AddAnimation(0, next, true, after);
}

void Avatar::PlayLoop(const std::string& name) {
    if (engine::SkeletonAnimation* character = sg.Get()) character->SetAnimation(0, name, true);
}

void Avatar::PlayPose(const std::string& name, bool isLoop, float after) {
    if (isLoop)
        PlayLoop(name);
    else
        PlayThen(name, "idle", after);
}

void Avatar::DoShowUp() {
    PlayThen("show_up", "idle", 2.167f);
}

// Nothing is queued behind this clip, so "idle" starts only when another call asks for it.
void Avatar::DoInit() {
    if (engine::SkeletonAnimation* character = sg.Get()) character->SetAnimation(0, "init", false);
}

void Avatar::DoIdle() {
    PlayLoop("idle");
}

// The flag is set even when there is no character. Played once, the 3-second clip is followed by
// "idle" only after 9 seconds.
void Avatar::DoSleep(bool isLoop) {
    isSleeping = true;
    PlayPose("sleepy", isLoop, 9.0f);
}

void Avatar::DoNotMatch() {
    PlayThen("not_match", "idle", 2.033f);
}

void Avatar::DoPointDown() {
    PlayThen("point_down", "idle", 2.667f);
}

void Avatar::DoSmile1(bool isLoop) {
    PlayPose("smile1", isLoop, 2.0f);
}

void Avatar::DoSmile2(bool isLoop) {
    PlayPose("smile2", isLoop, 2.667f);
}

void Avatar::DoSmile3(bool isLoop) {
    PlayPose("smile3", isLoop, 2.0f);
}

void Avatar::DoSmile4(bool /*isLoop*/) {
    PlayThen("smile4", "smile1", 2.0f);
}

// The clip lasts 1.667 seconds but "idle" follows after 5, so this return does not come at the
// clip's end.
void Avatar::DoFear1(bool isLoop) {
    PlayPose("fear1", isLoop, 5.0f);
}

void Avatar::DoFear2(bool isLoop) {
    PlayPose("fear2", isLoop, 5.0f);
}

// The 3.333 seconds are the length of "sad1_1", so "sad1_2" takes over as it ends and then loops;
// the mascot does not go back to "idle" by itself.
void Avatar::DoSad1() {
    PlayThen("sad1_1", "sad1_2", 3.333f);
}

void Avatar::DoSad2(bool isLoop) {
    PlayPose("sad2", isLoop, 2.0f);
}
