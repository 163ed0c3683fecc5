// The small decorative components: leaves, cars, cards that show their back, blinking eyes,
// frame-by-frame pictures, paths, turns, pulses and the looping characters.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "foundation/ButtonAni.h"
#include "foundation/CarAni.h"
#include "foundation/CardImage.h"
#include "foundation/CardSide.h"
#include "foundation/ColudAni.h"
#include "foundation/EyeAni.h"
#include "foundation/ImageAni.h"
#include "foundation/LeafAni.h"
#include "foundation/MainBeeAni.h"
#include "foundation/MainCowAni.h"
#include "foundation/MapAnimalAni.h"
#include "foundation/Rotate.h"
#include "foundation/SpriteAni.h"
#include "foundation/TasktrialAni.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each test gets its own loop, and time moves only through Step, so the seconds below are
// simulated and cost no real waiting.
class AmbientAnimationsTest : public ::testing::Test {
protected:
    // A fixed seed makes the random speeds, drops and waits the same on every run, so a failure
    // can be repeated.
    void SetUp() override { engine::Random::Default().Seed(7); }

    // An object switched off while the test sets its component's fields; Show() switches it on.
    GameObject* Make(const std::string& name, Vector3 at = {}) {
        GameObject* object = loop->scene().CreateObject(name);
        // Components work out their start, end and speed when the object is switched on, so fields
        // set after that would come too late.
        object->SetActive(false);
        object->transform().SetLocalPosition(at);
        return object;
    }
    // Advances in whole frames until the given time has passed. The small tolerance stops rounding
    // from adding a frame: ten steps of 0.01 may sum to slightly less than 0.1.
    void Run(double seconds) {
        const double end = loop->time() + seconds;
        while (loop->time() + 1e-6 < end) loop->Step(kFrame);
    }

    // The tolerances of the tests depend on this step: at 1000 units per second an object moves 10
    // units a frame, so a tolerance of 15 allows one and a half frames.
    static constexpr float kFrame = 0.01f;
    std::unique_ptr<engine::Loop> loop = std::make_unique<engine::Loop>();
};

TEST_F(AmbientAnimationsTest, LeavesDriftToTheRightAndNeverBelowTheirLowestEnd) {
    struct Case {
        float y;
        float lowestEnd;
        float highestEnd;
    };
    // A random drop of 700 to 999 below the start, held at -1100.
    for (const Case& c : {Case{400, -599, -300}, Case{-100, -1099, -800}, Case{-500, -1100, -1100}}) {
        GameObject* object = Make("Leaf", {-200, c.y, 0});
        auto* leaf = object->AddComponent<LeafAni>();
        leaf->speed = 200;
        object->SetActive(true);
        // The speed that was set is only a middle value: switching on varies it by up to a tenth,
        // here 180 to 220.
        EXPECT_GE(leaf->speed, 180);
        EXPECT_LT(leaf->speed, 220);
        EXPECT_EQ(leaf->startPos, (Vector3{-500, c.y, 0}));
        EXPECT_EQ(leaf->endPos.x, 500);
        EXPECT_GE(leaf->endPos.y, c.lowestEnd) << "from " << c.y;
        EXPECT_LE(leaf->endPos.y, c.highestEnd) << "from " << c.y;
    }
}

TEST_F(AmbientAnimationsTest, ALeafStartsOverFromTheLeftOnArrival) {
    GameObject* object = Make("Leaf", {0, 0, 0});
    auto* leaf = object->AddComponent<LeafAni>();
    leaf->speed = 1000;
    object->SetActive(true);
    // Speed and end are read back because both were randomised on activation. The first flight
    // starts where the object stands, not at startPos, so the distance is measured from the
    // origin.
    const float first = Vector3::Distance({0, 0, 0}, leaf->endPos) / leaf->speed;
    Run(first - 0.02);
    EXPECT_NE(object->transform().localPosition(), leaf->endPos);
    // The two runs stop two frames before and two frames after the arrival, so rounding by a frame
    // does not matter. At up to 1100 units per second the leaf is then still close to its start at
    // -500.
    Run(0.04);
    // Jumped back to the start and on its way again.
    EXPECT_LT(object->transform().localPosition().x, -450);
}

