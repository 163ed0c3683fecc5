/*
 * Gives the sheep's step, which walks only while producing, and its eating.
 */
#include "farm/Animal_sheep.h"

engine::Sequence Animal_sheep::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            step.time *= 0.25f;
            SetAni("sheepHangry");
            break;
        case AnimalStatus::Collect:
            // A quarter of the walking time, 5 seconds for a target 300 units away.
            step.time *= 0.25f;
            AddAni("sheepStand");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("sheepWalk");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_sheep::FeedAni() {
    return Eat("sheepStandEat", false, "", 2.5f);
}
