#include "foundation/MyTool.h"

std::vector<engine::Vector3> MyTool::GetCurve(engine::Vector3 startPos, engine::Vector3 endPos, float bend,
                                              int smooth, bool isDeasil) {
    std::vector<engine::Vector3> points;
    if (smooth <= 0) return points;
    const engine::Vector3 middle = (startPos + endPos) * 0.5f;
    const engine::Vector3 chord = endPos - startPos;
    // The chord turned a quarter turn in the screen plane; its own z is kept.
    const engine::Vector3 perpendicular =
        isDeasil ? engine::Vector3{chord.y, -chord.x, chord.z} : engine::Vector3{-chord.y, chord.x, chord.z};
    const engine::Vector3 centre = middle + perpendicular * (1 - bend);
    const engine::Vector3 from = startPos - centre;
    const engine::Vector3 to = endPos - centre;
    points.reserve(static_cast<size_t>(smooth));
    // A single point stands at the start (t would divide by zero).
    const float step = smooth > 1 ? 1.0f / static_cast<float>(smooth - 1) : 0.0f;
    for (int i = 0; i < smooth; ++i) {
        const float t = step * static_cast<float>(i);
        points.push_back(centre + engine::Vector3::Slerp(from, to, t));
    }
    return points;
}
