// The move engine of the board: the tap on a card, the match rule, the two stock draws, the two table
// picks with their flights, and the streak with its goal. The rules' state (piles, values, counters,
// score) changes at once when a move is made; the animations only follow it.
#include <algorithm>
#include <cstdlib>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/ComboBonus.h"
#include "boosters/TipManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/EffectManager.h"
#include "foundation/LevelDataManager.h"

using engine::Vector3;

namespace {

// This name links the delayed unlock to its cancel in PickTableCard, so both must use the same
// string.
constexpr const char* kCanPickCall = "SetCanPick";
// Shorter than both pick flights, so a stock draw can come while the picked card is still in the
// air; DrawStockCard then ends that flight first.
constexpr float kCanPickLock = 0.3f;
constexpr float kDrawFlight = 0.3f;
constexpr float kTurnTime = 0.2f;
constexpr float kTurnDelay = 0.1f;
constexpr float kPickFlight = 0.6f;
constexpr float kBlockerPickFlight = 0.8f;
constexpr float kPickSpin = 0.6f;
constexpr float kPickScale = 1.1f;
constexpr float kGoldEffectLife = 2;
// The daily task of the day's best streak counts streaks up to this.
constexpr int kDailyComboCap = 14;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// PickCombo1 .. PickCombo10 for n = 1 .. 10.
SoundName ComboSound(int n) {
    // Out-of-range streaks are clamped: 0 gives PickCombo1 and 12 gives PickCombo10. The sum
    // relies on the ten sounds being consecutive in SoundName.
    return static_cast<SoundName>(static_cast<int>(SoundName::PickCombo1) + std::clamp(n, 1, 10) - 1);
}

// Pile order is kept by z: the n-th card lies at -n * cardHigh, so a later card has a smaller z
// and covers the earlier ones.
float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

}  // namespace

// ---- The match rule and the points ----

bool GameManager::IsMatch(int value, int openValue) {
    // Tested before the difference, because a joker matches whichever side it is on and its value
    // is no rank to measure from.
    if (value == CardValueCode::JokerValue || openValue == CardValueCode::JokerValue) return true;
    const int d = std::abs(value - openValue);
    // A difference of 12 joins the two ends of the ranks, so 0 and 12 match. Equal values give 0
    // and do not match.
    return d == 1 || d == 12;
}

// A collected blue card doubles the points. A plain card at streak 3 gives 200, or 400 with blue;
// a gold card after two earlier ones gives 2000, or 4000 with blue, whatever the streak is.
int GameManager::PickPoints(bool isGold, int combo, int goldBefore, bool blueCollected) {
    if (isGold) return blueCollected ? 1000 * goldBefore + 2000 : 500 * goldBefore + 1000;
    return blueCollected ? 100 * combo + 100 : 50 * combo + 50;
}

// ---- The tap ----

void GameManager::TouchCard(Card* card) {
    // Drawing and picking both set isUsed, so a tap on a card of the waste ends here and does not
    // even reset actionTime.
    if (!card || card->isUsed) return;
    actionTime = 0;
    if (Avatar* mascot = Avatar::Instance(); mascot && mascot->isSleeping) mascot->DoIdle();
    if (card->isPressed) {
        CantPickCard(card);
        return;
    }
    // The moves below read the card's position and angles as the start of their flight, so an
    // animation still running on it is ended first.
    engine::Tweens::Complete(card->transform(), false);
    switch (card->cardType) {
        case CardType::Hand:
        case CardType::RedBonus:
        case CardType::BlueBonus:
        case CardType::CandyBonus:
            // The tapped card is not passed on: whichever stock card was hit, the draw takes the
            // back of handCardList.
            PickHandCard();
            break;
        case CardType::Joker:
            // A designed joker value can make a stock card a joker; a tap on the stock draws its top.
            if (std::find(handCardList.begin(), handCardList.end(), engine::Ref<Card>(card)) !=
                handCardList.end())
                PickHandCard();
            else
                PickNormal(card);
            break;
        case CardType::Normal:
            PickNormal(card);
            break;
        case CardType::JokerLeft:
            PickJokerLeft(card);
            break;
        case CardType::Bandage:
            PickBandage(card);
            break;
        case CardType::Key:
            PickKey(card);
            break;
        case CardType::Lock:
            PickLock(card);
            break;
        case CardType::Moss:
            PickMoss(card);
            break;
        case CardType::Vine:
            PickVine(card);
            break;
        case CardType::UpDown:
            PickUpDown(card);
            break;
        case CardType::Chain:
            PickChain(card);
            break;
        case CardType::Kelp:
            PickKelp(card);
            break;
        case CardType::MossUpDown:
            PickMossUpDown(card);
            break;
        case CardType::Leaf:
            PickLeaf(card);
            break;
        case CardType::VineUpDown:
            PickVineUpDown(card);
            break;
    }
    // Also reached when the chosen handler refused the move, for example on a value mismatch, so
    // it must not assume that a pile has changed.
    OnPickComplete();
}

