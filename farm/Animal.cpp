/*
 * Runs one farm figure as a chain of sequences: SetAnimal starts MoveAni, which picks a walk or a
 * standing animation by the current status, waits, and starts the next step through StepEnd. Feed
 * breaks that chain, writes the saved state and plays the eating, which takes the chain up again
 * at its end. The status is worked out from DataManager on request, so tips, bar and countdown
 * follow the saved data by polling. SetAnimal comes before the rest, as the type and index it
 * stores select the record that is read.
 */
#include "farm/Animal.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/SystemPorting.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "farm/AnimalGoldAni.h"
#include "farm/FeedController.h"
#include "farm/PanelAnimal.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/Utility.h"

namespace {

// A step never ends in the frame it began, so a figure that cannot move does not spin.
constexpr float kShortestStep = 0.02f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object) o->SetActive(shown);
}

float Distance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The fraction is cut toward zero, so y = 149.7 gives 200 - 149 = 51 and y = -30 gives 230. Points
// of the farm area end up between 21 and 230.
int Animal::SortingOrderFor(float localY) {
    return 200 - static_cast<int>(std::trunc(localY));
}

void Animal::SetAnimal(int type, int index) {
    // Read before ShowSliderPos is scheduled, because that call writes the stored position back
    // every second.
    if (engine::GameObject* bar = hungerSlider) hungrySliderPos = bar->transform().localPosition();
    animalType = type;
    animalIndex = index;
    InvokeRepeating("ShowAnimalStatus", 0, 1, [this] { ShowAnimalStatus(); });
    InvokeRepeating("ShowSliderPos", 1, 1, [this] { ShowSliderPos(); });
    ShowAnimalStatus();
    StartSequence(MoveAni());
}

// The hungry flag wins over the time. Without it the minutes since feeding decide: with an
// interval of 30, minute 29 is still Producing and minute 30 is Collect.
AnimalStatus Animal::GetAnimalStatus() const {
    if (DataManager::GetAnimalHungry(animalType, animalIndex)) return AnimalStatus::Hungry;
    return DataManager::GetAnimalTime(animalType, animalIndex) < DataManager::collectInterval
               ? AnimalStatus::Producing
               : AnimalStatus::Collect;
}

