/*
 * Keeps one process-wide pixel size in a function-local static, so it holds the reference size
 * from its first use. SetSize turns negative sides into 0, and aspect() tests for that before
 * dividing.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSize {
    int width = Screen::ReferenceWidth;
    int height = Screen::ReferenceHeight;
};

ScreenSize& Size() {
    static ScreenSize size;
    return size;
}

}  // namespace

int Screen::width() {
    return Size().width;
}
int Screen::height() {
    return Size().height;
}

float Screen::aspect() {
    const ScreenSize& s = Size();
    if (s.width <= 0 || s.height <= 0) return 1.0f;
    return static_cast<float>(s.width) / static_cast<float>(s.height);
}

void Screen::SetSize(int width, int height) {
    Size().width = std::max(width, 0);
    Size().height = std::max(height, 0);
}

}  // namespace engine
