#pragma once
// Something that follows a path of local points at a steady pace, starting over at its end.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class TasktrialAni : public engine::Component {
public:
    // Path points in the parent's space.
    std::vector<engine::Vector3> node;
    // Seconds per pass along the path.
    float time = 1;

    // Each enabling starts the path afresh; the path started at an earlier enabling is stopped first.
    void OnEnable() override;
};
