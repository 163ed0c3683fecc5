/*
 * Runs a table of cases through SlotGrid: each one builds a grid with some children hidden,
 * arranges it once and compares the anchored positions of the shown children with the expected
 * places. Zero is the centre of the shown block, so a hidden child must leave no gap. Each case
 * has its own root, destroyed at the end, so no child carries over into the next.
 */
#include "economy/layouts/SlotGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/ui/RectTransform.h"
#include "foundation/layouts/LayoutKit.h"

namespace {

struct GridCase {
    std::vector<bool> shown;
    std::vector<engine::Vector2> places;  // of the shown children, in order
};

TEST(SlotGridTest, ShownChildrenCloseUpInCentredRows) {
    // Three columns, 50 across and 80 down: five shown children make a row of three at y 40 and a
    // row of two at y -40, centred by itself at x -25 and 25.
    const std::vector<GridCase> cases = {
        {{false, true, false}, {{0, 0}}},
        {{true, false, true, true}, {{-50, 0}, {0, 0}, {50, 0}}},
        {{true, true, true, true, true}, {{-50, 40}, {0, 40}, {50, 40}, {-25, -40}, {25, -40}}},
        {{true, true, true, true, true, true},
         {{-50, 40}, {0, 40}, {50, 40}, {-50, -40}, {0, -40}, {50, -40}}},
    };
    engine::Loop loop;
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.shown.size());
        engine::GameObject* root = loop.scene().CreateObject("Root");
        root->AddComponent<engine::RectTransform>();
        engine::GameObject* grid = LayoutKit::Node(loop.scene(), root, "Grid", {400, 400});
        auto* arrange = grid->AddComponent<SlotGrid>(3, engine::Vector2{50, 80});
        std::vector<engine::RectTransform*> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            engine::GameObject* child =
                LayoutKit::Node(loop.scene(), grid, "Child" + std::to_string(i), {40, 40});
            child->SetActive(c.shown[i]);
            if (c.shown[i]) shown.push_back(child->GetComponent<engine::RectTransform>());
        }
        arrange->Arrange();
        // Stops the test before places could be read past its end.
        ASSERT_EQ(shown.size(), c.places.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(shown[i]->anchoredPosition().x, c.places[i].x, 1e-4) << i;
            EXPECT_NEAR(shown[i]->anchoredPosition().y, c.places[i].y, 1e-4) << i;
        }
        loop.scene().DestroyImmediate(root);
    }
}

}  // namespace