TEST_F(AmbientAnimationsTest, CarsCrossAtASteadySpeedAndComeRoundAgain) {
    for (bool isRight : {false, true}) {
        GameObject* object = Make("Car", {0, 50, 0});
        auto* car = object->AddComponent<CarAni>();
        car->speed = 1000;
        car->isRight = isRight;
        object->SetActive(true);
        // A car going right runs from -2000 to 2000, the other one from 2000 to -2000.
        const float sign = isRight ? 1.0f : -1.0f;
        EXPECT_EQ(car->startPos, (Vector3{-2000 * sign, 50, 0}));
        EXPECT_EQ(car->target, 2000 * sign);
        // Linear: half way after half the time.
        Run(1.0);
        EXPECT_NEAR(object->transform().localPosition().x, 1000 * sign, 15);
        // The first trip starts at x = 0 and so takes 2 s. For the car going right, 0.02 s beyond
        // that is 20 units into the next round: -2000 + 20 = -1980.
        Run(1.02);
        // Round again from the far side.
        EXPECT_NEAR(object->transform().localPosition().x, -1980 * sign, 15);
        EXPECT_FLOAT_EQ(object->transform().localPosition().y, 50);
    }
}

TEST_F(AmbientAnimationsTest, ACardShowsItsBackOnlyWhileTurnedAway) {
    GameObject* card = Make("Card");
    GameObject* back = loop->scene().CreateObject("Back", card);
    GameObject* face = loop->scene().CreateObject("Face", card);
    GameObject* value = loop->scene().CreateObject("Value", card);
    auto* side = card->AddComponent<CardSide>();
    side->back = back;
    side->fronts = {face, value};
    card->SetActive(true);
    struct Case {
        float angle;
        bool backShown;
    };
    // The angles lie one degree either side of 90 and 270, where the card is edge-on; the exact
    // edges are left open.
    for (const Case& c : {Case{0, false}, Case{89, false}, Case{91, true}, Case{180, true}, Case{269, true},
                          Case{271, false}, Case{359, false}}) {
        card->transform().SetLocalEulerAngles({0, c.angle, 0});
        // The sides are switched during a frame, not by the turn itself.
        loop->Step(kFrame);
        EXPECT_EQ(back->activeSelf(), c.backShown) << c.angle;
        EXPECT_EQ(face->activeSelf(), !c.backShown) << c.angle;
        EXPECT_EQ(value->activeSelf(), !c.backShown) << c.angle;
    }
}

TEST_F(AmbientAnimationsTest, ACopiedCardTurnsAndPicksItsOwnParts) {
    GameObject* card = Make("Card");
    GameObject* back = loop->scene().CreateObject("Back", card);
    GameObject* front = loop->scene().CreateObject("Front", card);
    auto* picture = front->AddComponent<engine::Image>();
    auto* side = card->AddComponent<CardSide>();
    side->back = back;
    side->fronts = {front};
    auto* image = card->AddComponent<CardImage>();
    image->cardFronts = {"a", "b", "c"};
    image->ImageFront = picture;

    // The template is still switched off, so its CardImage has not picked a picture. The
    // references to children have to be redirected to the copy's own children, or the copy would
    // switch the sides of the template.
    GameObject* copy = loop->scene().Instantiate(*card);
    copy->SetActive(true);
    auto* copiedSide = copy->GetComponent<CardSide>();
    EXPECT_EQ(copiedSide->back.Get(), copy->FindChild("Back"));
    EXPECT_EQ(copiedSide->fronts.front().Get(), copy->FindChild("Front"));
    const std::string shown = copy->FindChild("Front")->GetComponent<engine::Image>()->sprite();
    EXPECT_TRUE(shown == "a" || shown == "b" || shown == "c") << shown;
    EXPECT_EQ(picture->sprite(), "");  // the template itself is untouched
}

TEST_F(AmbientAnimationsTest, EyesCloseAndOpenInTurns) {
    GameObject* object = Make("Eye");
    auto* image = object->AddComponent<engine::Image>();
    // A dim, half-transparent colour shows that switching on resets the picture to opaque white,
    // whatever it was before.
    image->SetColor({0.2f, 0.2f, 0.2f, 0.3f});
    auto* eye = object->AddComponent<EyeAni>();
    eye->aniTime = 0.1f;
    eye->interval = 0.5f;
    object->SetActive(true);
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
    std::vector<float> seen;
    for (int i = 0; i < 600; ++i) {
        loop->Step(kFrame);
        const float a = image->color().a;
        // Only fully shut or fully open frames count, and only when they differ from the last one
        // noted, so an eye that stays open for many frames adds one entry.
        if (a < 1e-4f || a > 1 - 1e-4f)
            if (seen.empty() || std::fabs(seen.back() - a) > 0.5f) seen.push_back(a);
    }
    // Shut, open, shut, ... within 6 s.
    ASSERT_GE(seen.size(), 4u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i] > 0.5f, seen[i - 1] > 0.5f);
}

