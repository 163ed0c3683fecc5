#pragma once
// The alpaca on the farm: its own animations and timings for wandering and eating.
#include "farm/Animal.h"

class Animal_Alpaca : public Animal {
public:
    engine::Sequence MoveAni() override;
    engine::Sequence FeedAni() override;
};
