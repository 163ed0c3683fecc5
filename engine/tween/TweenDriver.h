#pragma once
// What a tween moves: reads its start when the tween first starts and writes the value for an eased
// progress. The manager calls it only while the tween's target is alive.
namespace engine {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;

    // Reads the start value; with relative, the end is the start plus the given value.
    virtual void Begin(bool relative) = 0;
    // Writes the value at eased progress p (0 start, 1 end, beyond for overshooting eases). For
    // incremental loops, loop counts the loops finished so far, each shifting both ends by the change.
    virtual void Apply(float p, int loop) = 0;
    // Turns the tween around: the current value becomes the end and the given one the start, written
    // at once. Called again (after a change of relative) it keeps the end it read first.
    // False when the kind of tween cannot run backwards from a given value.
    virtual bool From(bool relative) {
        (void)relative;
        return false;
    }
};

}  // namespace engine