TEST_F(AmbientAnimationsTest, FramePicturesCycleAndAnEmptyListPlaysNothing) {
    GameObject* sprite = Make("Sprite");
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* frames = sprite->AddComponent<SpriteAni>();
    frames->sprite = {"f0", "f1", "f2"};
    frames->time = 0.1f;
    GameObject* ui = Make("Image");
    auto* picture = ui->AddComponent<engine::Image>();
    auto* uiFrames = ui->AddComponent<ImageAni>();
    uiFrames->sprite = {"g0", "g1"};
    uiFrames->time = 0.25f;
    GameObject* still = Make("Still");
    auto* stillPicture = still->AddComponent<engine::Image>();
    stillPicture->SetSprite("kept");
    // This object gets both components with empty lists, one of them with a frame time of 0;
    // neither may touch the picture set above.
    still->AddComponent<ImageAni>()->time = 0;
    still->AddComponent<SpriteAni>();
    sprite->SetActive(true);
    ui->SetActive(true);
    still->SetActive(true);

    EXPECT_EQ(renderer->sprite(), "f0");
    EXPECT_EQ(picture->sprite(), "g0");
    // At 0.1 s a picture, the three frames wrap round after 0.3 s, so the fourth check sees f1
    // again.
    const char* expectedSprites[] = {"f1", "f2", "f0", "f1"};
    for (const char* expected : expectedSprites) {
        Run(0.1);
        EXPECT_EQ(renderer->sprite(), expected);
    }
    // 0.4 s have passed, so the 0.25 s pictures have changed once. Another 0.15 s makes 0.55 s,
    // past the second change at 0.5 s, which wraps back to g0.
    EXPECT_EQ(picture->sprite(), "g1");
    Run(0.15);
    EXPECT_EQ(picture->sprite(), "g0");
    EXPECT_EQ(stillPicture->sprite(), "kept");
}

TEST_F(AmbientAnimationsTest, APathStartsAfreshEachTimeItsObjectIsShown) {
    GameObject* object = Make("Trail", {0, 0, 0});
    auto* trail = object->AddComponent<TasktrialAni>();
    trail->node = {{100, 0, 0}, {100, 100, 0}};
    // The 2 s cover the whole path. Its two legs are equally long, 1 s each, so 0.5 s is the
    // middle of the first leg and 1.5 s the middle of the second.
    trail->time = 2;
    object->SetActive(true);
    Run(0.5);
    EXPECT_NEAR(object->transform().localPosition().x, 50, 3);
    Run(1.0);
    EXPECT_NEAR(object->transform().localPosition().y, 50, 3);

    object->SetActive(false);
    // The path starts from wherever the object stands, so it is put back by hand to make the
    // numbers the same as the first time.
    object->transform().SetLocalPosition({0, 0, 0});
    object->SetActive(true);
    Run(0.5);
    // Only the new path moves it (an old one would pull it elsewhere).
    EXPECT_NEAR(object->transform().localPosition().x, 50, 3);
    EXPECT_NEAR(object->transform().localPosition().y, 0, 1);
}

TEST_F(AmbientAnimationsTest, RotationsTurnSteadilyOneWayOrTheOther) {
    for (bool clockwise : {true, false}) {
        GameObject* object = Make("Wheel");
        auto* turn = object->AddComponent<Rotate>();
        turn->oneCircleTime = 4;
        turn->isClockwise = clockwise;
        object->SetActive(true);
        Run(1.0);
        // A quarter of the 4 s circle is 90 degrees. Clockwise is the negative direction, and -90
        // reads back as 270.
        EXPECT_NEAR(object->transform().localEulerAngles().z, clockwise ? 270 : 90, 2) << clockwise;
        // One more full circle must end at the same angle, which shows that the turn repeats
        // without a jump or a pause.
        Run(4.0);
        EXPECT_NEAR(object->transform().localEulerAngles().z, clockwise ? 270 : 90, 2) << clockwise;
    }
}

TEST_F(AmbientAnimationsTest, AButtonPulseRestartsFromItsOwnSizeWhenShownAgain) {
    GameObject* object = Make("Button");
    auto* pulse = object->AddComponent<ButtonAni>();
    pulse->targetScale = 1.2f;
    pulse->time = 0.5f;
    // With a linear ease, half the time gives half the growth, so the expected scale at 0.25 s is
    // simply 1.1.
    pulse->ease = engine::Ease::Linear;
    object->SetActive(true);
    Run(0.25);
    EXPECT_NEAR(object->transform().localScale().x, 1.1f, 0.01f);
    Run(0.5);
    EXPECT_NEAR(object->transform().localScale().x, 1.1f, 0.01f);  // on its way back
    object->SetActive(false);
    object->SetActive(true);
    // The button was hidden at about 1.1. Had the pulse taken that as its base, the button would
    // grow each time it was shown again.
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);
    Run(0.5);
    EXPECT_NEAR(object->transform().localScale().x, 1.2f, 0.01f);
}

