#pragma once
// The state of one farm animal, worked out from its saved hungry key and feed stamp whenever it is
// asked for; it is never stored.
enum class AnimalStatus { Hungry = 0, Collect = 1, Producing = 2 };
