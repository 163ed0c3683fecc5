// The three ends of a level on the board: the win with its clearing points, the loss, and the pause
// before the continue offer when no card can be played.
#include <algorithm>
#include <array>
#include <vector>

#include "board/ClearingPoints.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_SeedCount.h"
#include "economy/BottomAds.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Loop.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "economy/SystemNotify.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/EffectManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "map/PanelFail.h"
#include "map/PanelPass.h"

using engine::Vector3;

namespace {

// More stock cards than this left at a win set off the fireworks.
constexpr size_t kFireworkStock = 3;

// The seed counter's pending bonus call would pay out after the level has ended.
void StopSeedBonusCall() {
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_SeedCount* seeds = display->seedCount) seeds->CancelInvoke("ShowBonusTime");
}

// The map's level-end panel when the level was started from the endless map, else null.
template <class Panel>
Panel* MapLevelEnd(engine::Ref<engine::GameObject> SystemNotify::*reference) {
    SceneManager* scenes = SceneManager::instance;
    SystemNotify* notify = SystemNotify::Instance();
    if (!scenes || !scenes->IsMapShown() || !notify) return nullptr;
    engine::GameObject* object = (notify->*reference).Get();
    return object ? object->GetComponent<Panel>() : nullptr;
}

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// Fades every picture of the card to transparent after a delay.
void FadeCardOut(Card& card, float delay, float time) {
    for (engine::SpriteRenderer* sprite :
         card.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        engine::Tweens::Fade(*sprite, 0, time).SetDelay(delay);
}

// Stops the card's fades and makes its pictures opaque again, so it comes out of the pool visible.
void RestoreCardAlpha(Card& card) {
    for (engine::SpriteRenderer* sprite :
         card.gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Tweens::Kill(sprite);
        engine::Color color = sprite->color();
        color.a = 1;
        sprite->SetColor(color);
    }
}

// A card that rises and fades out at the end of a win goes back to the pool once it has vanished.
engine::Sequence RecycleFadedCard(engine::Ref<GameManager> board, engine::Ref<Card> card, unsigned serial,
                                  float delay) {
    co_await engine::seconds(delay);
    if (!board || !card || card->poolSerial != serial) co_return;
    RestoreCardAlpha(*card);
    board->cardPool.ReturnIfStillIn(card.Get(), serial);
}

// Lifts the card 2 units while it fades, then returns it to the pool `rise` seconds later.
void RiseAndVanish(GameManager& board, Card& card, float rise, float fadeDelay, float fadeTime) {
    engine::Transform& t = card.transform();
    engine::Tweens::Kill(t);
    engine::Tweens::Move(t, t.position() + Vector3{0, 2, 0}, rise);
    FadeCardOut(card, fadeDelay, fadeTime);
    board.loop().StartSequence(RecycleFadedCard(&board, &card, card.poolSerial, rise));
}

// The stock's collection winds up the board from the stock, as a smooth curve through these points.
constexpr std::array<Vector3, 6> kHandPath = {
    {{1.2f, -11, 0}, {-1.8f, -10, 0}, {1.2f, -9, 0}, {-1.8f, -8, 0}, {1.2f, -7.5f, 0}, {-1.8f, -7, 0}}};

// The hand effect of the stock's collection: from the first point of its path to the last in `time`,
// removed when it arrives.
void ShowPassHandEffect(float time) {
    EffectManager* effects = EffectManager::instance.Get();
    engine::GameObject* prefab = effects ? effects->passGameHandEffect.Get() : nullptr;
    if (!prefab) return;
    engine::GameObject* hand = effects->scene().Instantiate(*prefab);
    engine::Transform& t = hand->transform();
    t.SetPosition(kHandPath.front());
    engine::Ref<engine::GameObject> moving = hand;
    engine::Tweens::Path(t, {kHandPath.begin(), kHandPath.end()}, time)
        .SetEase(engine::Ease::Linear)
        .OnComplete([moving] {
            if (moving) moving->scene().Destroy(moving.Get());
        });
}

}  // namespace

void GameManager::AddEndScore(int points) {
    currentScore += points;
    if (GameUIManager* display = GameUIManager::Instance())
        display->ChangeScore(currentScore);
    else
        LevelDataManager::Instance().SetCurrentScore(currentScore);
}

void GameManager::SetEndInput(bool on) {
    isPassInputOff = !on;
    if (engine::GameObject* input = eventSystem) input->SetActive(on);
    if (SceneMngr* switcher = SceneMngr::Instance()) {
        if (on)
            switcher->EnableEventSystem();
        else
            switcher->DisableEventSystem();
    }
}