// ---- Stock draws ----

void GameManager::PickHandCard() {
    // The short lock after a tapped table pick holds back only the player's draws; PickTableCard
    // does not test canPick itself.
    if (!canPick) return;
    // A tap on a bonus card made from a table card, or the first draw of a level without stock, finds
    // nothing to draw.
    if (handCardList.empty()) return;
    if (!isFirstPick) MissTip();
    DrawStockCard(nullptr, 0, true);
}

// The draw for other moves, such as parking a card. It skips the canPick lock and sets the streak
// to combo. An empty stock makes it return without running or recording unDo, so a caller that has
// already moved cards must check the stock beforehand, as SaveCard does.
void GameManager::PickHandCard(std::function<void()> unDo, int combo) {
    if (handCardList.empty()) return;
    DrawStockCard(std::move(unDo), combo, false);
}

// Both callers check that the stock is not empty, which back() and pop_back() below require.
// byPlayer separates a tap, which breaks the streak and can start tips and bonuses, from a draw
// made as part of another move.
void GameManager::DrawStockCard(std::function<void()> unDo, int combo, bool byPlayer) {
    // A card still flying onto the waste lands before the new one covers it.
    if (!usedCardList.empty())
        if (Card* open = usedCardList.back().Get(); open && open->cardType != CardType::Hand)
            engine::Tweens::Complete(open->transform(), false);
    Play(SoundName::PickHandCard);

    engine::Ref<Card> drawn = handCardList.back();
    handCardList.pop_back();
    Card* card = drawn.Get();
    if (!card) return;
    for (engine::SpriteRenderer* sprite :
         card->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>())
        sprite->SetColor(engine::Color::White());
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowHandCardCount(static_cast<int>(handCardList.size()));

    // Recorded before the rest of the move, so that the ClearUnDo calls further down, for the
    // first draw and the bonus cards, drop this record too. The caller's unDo travels inside it,
    // which makes both steps one undo.
    RecordUnDo([this, drawn, unDo = std::move(unDo)] { UnDoDraw(drawn, unDo); });
    if (byPlayer) {
        if (ComboBonus* bar = ComboBonus::Instance()) bar->ClearCombo();
        SetCombo(0, true);
        SetComboTarget(0);
    } else {
        SetCombo(combo, true);
        // SetCombo has to run first, since currentCombo is read here as the new streak.
        SetComboTarget(currentCombo);
    }

    card->isUsed = true;
    usedCardList.push_back(drawn);
    currentValue = card->cardValue;

    engine::Transform& t = card->transform();
    const Vector3 from = t.position();
    // Both sizes are read after the card has changed piles, so waste counts it and stock does not.
    const size_t stock = handCardList.size();
    const size_t waste = usedCardList.size();
    // The midpoint is raised above both piles together. With 10 cards left in the stock and 3 on
    // the waste it lies at -13 * cardHigh - 1, and the card then sinks to -3 * cardHigh.
    const Vector3 over{(usedPos.x + from.x) / 2, (usedPos.y + from.y) / 2, Depth(stock + waste) - 1};
    const Vector3 rest{usedPos.x, usedPos.y, Depth(waste)};
    engine::Ref<GameManager> self = this;
    engine::Tweens::Path(t, {from, over, rest}, kDrawFlight).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->ShowDust({self->usedPos.x, self->usedPos.y, 0});
    });
    // The drawn card arrives face up; with foresee on it already is, and the new stock top turns.
    Card* turning = card;
    // The drawn card has already left the stock, so back() is the card it uncovered. After the
    // last card there is none, and nothing turns.
    if (canSeeNext) turning = handCardList.empty() ? nullptr : handCardList.back().Get();
    if (turning)
        engine::Tweens::LocalRotate(turning->transform(), {0, -180, 0}, kTurnTime,
                                    engine::RotateMode::FastBeyond360)
            .SetDelay(kTurnDelay)
            .SetEase(engine::Ease::Linear);

    SetUpDown();
    SetChain();
    // A draw passes 1 and a table pick passes -1. These board updates stand before the byPlayer
    // return, so a draw for the save slot triggers them as well.
    SetKelp(1);
    // SaveCard advances the tip itself, so going on from here would step it twice for one move.
    if (!byPlayer) return;

    if (isTiping) NextTipStep();
    if (isFirstPick) {
        isFirstPick = false;
        // The opening draw cannot be undone, because its record is dropped before the tips start.
        ClearUnDo();
        StartSequence(InitializeTip());
    }
    switch (card->cardType) {
        case CardType::RedBonus:
            // The reward sequence changes more than UnDoDraw is given to take back, so the draw
            // becomes final. The card plays its own animation while the board runs the reward.
            ClearUnDo();
            card->StartSequence(card->ShowRedAni());
            StartSequence(RedBonus());
            break;
        case CardType::BlueBonus:
            ClearUnDo();
            card->StartSequence(card->ShowRedAni());
            StartSequence(BlueBonus());
            break;
        case CardType::CandyBonus:
            ClearUnDo();
            card->StartSequence(card->ShowCandyAni());
            StartSequence(CandyBonus());
            break;
        default:
            break;
    }
    // The meter's full state follows the stock size.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ChangeCardBonus(0, Vector3::Zero());
}

