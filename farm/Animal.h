#pragma once
// The figure of one farm animal: its state from the saved keys, wandering and eating by state, the coin of
// a collection and the tap to its panel. The chicken is this class; the other kinds override two steps.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/AnimalStatus.h"

class Animal : public engine::Component {
public:
    // The farm area, in the local space of the figures' parent: x from -180 to 149, y from -30 to 179.
    static constexpr int kAreaMinX = -180;
    static constexpr int kAreaEndX = 150;
    static constexpr int kAreaMinY = -30;
    static constexpr int kAreaEndY = 180;
    // A wander target lies at least this far away when the area allows it.
    static constexpr float kMinMoveDistance = 200;
    // No point of the area lies 200 away from its middle, so the draw gives up after this many tries and
    // takes the farthest point it drew.
    static constexpr int kMaxTargetDraws = 32;
    // Walking speed in units a second.
    static constexpr float kMoveSpeed = 15;
    static constexpr float kEatSpeed = 0.75f;
    // Where the flying coin starts above the figure.
    static constexpr float kCoinRise = 100;
    // The coin's layout.
    static inline const std::string kCoinLayout = "AnimalGold";

    // ---- Set with the figure's template ----
    engine::Ref<engine::Text> textCountDown;
    std::vector<engine::Ref<engine::Canvas>> allCanvas;
    int animalType = 0;
    int animalIndex = 0;
    engine::Vector3 hungrySliderPos;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> hungryTip;
    engine::Ref<engine::GameObject> collectTip;
    engine::Ref<engine::GameObject> hungerSlider;
    engine::Ref<engine::GameObject> feedGo;
    // The layout of the flying coin.
    std::string animalGold = kCoinLayout;
    engine::Ref<engine::Image> slider;
    // The character whose animations the figure plays.
    engine::Ref<engine::SkeletonAnimation> sg;

    void SetAnimal(int type, int index);
    AnimalStatus GetAnimalStatus() const;
    void Feed();
    void Collect();
    void EnterPanel();
    // One step of wandering; it starts the next step at its end.
    virtual engine::Sequence MoveAni();
    // The eating, after which the wandering goes on.
    virtual engine::Sequence FeedAni();
    void ShowAnimalStatus();
    void ShowSliderPos();
    engine::Vector3 GetMoveTarget();
    bool IsHungry() const;
    void ShowHungerSlider(float value);

    // The draw order of a figure standing at local height y: lower figures in front.
    static int SortingOrderFor(float localY);

    void OnEnable() override;
    void Update() override;

protected:
    // The start of every wandering step: the running move stopped, the target drawn and the walking time.
    struct Step {
        engine::Vector3 target;
        float time = 0;
    };
    Step BeginStep();
    // Moves to the target in `time` seconds, facing it.
    void Walk(const Step& step);
    void SetAni(const std::string& name, bool loop = true);
    void AddAni(const std::string& name, bool loop = true);
    // Waits out a step and starts the next one.
    engine::Sequence StepEnd(float time);
    // The eating: the animation (and one queued behind it when given), the wait, then wandering again.
    engine::Sequence Eat(std::string animation, bool once, std::string then, float wait);
    // Faces the target by mirroring the figure: its pictures look left.
    void Face(const engine::Vector3& target);
};
