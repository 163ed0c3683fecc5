/*
 * Gives the dog's step, which walks only while producing, and its eating.
 */
#include "farm/Animal_Dog.h"

engine::Sequence Animal_Dog::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            step.time *= 0.25f;
            SetAni("dog_hungry");
            break;
        case AnimalStatus::Collect:
            // The happy pose is held for a sixth of the walking time, about 3.3 seconds for 300
            // units.
            step.time /= 6;
            SetAni("dog_happy");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("dog_walk3");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_Dog::FeedAni() {
    return Eat("dog_eat", false, "", 2.5f);
}