TEST_F(AmbientAnimationsTest, ACloudDriftsToItsAnchoredSpotAndBack) {
    GameObject* object = Make("Cloud");
    auto* rect = object->AddComponent<engine::RectTransform>();
    // No fields are set, so this checks the component's own defaults: 20 units up in 2 s and back
    // down in the next 2.
    object->AddComponent<ColudAni>();
    object->SetActive(true);
    Run(2.0);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 0.01f);
    Run(2.0);
    EXPECT_NEAR(rect->anchoredPosition().y, 0, 0.01f);
}

// Adds skeletons to the fixture above and shares its loop and helpers. The tests of the base are
// not run again, since each belongs to the fixture it names.
class CharacterAnimationsTest : public AmbientAnimationsTest {
protected:
    // Runs once for the suite, as the skeletons are registered by name for the whole program. The
    // numbers are animation lengths in seconds, and the waits in the tests below are built on
    // them.
    static void SetUpTestSuite() {
        engine::SkeletonData::Register("TestCow", engine::SkeletonData({{"into", 1.0f}, {"standby", 2.0f}}));
        engine::SkeletonData::Register("TestBee", engine::SkeletonData({{"animation", 0.5f}}));
        engine::SkeletonData::Register("TestAnimal", engine::SkeletonData({{"jump", 0.5f}}));
    }
    engine::SkeletonAnimation* Character(GameObject* object, const std::string& data) {
        return object->AddComponent<engine::SkeletonAnimation>(data);
    }
};

TEST_F(CharacterAnimationsTest, TheCowWalksInOnceAndThenStandsBy) {
    GameObject* object = Make("Cow");
    auto* cow = object->AddComponent<MainCowAni>();
    cow->sg = Character(object, "TestCow");
    object->SetActive(true);
    EXPECT_EQ(cow->sg->CurrentAnimationName(), "into");
    // Just past the 1 s length of "into", when the looping animation must have taken over.
    Run(1.05);
    EXPECT_EQ(cow->sg->CurrentAnimationName(), "standby");
    EXPECT_TRUE(cow->sg->GetCurrent(0)->loop);
}

TEST_F(CharacterAnimationsTest, TheBeeHidesThenShowsFor4_4sAtATime) {
    GameObject* object = Make("Bee");
    auto* bee = object->AddComponent<MainBeeAni>();
    bee->sg = Character(object, "TestBee");
    object->SetActive(true);
    EXPECT_EQ(object->transform().localScale().x, 0);
    // It shows within 1 to 3 s (and 0.1 s after its animation starts).
    double shownAt = -1;
    // Up to 400 steps, or 4 s, which is more than the longest wait. If the bee never shows,
    // shownAt stays at -1 and the first assertion below stops the test.
    for (int i = 0; i < 400 && shownAt < 0; ++i) {
        loop->Step(kFrame);
        if (object->transform().localScale().x > 0) shownAt = loop->time();
    }
    ASSERT_GE(shownAt, 1.1 - 1e-3);
    // The wait of at most 3 s and the 0.1 s after it give 3.1; two more frames are allowed because
    // the change is noticed only at the end of a step.
    ASSERT_LE(shownAt, 3.1 + 0.02);
    EXPECT_EQ(object->transform().localScale().x, MainBeeAni::kShownScale);
    EXPECT_EQ(bee->sg->CurrentAnimationName(), "animation");
    // The two checks fall at 4.35 s and 4.45 s after the bee appeared, on either side of the 4.4
    // s.
    Run(4.35);
    EXPECT_EQ(object->transform().localScale().x, MainBeeAni::kShownScale);
    Run(0.1);
    EXPECT_EQ(object->transform().localScale().x, 0);
}

TEST_F(CharacterAnimationsTest, AnAnimalOnTheMapPlaysItsAnimationEveryTwoToThreeSeconds) {
    GameObject* object = Make("Animal");
    auto* animal = object->AddComponent<MapAnimalAni>();
    animal->skeletonGraphic = Character(object, "TestAnimal");
    animal->aniName = "jump";
    int starts = 0;
    object->SetActive(true);
    // The animation's name is the same on every replay, so a start is recognised by a new track
    // entry. Holding the last entry also keeps its address from being reused, which would hide a
    // replay.
    std::shared_ptr<engine::TrackEntry> last = animal->skeletonGraphic->GetCurrent(0);
    for (int i = 0; i < 1000; ++i) {
        loop->Step(kFrame);
        auto now = animal->skeletonGraphic->GetCurrent(0);
        if (now != last) ++starts;
        last = now;
    }
    // Ten seconds: replays after 2 to 3 s each, so three or four of them.
    EXPECT_GE(starts, 3);
    // The shortest wait sets this limit: 10 / 2 = 5.
    EXPECT_LE(starts, 5);
}

}  // namespace
