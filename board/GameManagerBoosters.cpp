// What the boosters of the in-level bar do to the board: the dispatch of a booster use, the joker laid
// on the waste, all table cards face up, the stock's top card shown, every blocker removed and the
// fireworks that collect the last table cards. The Hammer and the collection itself are in
// GameManagerHammer.cpp, the added stock cards in GameManagerTools.cpp.
#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/BoosterType.h"
#include "boosters/PanelToolUseTip.h"
#include "boosters/UI_ToolInPlay.h"
#include "engine/camera/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/EffectManager.h"
#include "foundation/PanelManager.h"
#include "foundation/UIManager.h"
#include "map/PanelLevel.h"
#include "rewards/PanelDailyTask.h"

using engine::Vector3;

namespace {

// The cell code of a face-up joker.
constexpr int kFaceUpJokerCode = 5;
constexpr float kJokerFlight = 0.5f;
constexpr float kJokerStartScale = 0.5f;
constexpr float kJokerEndScale = 1.1f;
// The joker draws this many orders higher while it flies onto the waste.
constexpr int kJokerOrderLift = 5;
// The booster-use panel shows for 1 s; the effect follows once it has gone.
constexpr float kUseTipWait = 1.5f;
constexpr size_t kFireworksTargets = 5;
constexpr float kFireworksInterval = 0.1f;

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

void SetHudInput(bool on) {
    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(on);
}

// The boosters that make a move themselves, and so end the continue offer.
bool MakesAMove(int index) {
    return index == static_cast<int>(BoosterType::Joker) || index == static_cast<int>(BoosterType::Hammer) ||
           index == static_cast<int>(BoosterType::Fireworks);
}

}  // namespace

// ---- Dispatch ----

void GameManager::UseTool(int index) {
    if (index < 0 || index > static_cast<int>(BoosterType::Fireworks)) {
        // No booster: nothing is counted or started.
        ClearUnDo();
        return;
    }
    UIBasePanel* offer = UIManager::Instance().GetPanel(UIPanelType::UIAddMovesAndBoosters);
    PanelDailyTask::SetBonus3Times(PanelDailyTask::Bonus3Times() + 1);
    if (offer && MakesAMove(index)) offer->OnCloseAnimationFinshied();

    switch (static_cast<BoosterType>(index)) {
        case BoosterType::Joker:
            StartSequence(UseTool1());
            break;
        case BoosterType::Hammer:
            isUseTool2 = true;
            UseTool2();
            break;
        case BoosterType::Add5Cards:
            StartSequence(UseTool3(5, 0, 2));
            break;
        case BoosterType::AllFaceUp:
            StartSequence(UseTool4());
            break;
        case BoosterType::ForeseeACard:
            StartSequence(UseTool5());
            break;
        case BoosterType::RemoveBarrier:
            StartSequence(UseTool6());
            break;
        case BoosterType::Fireworks:
            StartSequence(UseTool7());
            break;
        case BoosterType::Undo:
        case BoosterType::Count:
            break;
    }
    // No move made before a booster can be taken back.
    ClearUnDo();
}

// ---- Pre-level boosters ----

engine::Sequence GameManager::UseLevelTools() {
    const int serial = levelSerial_;
    // The booster-use panel gives board taps back as it closes; the level is not playable yet.
    if (PanelLevel::isUseLevelTool[0]) {
        co_await UseTool4();
        if (serial != levelSerial_) co_return;
        canTouch = false;
    }
    if (PanelLevel::isUseLevelTool[1]) {
        co_await UseTool5();
        if (serial != levelSerial_) co_return;
        canTouch = false;
    }
    if (PanelLevel::isUseLevelTool[2]) {
        co_await UseTool6();
        if (serial != levelSerial_) co_return;
        canTouch = false;
    }
}

// ---- Shared steps ----

Vector3 GameManager::ToolSlotPosition(int index) {
    GameUIManager* display = GameUIManager::Instance();
    UI_ToolInPlay* bar = display ? display->toolInPlay.Get() : nullptr;
    if (bar && index >= 0 && index < UI_ToolInPlay::kToolCount)
        if (engine::GameObject* picture = bar->toolImage[static_cast<size_t>(index)].Get())
            return picture->transform().position();
    // Without a bar (a board on its own) the effects start below the stock.
    return {handPos.x, handPos.y - 2, 0};
}

void GameManager::ShowToolUseTip(int index) {
    PanelToolUseTip::toolIndex = index;
    if (PanelManager* panels = PanelManager::instance.Get()) panels->EnterPanel(PanelType::ToolUseTip);
}

// ---- Joker ----