engine::Sequence GameManager::Pass() {
    const int serial = levelSerial_;
    if (Avatar* mascot = Avatar::Instance()) mascot->DoSmile4(true);
    isGameOver = true;
    SetEndInput(false);
    if (BottomAds* bar = BottomAds::Instance()) bar->Show();
    co_await engine::seconds(1.2);
    if (serial != levelSerial_) {
        // A level left half-way through its win must not keep the input off.
        SetEndInput(true);
        co_return;
    }

    if (handCardList.size() > kFireworkStock) StartSequence(ShowPassFirework());
    co_await OnPass();
    if (serial != levelSerial_) {
        SetEndInput(true);
        co_return;
    }
    co_await engine::seconds(1);
    if (serial != levelSerial_) {
        SetEndInput(true);
        co_return;
    }

    SetEndInput(true);
    // A level started from the endless map ends in the map's level-won panel, which opens the next
    // level itself (and only for a win of the highest open level).
    if (PanelPass* mapPanel = MapLevelEnd<PanelPass>(&SystemNotify::panelPass)) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(mapPanel);
        co_return;
    }
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetOpenLevelsCount(levels.OpenLevelsCount() + 1);
    UIManager::Instance().OpenPanel(UIPanelType::UIComplete);
}

engine::Sequence GameManager::OnPass() {
    const int serial = levelSerial_;
    StopSeedBonusCall();
    const size_t count = tableCardList.size();
    for (size_t i = 0; i < count && i < tableCardList.size(); ++i) {
        Card* card = tableCardList[count - 1 - i].Get();
        if (!card) continue;
        Play(SoundName::PickTableCard);
        const Vector3 at = card->transform().position() + Vector3{0, 1, 0};
        RiseAndVanish(*this, *card, 0.5f, 0.25f, 0.25f);
        const int points =
            card->cardType == CardType::Joker ? ClearingPoints::tableJoker : ClearingPoints::tableCard;
        AddEndScore(points);
        if (EffectManager* effects = EffectManager::instance.Get())
            effects->ShowPickCardScoreEffect(points, at, 3, 0.3f);
        co_await engine::seconds(0.15);
        if (serial != levelSerial_) co_return;
    }

    // The left pile runs beside the stock clearing; the win waits for both, so the level-complete
    // screen opens with every clearing point in the score it saves.
    isCollectingBoss = true;
    StartSequence(CollectBossOnEnd());
    co_await CollectHandOnEnd();
    if (serial != levelSerial_) co_return;
    co_await engine::until([this, serial] { return !isCollectingBoss || serial != levelSerial_; });
}

engine::Sequence GameManager::CollectBossOnEnd() {
    const int serial = levelSerial_;
    isCollectingBoss = true;
    const int n = static_cast<int>(bossCardList.size());
    for (int i = n - 1; i >= 0; --i) {
        if (serial != levelSerial_) co_return;
        Card* card = bossCardList[static_cast<size_t>(i)].Get();
        const Vector3 at = card ? card->transform().position() + Vector3{0, 1, 0} : Vector3{};
        if (card) RiseAndVanish(*this, *card, 1.0f, 0.5f, 0.5f);
        if (GameUIManager* display = GameUIManager::Instance()) display->ShowBossCardCount(i);
        AddEndScore(ClearingPoints::leftJoker);
        EffectManager* effects = EffectManager::instance.Get();
        if (card && effects) effects->ShowPickCardScoreEffect(ClearingPoints::leftJoker, at, 3, 1);
        Play(SoundName::UseTool);
        co_await engine::seconds(0.2);
    }
    if (serial == levelSerial_) isCollectingBoss = false;
}

