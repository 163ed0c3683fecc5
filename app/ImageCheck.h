#pragma once
// Tells a real screenshot from a blank one: the app's --check-image mode, used by the screenshot test.
#include <string>

class ImageCheck {
public:
    // A picture passes when at least MinOtherShare of its pixels differ from its most common colour and
    // it holds at least MinColours colours: a cleared screen, or one with a stray speck, fails.
    static constexpr double MinOtherShare = 0.02;
    static constexpr int MinColours = 8;

    // False with the reason when the file cannot be read or looks blank; true with a summary otherwise.
    static bool NotBlank(const std::string& path, std::string& report);
};