// ---- Table picks ----

void GameManager::PickNormal(Card* cardTemp) {
    PickTableCard(cardTemp, nullptr, nullptr, false);
}

// The pick for blocker cards, which must match the open card like a tapped one. pickEvent runs
// once the piles, the streak and currentValue have changed; unDoEvent is kept in the undo record.
// On a mismatch neither is used.
void GameManager::PickNormal(Card* cardTemp, std::function<void()> pickEvent, std::function<void()> unDoEvent,
                             float /*delayTime*/) {
    PickTableCard(cardTemp, std::move(pickEvent), std::move(unDoEvent), true);
}

void GameManager::PickTableCard(Card* card, std::function<void()> pickEvent, std::function<void()> unDoEvent,
                                bool blockerPick) {
    if (!card) return;
    // Refused before anything is recorded or moved, so a mismatch leaves piles, streak and score
    // as they were.
    if (!IsMatch(card->cardValue, currentValue)) {
        CantPickCard(card);
        return;
    }
    if (!blockerPick) {
        // An unlock still pending from the previous pick would end the new lock early: with picks
        // at 0 and 0.2 seconds, draws would open at 0.3 instead of 0.5.
        CancelInvoke(kCanPickCall);
        canPick = false;
        Invoke(kCanPickCall, kCanPickLock, [this] { SetCanPick(); });
        // The streak does not include this pick yet, so 0 plays the first sound and 9 the tenth.
        // At 10 the scale starts over, while a blocker pick stays on the tenth.
        Play(ComboSound(currentCombo % 10 + 1));
    } else {
        Play(SoundName::PickTableCard);
        Play(ComboSound(std::min(currentCombo, 9) + 1));
    }

    engine::Ref<Card> picked = card;
    // Must come before SetCombo, which can clear the undo record when it celebrates a streak;
    // recorded later, the pick would stay undoable. counted tells the undo whether ChangeTaskCount
    // ran, which it does only for tapped picks.
    RecordUnDo([this, picked, unDoEvent = std::move(unDoEvent), counted = !blockerPick] {
        UnDoTablePick(picked, unDoEvent, counted);
    });
    usedCardList.push_back(picked);
    std::erase(tableCardList, picked);
    if (!blockerPick && isTiping) NextTipStep();

    // Flight: off the board onto the waste in an arc, growing a little and spinning.
    engine::Transform& t = card->transform();
    // Detached first, so that later movement of its former parent cannot carry the card off its
    // path.
    t.SetParent(nullptr, true);
    const Vector3 from = t.position();
    const size_t waste = usedCardList.size();
    const float flight = blockerPick ? kBlockerPickFlight : kPickFlight;
    const Vector3 rest{usedPos.x, usedPos.y, Depth(waste)};
    // A blocker card flies high over everything and drops into its place when it lands.
    const Vector3 landing = blockerPick ? Vector3{rest.x, rest.y, Depth(waste + 100)} : rest;
    engine::Tweens::Scale(t, kPickScale, flight);
    // The jump height grows with the card's height above the waste, so cards from the upper rows
    // fly a higher arc.
    engine::Tween jump = engine::Tweens::Jump(t, landing, from.y + jumpParam - usedPos.y, 1, flight);
    engine::Ref<GameManager> self = this;
    if (!blockerPick)
        jump.OnStart([picked] {
            if (picked) picked->ShowShadow(true);
        });
    // Only the show waits for the landing: the gold sound and effect come here, while the gold
    // card's points and count are booked at once below.
    jump.OnComplete([self, picked, blockerPick, rest] {
        if (!picked) return;
        if (blockerPick)
            picked->transform().SetPosition(rest);
        else
            picked->ShowShadow(false);
        if (picked->isGold && self) self->ShowGoldCollect(*picked);
    });
    const Vector3 e = t.localEulerAngles();
    const float turns = blockerPick ? 360 : 720;
    float spin = 0;
    // The side of the waste sets the direction of the spin, and each value added to the starting
    // angle makes whole turns. For a tapped card at 30 degrees the left side gives -750, summing
    // to -720, and the right side gives 690, summing to 720.
    if (from.x < usedPos.x)
        spin = e.z <= 180 ? -e.z - turns : -e.z;
    else
        spin = e.z <= 180 ? turns - e.z : 2 * turns - e.z;
    engine::Tweens::LocalRotate(t, {-e.x, -e.y, spin}, kPickSpin, engine::RotateMode::FastBeyond360);

    if (blockerPick) card->SetOtherPressed(true);
    if (ComboBonus* bar = ComboBonus::Instance()) bar->AddCombo(card->cardColor == 0, from);
    SetCombo(currentCombo + 1, true);
    SetComboTarget(currentCombo);
    card->isUsed = true;
    if (!blockerPick) card->SetOtherPressed(true);
    currentValue = card->cardValue;
    // The hook already sees this card as the open one and the raised streak, but the score and the
    // gold and blue counts are still those from before the pick.
    if (pickEvent) pickEvent();

    SetChain();
    SetKelp(-1);
    if (card->isBlue) {
        ++currentBlueCard;
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
    }
    // The order around this line sets the points. The streak and the blue count already include
    // this card, so a first blue card doubles its own points; the gold count is raised only
    // afterwards, so the first gold card is paid with goldBefore 0.
    const int points = PickPoints(card->isGold, currentCombo, currentTargetCard, currentBlueCard > 0);
    currentScore += points;
    if (GameUIManager* ui = GameUIManager::Instance()) {
        ui->ChangeScore(currentScore);
        ui->ChangeCardBonus(1, from);
    }
    if (EffectManager* effects = EffectManager::instance.Get())
        effects->ShowPickCardScoreEffect(points, from, 2, 1);
    if (card->isGold) {
        Avatar* mascot = Avatar::Instance();
        if (mascot && !blockerPick) mascot->DoSmile3(false);
        ++currentTargetCard;
        if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
        if (mascot && blockerPick) mascot->DoSmile3(false);
    }
    if (!blockerPick) ChangeTaskCount(card, 1);
}