engine::Sequence GameManager::CollectHandOnEnd() {
    const int serial = levelSerial_;
    const int n = static_cast<int>(handCardList.size());
    while (handCardList.size() > 1) {
        engine::Ref<Card> card = handCardList.back();
        handCardList.pop_back();
        RecycleCard(card.Get());
    }
    if (n > 0) {
        const float pathTime = std::max(static_cast<float>(n) * 0.12f, 1.0f);
        ShowPassHandEffect(pathTime);
        engine::Ref<Card> last = handCardList.back();
        handCardList.pop_back();
        if (Card* card = last.Get()) {
            engine::Transform& t = card->transform();
            engine::Tweens::Kill(t);
            engine::Tweens::Move(t, t.position() + Vector3{0, 2, 0}, pathTime - 0.3f)
                .SetEase(engine::Ease::OutQuad);
            FadeCardOut(*card, pathTime - 0.3f, 0.3f);
        }
        for (int k = 1; k <= n; ++k) {
            Play(SoundName::PickTableCard);
            AddEndScore(ClearingPoints::stockCard);
            if (EffectManager* effects = EffectManager::instance.Get())
                effects->ShowHandCardScoreEffect(ClearingPoints::stockCard, handPos + Vector3{0, 3, 0}, 5, 1);
            if (GameUIManager* display = GameUIManager::Instance()) display->ShowHandCardCount(n - k);
            co_await engine::seconds(1.0 / 12.0);
            if (serial != levelSerial_) co_return;
        }
        if (static_cast<float>(n) * 0.12f < 1) {
            co_await engine::seconds(1.2 - static_cast<double>(n) * 0.12);
            if (serial != levelSerial_) co_return;
        }
        if (Card* card = last.Get()) {
            RestoreCardAlpha(*card);
            RecycleCard(card);
        }
    }
    while (!usedCardList.empty()) {
        engine::Ref<Card> card = usedCardList.back();
        usedCardList.pop_back();
        RecycleCard(card.Get());
    }
    if (savedCard) {
        RecycleCard(savedCard.Get());
        savedCard = nullptr;
    }
}

engine::Sequence GameManager::ShowPassFirework() {
    const int serial = levelSerial_;
    for (int k = 1;; ++k) {
        if (engine::GameObject* firework = passFirework) {
            engine::Transform* parent = transform().parent();
            engine::GameObject* copy =
                scene().Instantiate(*firework, parent ? parent->gameObject() : nullptr);
            copy->transform().SetLocalPosition({0, -15, 0});
            copy->SetActive(true);
            scene().Destroy(copy, 5);
        }
        PlayFireworkSound(k);
        co_await engine::seconds(2);
        if (serial != levelSerial_ || !isPassInputOff) co_return;
    }
}

void GameManager::PlayFireworkSound(int k) {
    if (k % 2 == 1) {
        Play(SoundName::FireworkUp1);
        Invoke("FireworkExplode1", 0.5f, [] { Play(SoundName::FireworkExplode1); });
    } else {
        Invoke("FireworkExplode2", 0.5f, [] { Play(SoundName::FireworkExplode2); });
    }
}

engine::Sequence GameManager::Fail() {
    const int serial = levelSerial_;
    if (Avatar* mascot = Avatar::Instance()) mascot->DoSad2(true);
    StopSeedBonusCall();
    isGameOver = true;
    co_await engine::seconds(0.25);
    if (serial != levelSerial_) co_return;
    if (PanelFail* mapPanel = MapLevelEnd<PanelFail>(&SystemNotify::panelFail)) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(mapPanel);
    } else {
        UIManager::Instance().OpenPanel(UIPanelType::UIFailed);
    }
    co_await engine::seconds(0.5);
    if (serial != levelSerial_) co_return;
    RecycleAllCard();
    tableCardList.clear();
    bossCardList.clear();
    savedCard = nullptr;
}

engine::Sequence GameManager::AddMove() {
    const int serial = levelSerial_;
    if (Avatar* mascot = Avatar::Instance()) mascot->DoFear1(true);
    co_await engine::seconds(0.5);
    if (serial != levelSerial_) co_return;
    UIManager::Instance().OpenPanel(UIPanelType::UIAddMovesAndBoosters);
}

engine::Sequence GameManager::ShowPassTip() {
    engine::Ref<engine::GameObject> banner = passTip;
    engine::Ref<engine::GameObject> mask = passTipMask;
    engine::Image* maskImage = mask ? mask->GetComponent<engine::Image>() : nullptr;
    if (banner) {
        banner->SetActive(true);
        banner->transform().SetLocalPosition({0, 3000, 0});
        if (auto* animation = banner->GetComponent<engine::SkeletonAnimation>())
            animation->SetAnimation(0, "animation", false);
    }
    if (mask) mask->SetActive(true);
    if (maskImage) maskImage->SetColor({0, 0, 0, 0});
    co_await engine::seconds(0.2);
    if (maskImage && mask) engine::Tweens::Fade(*maskImage, 0.5f, 0.2f);
    if (banner) banner->transform().SetLocalPosition({0, 75, 0});
    co_await engine::seconds(3);
    if (banner) banner->SetActive(false);
    if (maskImage && mask) engine::Tweens::Fade(*maskImage, 0, 0.2f);
    co_await engine::seconds(0.2);
    if (mask) mask->SetActive(false);
}
