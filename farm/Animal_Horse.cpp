/*
 * Gives the horse's step, which walks only while producing, and its looping meal of 2.5 seconds.
 */
#include "farm/Animal_Horse.h"

engine::Sequence Animal_Horse::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            step.time *= 0.25f;
            // Queued behind the current animation, whereas the walk below replaces it at once.
            AddAni("horse_hungry");
            break;
        case AnimalStatus::Collect:
            step.time *= 0.25f;
            AddAni("horse_stand");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("horse_walk");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_Horse::FeedAni() {
    return Eat("horse_eat", false, "", 2.5f);
}
