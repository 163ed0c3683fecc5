/*
 * Gives the alpaca's step, which walks both while producing and when ready to collect, and its
 * eating.
 */
#include "farm/Animal_Alpaca.h"

engine::Sequence Animal_Alpaca::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            step.time *= 0.25f;
            // Queued, not set, so the animation already playing is not cut off.
            AddAni("alpaca_come_back");
            break;
        case AnimalStatus::Collect:
            Walk(step);
            SetAni("alpaca_walk");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("alpaca_walk_eat");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_Alpaca::FeedAni() {
    return Eat("alpaca_eat", false, "", 2.5f);
}
