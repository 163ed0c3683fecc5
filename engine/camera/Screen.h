#pragma once
// The size of the screen (the window in the app) in pixels, and the UI's reference resolution. The app
// sets the size on every resize; tests set it directly. Until then it reads as the reference size.
namespace engine {

class Screen {
public:
    static constexpr int ReferenceWidth = 720;
    static constexpr int ReferenceHeight = 1280;

    static int width();
    static int height();
    // Width over height; 1 while a side is zero (a minimised window).
    static float aspect();
    // Sizes below 1 pixel are kept as 0 (a minimised window).
    static void SetSize(int width, int height);
};

}  // namespace engine
