#pragma once
// A path through a list of points, as a Catmull-Rom curve or straight segments, travelled at constant
// speed: an arc-length table with `resolution` samples per segment maps progress onto the curve.
#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class PathType { CatmullRom, Linear };
// Whether a path tween's points are world positions or local positions (the parent's space).
enum class PathMode { World, Local };

// The path passes exactly through every point; repeated consecutive points are passed at once.
class TweenPath {
public:
    static constexpr int kDefaultResolution = 10;

    TweenPath() = default;
    TweenPath(const std::vector<Vector3>& points, PathType type, int resolution = kDefaultResolution);

    // The point reached after `progress` (0..1, held within) of the path's length.
    Vector3 Evaluate(float progress) const;
    float Length() const { return length_; }
    // The progress at which the path passes points[index] (of the points given).
    float ProgressAt(size_t index) const;

private:
    Vector3 SegmentPoint(size_t segment, float u) const;

    std::vector<Vector3> points_;      // consecutive repeats removed
    std::vector<size_t> givenToKept_;  // index of each given point among points_
    PathType type_ = PathType::Linear;
    int resolution_ = kDefaultResolution;
    std::vector<float> lengths_;  // cumulative length at each sample, resolution per segment
    float length_ = 0;
};

}  // namespace engine
