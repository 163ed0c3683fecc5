#pragma once
// The circular arcs that flying cards, coins and rewards follow; a caller hands the points to a path
// tween. The component itself does nothing when it runs.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class MyTool : public engine::Component {
public:
    // `smooth` points from startPos (first) to endPos (last) on an arc about a centre that lies on the
    // chord's perpendicular bisector, (1 - bend) chord lengths from its midpoint: 0.5 is a quarter circle,
    // towards 1 a half circle, towards 0 flatter. With isDeasil the points run clockwise in the screen
    // plane (the arc bulges to the left of the travel). A smooth of 0 or less gives no points.
    static std::vector<engine::Vector3> GetCurve(engine::Vector3 startPos, engine::Vector3 endPos, float bend,
                                                 int smooth, bool isDeasil);
};
