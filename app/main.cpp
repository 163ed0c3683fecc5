#include "engine/core/Loop.h"

int main() {
    engine::Loop loop;
    loop.Step(0.01f);
    return 0;
}
