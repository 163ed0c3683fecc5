#include "farm/CookScene.h"

#include <algorithm>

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
    // TODO(BottomAds): BottomAds::Init() once the promotion banner exists.
}

void CookScene::CookMenu() {
    PlayTap();
    Enter(PanelType::CookMenu);
}

void CookScene::CookBag() {
    PlayTap();
    Enter(PanelType::CookBag);
}

void CookScene::AddStrengthAni() {
    const int hearts = std::min<int>(paidHearts, static_cast<int>(kHeartWaits.size()));
    paidHearts = 0;
    for (int i = 0; i < hearts; ++i) FlyHeart(i);
}

void CookScene::FlyHeart(int i) {
    engine::GameObject* flying = scene().CreateFromLayout(heart, gameObject());
    if (!flying) return;
    engine::Transform& t = flying->transform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalPosition(kHeartStart);
    flying->SetActive(true);

    const auto k = static_cast<size_t>(i);
    const engine::Vector3 landing = k < fallPos.size() ? fallPos[k] : kHeartStart;
    const float height = kBaseJumpHeight + static_cast<float>(engine::Random::Default().Range(0, 100));
    const engine::Vector3 end = endPos ? endPos->transform().position() : t.position();
    engine::Ref<engine::GameObject> self(flying);
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::LocalJump(t, landing, height, 1, kJumpTime))
        .Append(engine::Tweens::MoveY(t, 1.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveY(t, -1.5f, kBounceStep).SetRelative().SetEase(engine::Ease::InQuad))
        .Append(engine::Tweens::MoveY(t, 0.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .Append(engine::Tweens::MoveY(t, -0.5f, kBounceStep).SetRelative().SetEase(engine::Ease::OutQuad))
        .AppendInterval(kHeartWaits[k])
        .Append(engine::Tweens::Scale(t, kEndScale, kToEndTime))
        .Join(engine::Tweens::Move(t, end, kToEndTime))
        .AppendCallback([self] {
            if (engine::GameObject* go = self) go->scene().Destroy(go);
        })
        .SetTarget(t);
}
