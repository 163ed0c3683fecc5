#pragma once
// The mascot beside the board: a skeletal character that reacts to play with named poses, most of them
// returning to its idle loop after a fixed time, and that falls asleep when the player is idle.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Ref.h"
#include "foundation/MonoSingleton.h"

class Avatar : public MonoSingleton<Avatar> {
public:
    // The character's skeleton data as registered with engine::SkeletonData.
    static constexpr const char* kSkeletonName = "Avatar";
    // Registers the character's clips (names and lengths). Called once by the scene set-up.
    static void RegisterSkeletonData();

    engine::Ref<engine::SkeletonAnimation> sg;
    // Set when sent to sleep; only the next enabling of the mascot clears it.
    bool isSleeping = false;

    void DoShowUp();
    void DoInit();
    void DoIdle();
    void DoSleep(bool isLoop);
    void DoNotMatch();
    void DoPointDown();
    void DoSmile1(bool isLoop);
    void DoSmile2(bool isLoop);
    void DoSmile3(bool isLoop);
    // Always "smile4" once, then "smile1" looping, whatever isLoop says.
    void DoSmile4(bool isLoop);
    void DoFear1(bool isLoop);
    void DoFear2(bool isLoop);
    void DoSad1();
    void DoSad2(bool isLoop);

    // Registers the instance; a character left unset in the scene is the one on this object.
    void Awake() override;
    void OnEnable() override;

private:
    // Replaces the track with `name` played once and queues `next`, looping, `after` seconds later.
    void PlayThen(const std::string& name, const std::string& next, float after);
    void PlayLoop(const std::string& name);
    // Looping when isLoop, else once and back to "idle" `after` seconds later.
    void PlayPose(const std::string& name, bool isLoop, float after);
};