engine::Sequence GameManager::UseTool1() {
    const int serial = levelSerial_;
    currentValue = CardValueCode::JokerValue;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::PickTableCard);
    SetHudInput(false);

    if (Card* card = GetCard()) {
        card->SetCard(kFaceUpJokerCode);
        card->cardType = CardType::Joker;
        card->isUsed = true;
        engine::Transform& t = card->transform();
        t.SetLocalScale({kJokerStartScale, kJokerStartScale, kJokerStartScale});
        usedCardList.emplace_back(card);
        allCardList.emplace_back(card->collider());
        t.SetEulerAngles({0, 0, 0});

        Vector3 start = ToolSlotPosition(static_cast<int>(BoosterType::Joker));
        start.z = Depth(handCardList.size()) - 1;
        t.SetPosition(start);
        card->SetOrder(kJokerOrderLift);
        card->endPos = {usedPos.x, usedPos.y, Depth(usedCardList.size())};

        engine::Tweens::Scale(t, kJokerEndScale, kJokerFlight).SetEase(engine::Ease::Linear);
        engine::Tweens::LocalRotate(t, {0, 0, -720}, kJokerFlight, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
        engine::Ref<Card> joker = card;
        engine::Tweens::Move(t, card->endPos, kJokerFlight)
            .SetEase(engine::Ease::OutSine)
            .OnComplete([joker] {
                if (Card* landed = joker.Get()) landed->SetOrder(-kJokerOrderLift);
            });
    }

    // The board takes taps again while the joker may still be flying.
    co_await engine::seconds(0.1);
    if (serial != levelSerial_) co_return;
    canTouch = true;
    SetHudInput(true);
}

// ---- All face up ----

engine::Sequence GameManager::UseTool4() {
    const int serial = levelSerial_;
    ShowToolUseTip(static_cast<int>(BoosterType::AllFaceUp));
    co_await engine::seconds(kUseTipWait);
    if (serial != levelSerial_) co_return;
    if (EffectManager* effects = EffectManager::instance.Get()) effects->ShowLevelTool1();
    co_await engine::seconds(1);
    if (serial != levelSerial_) co_return;

    // Only the face turns: a card turned up may still be covered.
    for (engine::Ref<Card>& ref : tableCardList) {
        Card* card = ref.Get();
        if (!card || !card->isBack) continue;
        card->isBack = false;
        card->SetShadow(0.3f);
        engine::Tweens::LocalRotate(card->transform(), {0, -180, 0}, 0.3f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
    }
    co_await engine::seconds(0.5);
}

// ---- Foresee a card ----

engine::Sequence GameManager::UseTool5() {
    // Already foreseeing: nothing is shown (and nothing is given back).
    if (canSeeNext) co_return;
    const int serial = levelSerial_;
    ShowToolUseTip(static_cast<int>(BoosterType::ForeseeACard));
    co_await engine::seconds(kUseTipWait);
    if (serial != levelSerial_) co_return;

    // From here to the end of the level every new top of the stock is turned up by the draw.
    canSeeNext = true;
    if (!handCardList.empty())
        if (Card* top = handCardList.back().Get()) {
            engine::Tweens::LocalRotate(top->transform(), {0, -180, 0}, 0.2f,
                                        engine::RotateMode::FastBeyond360)
                .SetDelay(0.1f)
                .SetEase(engine::Ease::Linear);
            top->isBack = false;
            top->SetShadow(0.3f);
        }
    co_await engine::seconds(0.5);
}

// ---- Remove every blocker ----

engine::Sequence GameManager::UseTool6() {
    const int serial = levelSerial_;
    ShowToolUseTip(static_cast<int>(BoosterType::RemoveBarrier));
    co_await engine::seconds(kUseTipWait);
    if (serial != levelSerial_) co_return;

    // Each blocker goes by itself: no key opens a lock, no moss opens a vine.
    for (engine::Ref<Card>& ref : tableCardList) {
        Card* card = ref.Get();
        if (!card) continue;
        const int special = card->specialValue;
        switch (card->cardType) {
            case CardType::Bandage:
                card->SetBandage(false, true);
                break;
            case CardType::Key:
                card->SetKey(false, true, special);
                break;
            case CardType::Lock:
                card->SetLock(false, true, special);
                break;
            case CardType::Moss:
                card->SetMoss(false, true, special);
                break;
            case CardType::Vine:
                card->SetVine(false, true, special);
                break;
            case CardType::UpDown:
                card->SetUpDown(false, true, card->upDownValue);
                break;
            case CardType::Chain:
                card->SetChain(0);
                break;
            case CardType::Kelp:
                card->SetKelp(0);
                break;
            case CardType::MossUpDown:
                card->SetMossUpDown(false, true, special, card->upDownValue);
                break;
            case CardType::VineUpDown:
                card->SetVineUpDown(false, true, special, card->upDownValue);
                break;
            default:
                break;
        }
        // A joker keeps its value 100 and still fits anything.
        card->cardType = CardType::Normal;
    }
    co_await engine::seconds(0.5);
}

// ---- Fireworks ----

engine::Sequence GameManager::UseTool7() {
    const int serial = levelSerial_;
    canTouch = false;
    SetHudInput(false);

    // Chosen once, before the first rocket: the last cards in table order, covered or not.
    std::vector<engine::Ref<Card>> targets;
    for (auto it = tableCardList.rbegin(); it != tableCardList.rend() && targets.size() < kFireworksTargets;
         ++it)
        targets.push_back(*it);

    for (engine::Ref<Card>& target : targets) {
        if (Card* card = target.Get()) StartSequence(CollectCard(card, true));
        co_await engine::seconds(kFireworksInterval);
        if (serial != levelSerial_) co_return;
    }
    co_await engine::seconds(1);
    if (serial != levelSerial_) co_return;
    OnPickComplete();
    canTouch = true;
    SetHudInput(true);
}
