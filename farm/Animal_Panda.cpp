/*
 * Gives the panda's step, which walks only while producing, and its eating, which shares its
 * animation with the hungry state.
 */
#include "farm/Animal_Panda.h"

engine::Sequence Animal_Panda::MoveAni() {
    Step step = BeginStep();
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            step.time *= 0.25f;
            AddAni("panda_hungry3");
            break;
        case AnimalStatus::Collect:
            step.time *= 0.25f;
            // Plays once and hands over to the looping panda_hungry2 queued next.
            AddAni("panda_hungry1", false);
            AddAni("panda_hungry2");
            break;
        case AnimalStatus::Producing:
            Walk(step);
            SetAni("panda_walk");
            break;
    }
    co_await StepEnd(step.time);
}

engine::Sequence Animal_Panda::FeedAni() {
    return Eat("panda_hungry3", false, "", 2.5f);
}