void Animal::OnEnable() {
    // Every canvas below the figure is switched off and on again, so each sorts afresh.
    allCanvas.clear();
    for (engine::Canvas* c : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
        allCanvas.push_back(c);
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
}

void Animal::Update() {
    const engine::Vector3 local = transform().localPosition();
    if (engine::Canvas* c = canvas) c->SetSortingOrder(SortingOrderFor(local.y));

    const float interval = static_cast<float>(DataManager::collectInterval);
    const int minutes = DataManager::GetAnimalTime(animalType, animalIndex);
    // The fill is the share of the interval still to run: 10 of 30 minutes gone gives 20 / 30,
    // about 0.67. Past the interval it turns negative, but the status has then left Producing and
    // ShowAnimalStatus hides the bar.
    ShowHungerSlider((interval - static_cast<float>(minutes)) / interval);

    if (engine::GameObject* bar = hungerSlider) {
        const engine::Vector3 s = transform().localScale();
        // The bar takes the reciprocal of the figure's scale, so the two multiply to 1 even when
        // Face has mirrored the figure: -0.5 gives -2. A zero axis falls back to 1 instead of
        // dividing by zero.
        auto inverse = [](float v) { return v == 0 ? 1.0f : 1.0f / v; };
        bar->transform().SetLocalScale({inverse(s.x), inverse(s.y), inverse(s.z)});
    }

    if (engine::Text* label = textCountDown) {
        const bool hungry = GetAnimalStatus() == AnimalStatus::Hungry;
        // The interval counts minutes and the elapsed time seconds: 30 minutes with 100 seconds
        // gone leave 1800 - 100 = 1700.
        const int left =
            DataManager::collectInterval * 60 - DataManager::GetAnimalSeconds(animalType, animalIndex);
        const bool shown = !hungry && left >= 0;
        label->gameObject()->SetActive(shown);
        if (shown) label->SetText(Utility::GetTimeSting(left));
    }
}

void Animal::ShowAnimalStatus() {
    const AnimalStatus status = GetAnimalStatus();
    Show(hungryTip, status == AnimalStatus::Hungry);
    Show(collectTip, status == AnimalStatus::Collect);
    Show(hungerSlider, status == AnimalStatus::Producing);
}

void Animal::ShowSliderPos() {
    if (engine::GameObject* bar = hungerSlider) bar->transform().SetLocalPosition(hungrySliderPos);
}

// Answers from the tip as it is displayed, not from the saved state, so it follows a change only
// once ShowAnimalStatus has run. Without a tip the answer is false.
bool Animal::IsHungry() const {
    engine::GameObject* tip = hungryTip;
    return tip && tip->activeSelf();
}

void Animal::ShowHungerSlider(float value) {
    if (engine::Image* fill = slider) fill->SetFillAmount(value);
}

// Draws points until one is far enough away and remembers the farthest of those that fall short.
// From (-15, 75) even the corner (-180, -30) is only about 196 away, so all 32 draws fail there
// and the farthest one is returned.
engine::Vector3 Animal::GetMoveTarget() {
    const engine::Vector3 from = transform().localPosition();
    engine::Random& random = engine::Random::Default();
    engine::Vector3 best = from;
    // Below every possible distance, so the first draw that falls short is kept even if it hits
    // the figure's own place.
    float bestDistance = -1;
    for (int draw = 0; draw < kMaxTargetDraws; ++draw) {
        const engine::Vector3 point{static_cast<float>(random.Range(kAreaMinX, kAreaEndX)),
                                    static_cast<float>(random.Range(kAreaMinY, kAreaEndY)), 0};
        const float distance = Distance(point, from);
        if (distance >= kMinMoveDistance) return point;
        if (distance > bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

Animal::Step Animal::BeginStep() {
    // The running move ends first, so target and time are both measured from a place that no
    // longer changes. A target 300 units away gives 300 / 15 = 20 seconds.
    engine::Tweens::Kill(transform());
    Step step;
    step.target = GetMoveTarget();
    step.time = Distance(transform().localPosition(), step.target) / kMoveSpeed;
    return step;
}

// The sign is put on the absolute width, so facing the same side twice does not flip the figure
// back. A target straight above or below counts as right and gives the negative sign.
void Animal::Face(const engine::Vector3& target) {
    const engine::Vector3 s = transform().localScale();
    const float sx = std::fabs(s.x);
    const float sign = target.x < transform().localPosition().x ? 1.0f : -1.0f;
    transform().SetLocalScale({sign * sx, s.y, 1});
}

void Animal::Walk(const Step& step) {
    engine::Tweens::LocalMove(transform(), step.target, step.time);
    Face(step.target);
}

void Animal::SetAni(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* character = sg) character->SetAnimation(0, name, loop);
}

void Animal::AddAni(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* character = sg) character->AddAnimation(0, name, loop, 0);
}

// The next step starts as a sequence of its own instead of being awaited, so this one can finish
// and the chain does not nest deeper with each step. MoveAni is virtual, so the kind's own version
// runs.
engine::Sequence Animal::StepEnd(float time) {
    co_await engine::seconds(std::max(time, kShortestStep));
    StartSequence(MoveAni());
}

engine::Sequence Animal::MoveAni() {
    Step step = BeginStep();
    // The end is excluded, so r is 1 to 4. While producing, 3 and 4 walk, 2 stands and 1 flies;
    // when ready to collect, the values split evenly between two animations.
    const int r = engine::Random::Default().Range(1, 5);
    switch (GetAnimalStatus()) {
        case AnimalStatus::Hungry:
            // The figure stays where it is here; the walking time only sets how long the animation
            // is held, 10 seconds instead of 20 for a target 300 units away.
            step.time *= 0.5f;
            SetAni("chicken_setting");
            break;
        case AnimalStatus::Collect:
            step.time *= 0.5f;
            SetAni(r <= 2 ? "chicken_stand" : "chicken_hand_ani");
            break;
        case AnimalStatus::Producing:
            if (r >= 3) {
                Walk(step);
                // The countdown is mirrored with the figure, so its text reads the right way round.
                if (engine::Text* label = textCountDown) {
                    const engine::Vector3 s = transform().localScale();
                    label->transform().SetLocalScale({s.x, s.y, 1});
                }
                SetAni("chicken_walk");
            } else if (r == 2) {
                step.time *= 0.25f;
                SetAni("chicken_stand");
            } else {
                // The flight plays once and the looping stand queued behind it fills the rest of
                // the step, which keeps its full length.
                SetAni("chicken_fly", false);
                AddAni("chicken_stand");
            }
            break;
    }
    co_await StepEnd(step.time);
}

// The strings are taken by value so that the coroutine owns them: FeedAni passes temporaries that
// are gone once it has returned.
engine::Sequence Animal::Eat(std::string animation, bool once, std::string then, float wait) {
    Show(feedGo, true);
    if (engine::SkeletonAnimation* character = sg) character->SetTimeScale(kEatSpeed);
    SetAni(animation, !once);
    if (!then.empty()) AddAni(then);
    co_await engine::seconds(wait);
    // The character is looked up again because it may have gone during the wait. The speed returns
    // to 1 before the wandering starts, which would otherwise play slowed too.
    if (engine::SkeletonAnimation* character = sg) character->SetTimeScale(1);
    StartSequence(MoveAni());
    Show(feedGo, false);
}

engine::Sequence Animal::FeedAni() {
    // The wait spans the single stand-up and the looping eating behind it; at speed 0.75 the 5.5
    // seconds show 4.125 seconds of animation.
    return Eat("chicken_stand_up", true, "chicken_eat", 5.5f);
}

void Animal::Feed() {
    engine::Tweens::Kill(transform());
    // A step still waiting in StepEnd would otherwise start its own next step beside the one Eat
    // starts, leaving two chains moving the figure.
    StopAllSequences();
    // The flag and the time change together: with the flag cleared but an old time kept,
    // GetAnimalStatus could report Collect straight after the feeding.
    DataManager::SetAnimalHungry(animalType, animalIndex, false);
    DataManager::ResetAnimalTime(animalType, animalIndex);
    ShowAnimalStatus();
    StartSequence(FeedAni());
}

void Animal::Collect() {
    const int value = FeedController::animalProducing[static_cast<size_t>(animalType)];
    // The animal turns hungry and its coins are saved at the tap: the flying coin only shows them
    // arriving, so closing the game mid-flight loses nothing.
    DataManager::SetAnimalHungry(animalType, animalIndex, true);
    DataManager::ChangeGoldCount(value);
    SystemPorting::OnReward("animal_coin_" + std::to_string(animalType), value);

    engine::GameObject* parent = gameObject()->parent();
    // Made under the figure's parent, not the figure, so the local position below can be copied
    // over and the mirroring does not reach the coin.
    engine::GameObject* coin = scene().CreateFromLayout(animalGold, parent);
    // With no coin there is no landing to refresh the tips, so that happens here.
    if (!coin) {
        ShowAnimalStatus();
        return;
    }
    coin->transform().SetLocalScale({1, 1, 1});
    const engine::Vector3 at = transform().localPosition();
    coin->transform().SetLocalPosition({at.x, at.y + kCoinRise, at.z});
    coin->SetActive(true);
    // The component removes the coin when it lands; a coin lacking it would stay, so it is
    // destroyed at once.
    if (auto* flight = coin->GetComponent<AnimalGoldAni>())
        flight->PlayAni(this, value);
    else
        scene().Destroy(coin);
}

void Animal::EnterPanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    // Set before the panel is entered, so the tapped kind is already known while it opens.
    PanelAnimal::animalType = animalType;
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::Animal);
}