void GameManager::ShowGoldCollect(Card& card) {
    Play(SoundName::CollectGoldCard);
    engine::GameObject* effect = collectGoldCardEffect.Get();
    if (!effect) return;
    // The stored effect serves as a template: each landing shows a copy, which is destroyed after
    // its lifetime.
    engine::GameObject* copy = scene().Instantiate(*effect);
    copy->transform().SetPosition(card.transform().position());
    copy->SetActive(true);
    scene().Destroy(copy, kGoldEffectLife);
}

// ---- The streak ----

void GameManager::SetCombo(int index, bool canBonus) {
    currentCombo = index;
    // The day's best streak for the daily task, while that task's reward is unclaimed.
    engine::KeyValueStore& store = engine::Preferences::Store();
    const int best = store.GetInt("CompleteCombo", 0);
    // The cap is compared with the stored best, not with the new streak: with 14 stored a streak
    // of 15 is still written, and after that nothing more. A reset to 0 cannot lower the best.
    if (best < index && best <= kDailyComboCap && store.GetInt("DailyTaskBonus1", 0) == 0)
        store.SetInt("CompleteCombo", index);
    // A celebrated streak of 5 clears the undo record there.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowCurrentCombo(index, canBonus);
}

void GameManager::SetComboTarget(int index) {
    // Progress follows the streak until the goal is met and then stays. With a goal of 5, a streak
    // of 3 shows 3, a break returns it to 0, and once 5 is reached later breaks no longer lower
    // it.
    if (currentTargetCombo < targetCombo) currentTargetCombo = std::min(targetCombo, index);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->ShowTargetCount();
}

void GameManager::SetCanPick() {
    canPick = true;
}

void GameManager::NextTipStep() {
    if (TipManager* tips = TipManager::instance.Get()) tips->ExitTip(false, false);
    // Raised between closing the old tip and showing the next, so that ShowStageTip works with the
    // new step. Callers test isTiping first; nothing here does.
    ++currentTipStep;
    ShowStageTip(LevelDataManager::Instance().CurrentLevel());
}
