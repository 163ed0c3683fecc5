// The flower garden: shelves and content height by flower count, figures by type and their growth
// animation, shelves built anew at each showing; the flower bed's new flowers and moods; the bed's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "farm/FlowerData.h"
#include "farm/FlowerSlot.h"
#include "farm/PanelFlower.h"
#include "farm/UIFlowerSlot.h"
#include "farm/layouts/FlowerLayouts.h"
#include "foundation/DataManager.h"
#include "tests/farm/KitchenFixture.h"

namespace {

// Opens the garden panel on a saved flower count. The count has to be stored before the garden is
// opened, since the shelves are built at each showing.
class FlowerGardenTest : public farmtest::KitchenFixture {
protected:
    void SetFlowers(int n) { store().SetInt("FlowerCount", n); }
    PanelFlower* OpenGarden() { return Open<PanelFlower>(PanelType::UIFlowers); }
    // The second after leaving gives the closed panel time to clear its shelves before the next
    // opening.
    void CloseGarden() {
        panels->ExitPanel();
        harness.Advance(1);
    }
    // Figures on shelf s, in place order.
    static std::vector<engine::SkeletonAnimation*> Figures(PanelFlower* garden, size_t s) {
        // The pointers belong to the current showing, so fetch them again after the garden is
        // reopened.
        std::vector<engine::SkeletonAnimation*> figures;
        for (auto& figure : garden->uIFlowerSlots[s]->flowerAni) figures.push_back(figure);
        return figures;
    }
};

// A shelf holds four flowers. The cases agree with flowers / 4 + 1 shelves, rounded down, and at
// least four: 5 flowers stay at 4 shelves, 16 give 5 and 20 give 6. A full last shelf is thus
// followed by an empty one.
TEST_F(FlowerGardenTest, ShelvesAndHeightFollowTheFlowerCount) {
    struct Case {
        int flowers;
        int shelves;
        std::vector<int> perShelf;
    };
    for (const Case& c :
         {Case{1, 4, {1, 0, 0, 0}}, Case{4, 4, {4, 0, 0, 0}}, Case{5, 4, {4, 1, 0, 0}},
          Case{16, 5, {4, 4, 4, 4, 0}}, Case{17, 5, {4, 4, 4, 4, 1}}, Case{20, 6, {4, 4, 4, 4, 4, 0}}}) {
        SetFlowers(c.flowers);
        PanelFlower* garden = OpenGarden();
        // This has to stop the test on a mismatch, because perShelf is indexed by the garden's
        // shelves below.
        ASSERT_EQ(garden->uIFlowerSlots.size(), static_cast<size_t>(c.shelves)) << c.flowers;
        // Each shelf takes 350 units and 200 are added once: 4 shelves give 1600, 6 give 2300.
        EXPECT_EQ(garden->scrollRect->sizeDelta().y, static_cast<float>(c.shelves * 350 + 200)) << c.flowers;
        for (size_t s = 0; s < garden->uIFlowerSlots.size(); ++s) {
            EXPECT_EQ(Figures(garden, s).size(), static_cast<size_t>(c.perShelf[s]))
                << c.flowers << " shelf " << s;
            // Only the last shelf shows its top board.
            EXPECT_EQ(garden->uIFlowerSlots[s]->topWood->activeSelf(), s + 1 == garden->uIFlowerSlots.size());
        }
        CloseGarden();
    }
}

TEST_F(FlowerGardenTest, TheFirstFlowerIsOfTypeZeroPlayingItsFirstStage) {
    SetFlowers(1);
    PanelFlower* garden = OpenGarden();
    ASSERT_EQ(Figures(garden, 0).size(), 1u);
    engine::SkeletonAnimation* figure = Figures(garden, 0)[0];
    EXPECT_EQ(figure->gameObject()->name(), FlowerLayouts::FigureLayout(0));
    EXPECT_EQ(figure->CurrentAnimationName(), "1_");
    // One flower still gets the minimum of four shelves, 4 * 350 + 200.
    EXPECT_EQ(garden->scrollRect->sizeDelta().y, 1600);
}

TEST_F(FlowerGardenTest, FiguresFollowTheSavedTypeAndGrowthStage) {
    SetFlowers(4);
    // Types above 7 share the figures of lower ones: the expected layouts match the type modulo 8,
    // so 9 shows Flower1 and 16 shows Flower0.
    const int types[] = {9, 7, 3, 16};
    // Saved stages count from 0 and animation names from 1, so stage 2 plays "3_" and stage 6
    // plays "7_standby". Both 7 and -1 stand for a grown flower in its happy mood.
    const int stages[] = {7, 6, -1, 2};
    for (int i = 0; i < 4; ++i) {
        DataManager::SetFlowerType(i, types[i]);
        store().SetInt("FlowerAniType" + std::to_string(i), stages[i]);
    }
    PanelFlower* garden = OpenGarden();
    const auto figures = Figures(garden, 0);
    ASSERT_EQ(figures.size(), 4u);
    const char* layouts[] = {"Flower1", "Flower7", "Flower3", "Flower0"};
    const char* animations[] = {"7_happy", "7_standby", "7_happy", "3_"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(figures[i]->gameObject()->name(), layouts[i]) << i;
        EXPECT_EQ(figures[i]->CurrentAnimationName(), animations[i]) << i;
    }
}

TEST_F(FlowerGardenTest, ShowingTheGardenAgainBuildsTheShelvesAnew) {
    SetFlowers(5);
    PanelFlower* garden = OpenGarden();
    // The content node outlives the closing, so the same pointer can be checked before and after.
    engine::GameObject* content = garden->flowerSlot;
    CloseGarden();
    EXPECT_EQ(content->transform().childCount(), 0);
    SetFlowers(9);
    garden = OpenGarden();
    harness.Frames(1);
    // Shelves left over from the first showing would raise this above 4.
    EXPECT_EQ(content->transform().childCount(), 4);
    // Nine flowers fill two shelves of four and put one on the third.
    EXPECT_EQ(Figures(garden, 2).size(), 1u);
}

class FlowerBedTest : public farmtest::KitchenFixture {
protected:
    FlowerSlot* Bed(int field) {
        engine::GameObject* made = scene().CreateFromLayout(FlowerLayouts::kBedLayout, canvas);
        auto* bed = made->GetComponent<FlowerSlot>();
        // The field is set before the bed is activated, so that code run on activation already
        // finds the right one.
        bed->fieldIndex = field;
        made->SetActive(true);
        return bed;
    }
};

// Field 2 starts at place 10 of the garden, which fits five places to a field. The type is looked
// up by that overall place and saved, not by the place within the bed.
TEST_F(FlowerBedTest, ANewFlowerTakesTheTypeOfItsPlaceInTheGarden) {
    FlowerSlot* bed = Bed(2);
    bed->AddFlower();
    bed->AddFlower();
    EXPECT_EQ(DataManager::GetFlowerType(10), FlowerData::flowerType[10]);
    EXPECT_EQ(DataManager::GetFlowerType(11), FlowerData::flowerType[11]);
    ASSERT_EQ(bed->flowerAni.size(), 2u);
    EXPECT_EQ(bed->flowerAni[0]->gameObject()->name(), "Flower4");
    EXPECT_EQ(bed->flowerAni[0]->CurrentAnimationName(), "1_");
    // A new flower plays its first clip once and does not loop it.
    EXPECT_EQ(bed->flowerAni[0]->GetCurrent(0)->loop, false);
}

TEST_F(FlowerBedTest, GrowthStepsQueueTheirStageAndShowTheSparkle) {
    FlowerSlot* bed = Bed(0);
    bed->AddFlower();
    engine::SkeletonAnimation& figure = *bed->flowerAni[0];
    // Step 3 plays the transition "3_4" at once and queues the resting clip "4_" behind it. The
    // last argument is the flower's place in the bed and picks the sparkle.
    bed->SetFlowerAni(figure, 3, 0);
    EXPECT_EQ(figure.CurrentAnimationName(), "3_4");
    EXPECT_EQ(figure.QueuedCount(0), 1u);
    EXPECT_TRUE(bed->flowerParticle[0]->activeSelf());
    harness.Advance(1.05);
    EXPECT_FALSE(bed->flowerParticle[0]->activeSelf());
    EXPECT_EQ(figure.CurrentAnimationName(), "4_");
    bed->SetFlowerAni(figure, 6, 0);
    // After step 6 the sparkle is still on at 1.5 seconds, although that of step 3 was gone at
    // 1.05.
    harness.Advance(1.5);
    EXPECT_TRUE(bed->flowerParticle[0]->activeSelf());
    // Step 9 has no growth clip: it hides the sparkle at once and leaves the running "6_7"
    // untouched.
    bed->SetFlowerAni(figure, 9, 0);
    EXPECT_FALSE(bed->flowerParticle[0]->activeSelf());
    EXPECT_EQ(figure.CurrentAnimationName(), "6_7");
}

TEST_F(FlowerBedTest, MoodsLeaveTheNewestFlowerAlone) {
    store().SetInt("FlowerCount", 3);
    FlowerSlot* bed = Bed(0);
    // The bed keeps its own count beside the saved one, and Init builds the figures, so both are
    // set to 3 before it runs.
    bed->flowerCount = 3;
    bed->Init();
    ASSERT_EQ(bed->flowerAni.size(), 3u);
    // The newest flower gets a clip that no mood uses, so any change made to it would show.
    bed->flowerAni[2]->SetAnimation(0, "2_", true);
    bed->ShowFlowerHappy();
    EXPECT_EQ(bed->flowerAni[0]->CurrentAnimationName(), "7_happy");
    EXPECT_EQ(bed->flowerAni[1]->CurrentAnimationName(), "7_happy");
    EXPECT_EQ(bed->flowerAni[2]->CurrentAnimationName(), "2_");
    bed->ShowFlowerBoring();
    EXPECT_EQ(bed->flowerAni[0]->CurrentAnimationName(), "7_boring");
    EXPECT_EQ(bed->flowerAni[2]->CurrentAnimationName(), "2_");
}

TEST(FlowerDataTest, GrowthPointsAndSeedBonusesByRow) {
    EXPECT_EQ(FlowerData::GetFlowerExp(0, 0), 1000);
    EXPECT_EQ(FlowerData::GetFlowerExp(3, 6), 12000);
    EXPECT_EQ(FlowerData::GetFlowerExp(14, 3), 15000);
    // Rows 19 and 20 are read at the same step and differ, 8000 against 9000, so a table shifted
    // by one row is noticed.
    EXPECT_EQ(FlowerData::GetFlowerExp(19, 5), 8000);
    EXPECT_EQ(FlowerData::GetFlowerExp(20, 5), 9000);
    EXPECT_EQ(FlowerData::GetFlowerExp(34, 5), 11000);
    EXPECT_EQ(FlowerData::GetFlowerExp(35, 1), 3000);
    EXPECT_EQ(FlowerData::GetFlowerExp(36, 7), 0);

    struct Row {
        int index, combo, time, seconds;
    };
    // The combo bonus does not simply grow with the index: 120 gives 1900 but 149 gives 1600.
    // Indexes 499 and 900 share the same bonuses.
    for (const Row& r :
         {Row{0, 1000, 500, 147}, Row{1, 1000, 500, 153}, Row{2, 1000, 600, 154}, Row{5, 1000, 700, -1},
          Row{19, 1100, 700, -1}, Row{25, 1000, 700, -1}, Row{120, 1900, 900, -1}, Row{149, 1600, 900, -1},
          Row{499, 2000, 1000, -1}, Row{900, 2000, 1000, -1}}) {
        const FlowerData data(r.index);
        EXPECT_EQ(data.cardBonus, 10) << r.index;
        EXPECT_EQ(data.comboBonus, r.combo) << r.index;
        EXPECT_EQ(data.timeBonus, r.time) << r.index;
        // A value of -1 marks a row whose exact time is not fixed here; only the range from 42 to
        // 530 is checked for it.
        if (r.seconds > 0) {
            EXPECT_EQ(data.timeBonusTime, r.seconds) << r.index;
        }
        EXPECT_TRUE(data.timeBonusTime >= 42 && data.timeBonusTime <= 530) << r.index;
    }
}

}  // namespace
