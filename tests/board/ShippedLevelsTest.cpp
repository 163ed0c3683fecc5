// The level files that ship under resources/Map: every one loads, and the designed deals of the
// tutorial levels are won through their scripted openings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board/CardTemplate.h"
#include "board/GameManager.h"
#include "board/LevelLoader.h"
#include "board/LevelSolver.h"
#include "foundation/DataManager.h"

namespace {

// Load failures stop the whole test at the first bad level, while a missing goal or a random first
// deal is only recorded and the loop goes on to the next level.
TEST(ShippedLevelsTest, EveryLevelFileLoadsAndCanStart) {
    DataManager::mapData.clear();
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        std::string reason;
        const auto data = LevelLoader::Load(level, &reason);
        ASSERT_TRUE(data) << "level " << level << ": " << reason;
        // The three goals are summed, so a level may leave two of them at zero as long as the
        // third is at least 1.
        EXPECT_GE(data->TargetCard() + data->BlueCardCount() + data->targetCombo, 1)
            << "level " << level << " would be won by its first tap";
        // Must stop the test here, because the next check indexes the first deal and an empty list
        // has none.
        ASSERT_FALSE(data->fixedCard.empty()) << "level " << level;
        EXPECT_FALSE(data->fixedCard[0].IsRandom()) << "level " << level;
    }
}

TEST(ShippedLevelsTest, TutorialLevelsWinTheirFirstDealThroughTheScript) {
    for (int level : {1, 2, 10, 17, 34}) {
        const auto data = LevelLoader::Load(level);
        ASSERT_TRUE(data) << level;
        const LevelDeal& deal = data->fixedCard[0];
        ASSERT_EQ(deal.hand.size(), static_cast<size_t>(data->handCardCount)) << level;
        std::string reason;
        const auto solver = LevelSolver::Create(*data, deal.hand, deal.table, &reason);
        ASSERT_TRUE(solver) << level << ": " << reason;
        LevelSolver::Options options;
        // The same slot setting goes to the search and to the replay below, so the line is played
        // under the rules it was found with.
        options.saveSlot = LevelSolver::SaveSlotFree(level, *data);
        options.opening = LevelSolver::TutorialOpening(level, *data);
        const SolverResult result = solver->Solve(options);
        EXPECT_EQ(result.verdict, SolverVerdict::Winnable) << level << ": " << result.reason;
        // Replays the found line as a second check, so the verdict alone is not enough to pass.
        EXPECT_TRUE(solver->Play(result.line, options.saveSlot).won) << level;
    }
    // Level 17 teaches the save slot, which it offers without a purchase.
    EXPECT_TRUE(LevelSolver::SaveSlotFree(17, *LevelLoader::Load(17)));
}

// At its true card size every board fits across the view at the 720 x 1280 reference, whose camera shows
// 36 units by 20.25 (a taller window shows more, never less, of the width).
TEST(ShippedLevelsTest, EveryBoardFitsAcrossTheReferenceView) {
    // 36 * 720 / 1280 = 20.25 units, so a scaled board may reach 10.125 units to either side of
    // the centre.
    constexpr float kViewWidth = 36.0f * 720.0f / 1280.0f;
    for (int level = 1; level <= DataManager::stageMax; ++level) {
        const auto data = LevelLoader::Load(level);
        ASSERT_TRUE(data) << level;
        LayeredGrid<int> grid(data->Layers(), data->Rows(), data->Columns());
        float left = 1e9f, right = -1e9f;
        const auto free = data->TableCardPos();
        size_t n = 0;
        for (int l = 0; l < data->Layers(); ++l)
            for (int r = 0; r < data->Rows(); ++r)
                for (int c = 0; c < data->Columns(); ++c) {
                    // Empty cells are copied too, before the skip below, because FitScale gets the
                    // whole grid.
                    grid.At(l, r, c) = data->Cell(l, r, c);
                    if (data->Cell(l, r, c) == 0) continue;
                    // With 4 columns the card centres lie at -1, 0, 1 and 2 cell widths, which is
                    // not symmetric about zero, so the left and right edges are each checked.
                    float x = (static_cast<float>(c) - static_cast<float>(data->Columns()) * 0.5f + 1) *
                              GameManager::kCellWidth;
                    // Free positions are matched to occupied cells in layer, row, column order; n
                    // counts only those cells, and a cell beyond the end of the list keeps its
                    // grid position.
                    if (n < free.size()) x = free[n].x;
                    ++n;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // A map scale of zero means the scale is computed to fit and capped; a nonzero one is used
        // as it stands, without the cap.
        const float scale = data->MapScale() != 0
                                ? data->MapScale()
                                : std::min(GameManager::FitScale(grid), GameManager::kMaxComputedScale);
        // The extremes are card centres, so half a card is added before scaling, as the card grows
        // with the board.
        const float half = CardTemplate::kCardSize.x / 2;
        EXPECT_LE((right + half) * scale, kViewWidth / 2) << "level " << level;
        EXPECT_GE((left - half) * scale, -kViewWidth / 2) << "level " << level;
    }
}

// A sample of the other levels: every designed deal is winnable.
TEST(ShippedLevelsTest, DesignedDealsOfASampleOfLevelsAreWinnable) {
    // Takes levels 7, 48, 89 and so on up to the last.
    for (int level = 7; level <= DataManager::stageMax; level += 41) {
        const auto data = LevelLoader::Load(level);
        ASSERT_TRUE(data) << level;
        for (size_t k = 0; k < data->fixedCard.size(); ++k) {
            const LevelDeal& deal = data->fixedCard[k];
            const auto solver = LevelSolver::Create(*data, deal.hand, deal.table);
            ASSERT_TRUE(solver) << level;
            LevelSolver::Options options;
            options.saveSlot = LevelSolver::SaveSlotFree(level, *data);
            // Bounds the search; a deal passes only with a proven win, so a search that ends
            // undecided fails as well.
            options.nodeLimit = 2000000;
            EXPECT_EQ(solver->Solve(options).verdict, SolverVerdict::Winnable)
                << "level " << level << " deal " << k + 1;
        }
    }
}

}  // namespace
