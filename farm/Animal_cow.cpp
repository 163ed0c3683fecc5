/*
 * Gives the cow's step, which walks only while producing, and its eating.
 */
#include "farm/Animal_cow.h"

engine::Sequence Animal_cow::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            // A fifth of the walking time: 300 units would take 20 seconds, so the pose lasts 4.
            step.time /= 5;
            SetAni("cowsHangry");
            break;
        case AnimalStatus::Collect:
            step.time /= 5;
            AddAni("cowsStand");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("cowsWalk");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_cow::FeedAni() {
    return Eat("cowsStandEat", false, "", 2.5f);
}
