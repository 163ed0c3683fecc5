/*
 * Runs the kitchen's lives counter and the hearts that fly to it. Paid records how many hearts are
 * due and holds that many lives back from the counter, AddStrengthAni later launches them, and
 * each landing releases one life. Paid must therefore come before AddStrengthAni. The flight
 * grants nothing itself; it only moves the shown number towards the real one.
 */
#include "farm/CookScene.h"

#include <algorithm>

#include "economy/LivesModel.h"
#include "economy/BottomAds.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

}  // namespace

void CookScene::OnEnable() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
    // The refill clock moves the lives too; the counter follows it while the kitchen shows.
    InvokeRepeating(kLivesCall, 0, 1, [this] { ShowLives(); });
    ShowLives();
}

// Ends the repeating call that OnEnable starts, so that showing the kitchen again does not add a
// second one.
void CookScene::OnDisable() {
    CancelInvoke(kLivesCall);
}

// The cap matches the waits that FlyHeart indexes: a payment of 6 flies 5 hearts, and the sixth
// life shows at once.
void CookScene::Paid(int hearts) {
    paidHearts = std::min<int>(hearts, static_cast<int>(kHeartWaits.size()));
    heartsOnTheWay = paidHearts;
    ShowLives();
}

// With 12 lives and 3 hearts on their way the counter reads 9, then 10, 11 and 12 as they land.
// The floor at 0 covers lives spent during the flight.
void CookScene::ShowLives() {
    engine::Text* text = livesText;
    if (!text) return;
    LivesModel& lives = LivesModel::Instance();
    text->SetText(lives.GetUnlimitedLeftTime() > 0
                      ? "\u221E"
                      : std::to_string(std::max(0, lives.CurrentLives() - heartsOnTheWay)));
}

void CookScene::CookMenu() {
    PlayTap();
    Enter(PanelType::CookMenu);
}

void CookScene::CookBag() {
    PlayTap();
    Enter(PanelType::CookBag);
}

// The count is taken and zeroed first, so a second call without a new payment launches nothing.
void CookScene::AddStrengthAni() {
    const int hearts = paidHearts;
    paidHearts = 0;
    for (int i = 0; i < hearts; ++i) FlyHeart(i);
}

void CookScene::FlyHeart(int i) {
    engine::GameObject* flying = scene().CreateFromLayout(heart, gameObject());
    if (!flying) {
        // A heart that can't be made will never land, so its life is released here; otherwise the
        // counter would stay one short.
        heartsOnTheWay = std::max(0, heartsOnTheWay - 1);
        ShowLives();
        return;
    }
    engine::Transform& t = flying->transform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition(kHeartStart);
    flying->SetActive(true);

    const auto k = static_cast<size_t>(i);
    const engine::Vector3 landing = k < fallPos.size() ? fallPos[k] : kHeartStart;
    const float height = kBaseJumpHeight + static_cast<float>(engine::Random::Default().Range(0, 100));
    // The goal is a world position read once at launch, while the landing spot is local to the
    // view. Without a goal object the heart returns to where it started.
    const engine::Vector3 end = endPos ? endPos->transform().position() : t.position();
    // The flight lasts seconds, and the heart or the kitchen may be gone by its end, so the
    // callback holds checked references instead of raw pointers.
    engine::Ref<engine::GameObject> self(flying);
    engine::Ref<CookScene> kitchen(this);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalJump(t, landing, height, 1, kJumpTime))
        .Append(engine::Tweens::MoveY(t, 1.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveY(t, -1.5f, kBounceStep).SetRelative().SetEase(engine::Ease::InQuad))
        .Append(engine::Tweens::MoveY(t, 0.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveY(t, -0.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .AppendInterval(kHeartWaits[k])
        .Append(engine::Tweens::Scale(t, kEndScale, kToEndTime))
        .Join(engine::Tweens::Move(t, end, kToEndTime))
        .AppendCallback([self, kitchen] {
            if (CookScene* view = kitchen) {
                view->heartsOnTheWay = std::max(0, view->heartsOnTheWay - 1);
                view->ShowLives();
            }
            if (engine::GameObject* go = self) go->scene().Destroy(go);
        })
        .SetTarget(t);
}
