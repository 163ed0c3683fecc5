// A number in five digit images: leading zeros left out, the units always shown, only the last five
// digits of a larger number.
#include "foundation/ImageNum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace foundationtest {
namespace {

// Gives numbers to ImageNum and reads the result back from its image slots as a string. SetUp
// builds a bare scene with one root, ten sprite names and a child image for each slot; Shown then
// turns every slot into its digit, or "-" when its object is inactive. Slot 0 is the leftmost and
// the units come last.
class ImageNumTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* root = loop.scene().CreateObject("Number");
        root->AddComponent<engine::RectTransform>();
        digits = root->AddComponent<ImageNum>();
        // Shown cuts the prefix off with substr(6), the length of "digit_", so the two must change
        // together.
        for (int d = 0; d < 10; ++d)
            digits->spriteNums[static_cast<size_t>(d)] = "digit_" + std::to_string(d);
        for (size_t k = 0; k < ImageNum::kSlots; ++k) {
            engine::GameObject* slot = loop.scene().CreateObject("Num" + std::to_string(k), root);
            // The 1 by 1 size acts as a marker: a slot that still has it later was not resized.
            slot->AddComponent<engine::RectTransform>()->SetSizeDelta({1, 1});
            digits->imageNums[k] = slot->AddComponent<engine::Image>();
        }
    }
    // The digits shown, "-" for a hidden slot.
    std::string Shown() const {
        std::string out;
        for (const auto& image : digits->imageNums)
            out += image->gameObject()->activeSelf() ? image->sprite().substr(6) : "-";
        return out;
    }

    engine::Loop loop;
    ImageNum* digits = nullptr;
};

TEST_F(ImageNumTest, LeadingZerosAreLeftOutAndOnlyFiveDigitsShow) {
    struct Case {
        int number;
        const char* shown;
    };
    // Zeros inside a number stay (1005), and 123456 loses its top digit. One component serves all
    // rows, so slots hidden for a short number must come back on for a longer one.
    for (const Case& c : std::vector<Case>{{7, "----7"},
                                           {0, "----0"},
                                           {10, "---10"},
                                           {950, "--950"},
                                           {1005, "-1005"},
                                           {10000, "10000"},
                                           {99999, "99999"},
                                           {123456, "23456"}}) {
        digits->SetNumber(c.number);
        EXPECT_EQ(Shown(), c.shown) << c.number;
    }
}

TEST_F(ImageNumTest, ShownLeadingDigitsTakeTheirPicturesNativeSize) {
    // 42 uses slots 3 and 4: the 4 is a leading digit and gets resized, the 2 is the units digit.
    digits->SetNumber(42);
    const engine::Vector2 native = ImageNum::NativeSize("digit_4");
    EXPECT_EQ(digits->imageNums[3]->GetComponent<engine::RectTransform>()->sizeDelta(), native);
    // The units slot keeps the size it was given.
    EXPECT_EQ(digits->imageNums[4]->GetComponent<engine::RectTransform>()->sizeDelta(),
              engine::Vector2(1, 1));
}

}  // namespace
}  // namespace foundationtest
