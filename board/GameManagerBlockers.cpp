// The blockers on the table cards: the pick of each kind, what a pick does to its blocker and to the
// other cards of its group, and the counters and rank steps that follow the stock draws and the picks.
// The left joker pile is here too. The pictures themselves are the card's.
#include <algorithm>
#include <memory>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/MapCellCode.h"
#include "boosters/ComboBonus.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/EffectManager.h"

using engine::Vector3;

namespace {

constexpr float kFaceFade = 0.25f;
constexpr float kJokerFlight = 0.5f;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// The punch a card gets when its blocker acts on others.
void PunchCard(Card& card) {
    engine::Tweens::PunchScale(card.transform(), {0.1f, 0.1f, 0.1f}, 0.5f, 10, 1);
}

bool TurnsRank(CardType type) {
    return type == CardType::UpDown || type == CardType::MossUpDown || type == CardType::VineUpDown;
}

// The table cards of a kind and group (`specialValue`) still on the board.
template <class Fn>
void ForGroup(std::vector<engine::Ref<Card>>& table, CardType type, int group, Fn fn) {
    for (engine::Ref<Card>& ref : table)
        if (Card* card = ref.Get(); card && card->cardType == type && card->specialValue == group) fn(*card);
}

}  // namespace

// ---- Refusing blockers ----

void GameManager::PickLock(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue) || cardTemp->isLock)
        CantPickCard(cardTemp);
    else
        PickNormal(cardTemp);
}

void GameManager::PickVine(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue) || cardTemp->isVine)
        CantPickCard(cardTemp);
    else
        PickNormal(cardTemp);
}

void GameManager::PickVineUpDown(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue) || cardTemp->isVineUpDown)
        CantPickCard(cardTemp);
    else
        PickNormal(cardTemp);
}

void GameManager::PickChain(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue) || cardTemp->specialValue > 0)
        CantPickCard(cardTemp);
    else
        PickNormal(cardTemp);
}

void GameManager::PickKelp(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue) || cardTemp->specialValue > 0)
        CantPickCard(cardTemp);
    else
        PickNormal(cardTemp);
}

// ---- Keys and locks ----

void GameManager::PickKey(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    // Another key of its colour has been picked before: the keys of a colour act once.
    if (!cardTemp->isKey) {
        PickNormal(cardTemp);
        return;
    }
    const int group = cardTemp->specialValue;
    engine::Ref<Card> picked = cardTemp;
    auto pickEvent = [this, picked, group] {
        if (Card* card = picked.Get()) card->SetKey(false, false, group);
        ForGroup(tableCardList, CardType::Key, group, [group](Card& key) { key.SetKey(false, true, group); });
        if (Card* card = picked.Get()) PunchCard(*card);
        ForGroup(tableCardList, CardType::Lock, group,
                 [group](Card& lock) { lock.SetLock(false, true, group); });
    };
    // Runs with the picked card back on the table, so it gets its key back with the others.
    auto unDoEvent = [this, group] {
        ForGroup(tableCardList, CardType::Key, group, [group](Card& key) { key.SetKey(true, true, group); });
        ForGroup(tableCardList, CardType::Lock, group,
                 [group](Card& lock) { lock.SetLock(true, true, group); });
    };
    PickNormal(cardTemp, pickEvent, unDoEvent, 0);
}

// ---- Moss and vines ----

void GameManager::PickMoss(Card* cardTemp) {
    PickMossCard(cardTemp);
}

void GameManager::PickMossUpDown(Card* cardTemp) {
    PickMossCard(cardTemp);
}

void GameManager::PickMossCard(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    const int group = cardTemp->specialValue;
    const int direction = cardTemp->upDownValue;
    const bool turns = cardTemp->cardType == CardType::MossUpDown;
    // Counted by kind, so moss cards face down or covered keep their group's vines in place.
    const bool otherMoss =
        std::any_of(tableCardList.begin(), tableCardList.end(), [&](const engine::Ref<Card>& ref) {
            const Card* card = ref.Get();
            return card && card != cardTemp &&
                   (card->cardType == CardType::Moss || card->cardType == CardType::MossUpDown) &&
                   card->specialValue == group;
        });
    engine::Ref<Card> picked = cardTemp;
    auto setMoss = [picked, group, direction, turns](bool show, bool isAni) {
        Card* card = picked.Get();
        if (!card) return;
        if (turns)
            card->SetMossUpDown(show, isAni, group, direction);
        else
            card->SetMoss(show, isAni, group);
    };
    auto setVines = [this, group](bool show) {
        ForGroup(tableCardList, CardType::Vine, group,
                 [group, show](Card& vine) { vine.SetVine(show, true, group); });
        ForGroup(tableCardList, CardType::VineUpDown, group,
                 [group, show](Card& vine) { vine.SetVineUpDown(show, true, group, vine.upDownValue); });
    };
    if (otherMoss) {
        PickNormal(
            cardTemp, [setMoss] { setMoss(false, true); }, [setMoss] { setMoss(true, true); }, 0);
        return;
    }
    // The last moss card of its group frees the group's vines.
    auto pickEvent = [setMoss, setVines, picked] {
        setMoss(false, false);
        setVines(false);
        if (Card* card = picked.Get()) PunchCard(*card);
    };
    auto unDoEvent = [setMoss, setVines] {
        setMoss(true, true);
        setVines(true);
    };
    PickNormal(cardTemp, pickEvent, unDoEvent, 0);
}

// ---- Up/down arrows ----

void GameManager::PickUpDown(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    engine::Ref<Card> picked = cardTemp;
    const int direction = cardTemp->upDownValue;
    PickNormal(
        cardTemp,
        [picked, direction] {
            if (Card* card = picked.Get()) card->SetUpDown(false, true, direction);
        },
        [picked, direction] {
            if (Card* card = picked.Get()) card->SetUpDown(true, true, direction);
        },
        0);
}

void GameManager::SetUpDown() {
    StepUpDown(1);
}

void GameManager::UnDoSetUpDown() {
    StepUpDown(-1);
}

void GameManager::StepUpDown(int direction) {
    for (engine::Ref<Card>& ref : tableCardList) {
        Card* card = ref.Get();
        if (!card || !TurnsRank(card->cardType) || card->cardValue == CardValueCode::JokerValue) continue;
        const int step = card->upDownValue == 0 ? direction : -direction;
        // The rank is the rules' at once; the face follows behind its fade. A step still fading is
        // replaced, so quick draws and undos never lose a step.
        card->cardValue = ((card->cardValue + step) % 13 + 13) % 13;
        engine::SpriteRenderer* face = card->top.Get();
        if (!face) {
            card->SetValue(CardValueCode::ForRank(card->cardValue, cardValueAdd));
            continue;
        }
        engine::Tweens::Kill(face);
        engine::Ref<Card> turning = card;
        engine::Tweens::Fade(*face, 0, kFaceFade).OnComplete([turning] {
            Card* c = turning.Get();
            if (!c) return;
            c->SetValue(CardValueCode::ForRank(c->cardValue, GameManager::cardValueAdd));
            if (engine::SpriteRenderer* shown = c->top.Get()) engine::Tweens::Fade(*shown, 1, kFaceFade);
        });
    }
}

// ---- Chains and kelp ----

void GameManager::SetChain() {
    const int counter = std::max(0, MapCellCode::ChainStart - currentCombo);
    for (engine::Ref<Card>& ref : tableCardList)
        if (Card* card = ref.Get(); card && card->cardType == CardType::Chain) card->SetChain(counter);
}

void GameManager::SetKelp(int index) {
    currentKelp = std::clamp(currentKelp + index, 0, std::max(0, kelpMax));
    UoDoSetKelp();
}

void GameManager::UoDoSetKelp() {
    for (engine::Ref<Card>& ref : tableCardList)
        if (Card* card = ref.Get(); card && card->cardType == CardType::Kelp) card->SetKelp(currentKelp);
}

// ---- Bandages ----

void GameManager::PickBandage(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    if (cardTemp->isbandage) {
        // The bandage comes off and the card stays, unscored; a stock card is drawn with the streak kept.
        cardTemp->SetBandage(false, true);
        if (handCardList.empty()) {
            ClearUnDo();
        } else {
            engine::Ref<Card> stripped = cardTemp;
            PickHandCard(
                [stripped] {
                    if (Card* card = stripped.Get()) card->SetBandage(true, true);
                },
                currentCombo);
        }
    } else {
        const bool stockEmpty = handCardList.empty();
        PickNormal(cardTemp);
        if (stockEmpty) ClearUnDo();
    }
    if (isTiping) NextTipStep();
}

// ---- Leaves ----

void GameManager::PickLeaf(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    const Vector3 at = cardTemp->transform().position();
    const int group = cardTemp->specialValue;
    engine::Ref<Card> picked = cardTemp;
    PickNormal(
        cardTemp,
        [picked, group] {
            if (Card* card = picked.Get()) {
                card->SetLeaf(false, false, group);
                PunchCard(*card);
            }
        },
        [] {}, 0);
    // The leaf's five new stock cards cannot be taken back, nor can the pick that brought them.
    ClearUnDo();
    StartSequence(LeafBonus(at));
    onLeafBonus.Raise(at);
}

// ---- The left joker pile ----

void GameManager::PickJokerLeft(Card* cardTemp) {
    if (!IsMatch(cardTemp->cardValue, currentValue)) {
        CantPickCard(cardTemp);
        return;
    }
    Play(SoundName::PickTableCard);
    // A card to the waste from the left pile counts on the streak bar, as a table pick does.
    if (ComboBonus* bar = ComboBonus::Instance())
        bar->AddCombo(cardTemp->cardColor == 0, cardTemp->transform().position());
    engine::Ref<Card> joker = cardTemp;
    auto landed = std::make_shared<bool>(false);
    RecordUnDo([this, joker, landed] { UnDoJokerLeft(joker, *landed); });
    usedCardList.push_back(joker);
    std::erase(bossCardList, joker);

    engine::Transform& t = cardTemp->transform();
    Vector3 at = t.position();
    at.z = -static_cast<float>(handCardList.size()) * DataManager::cardHigh - 1;
    t.SetPosition(at);
    cardTemp->isUsed = true;
    cardTemp->SetOrder(kJokerOrderLift);
    cardTemp->endPos = {usedPos.x, usedPos.y,
                        -static_cast<float>(usedCardList.size()) * DataManager::cardHigh};
    engine::Tweens::LocalRotate(t, {0, 0, -720}, kJokerFlight, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear);
    engine::Tweens::Move(t, cardTemp->endPos, kJokerFlight)
        .SetEase(engine::Ease::OutSine)
        .OnComplete([joker, landed] {
            *landed = true;
            if (Card* card = joker.Get()) card->SetOrder(-kJokerOrderLift);
        });
    if (EffectManager* effects = EffectManager::instance.Get()) effects->ShowJokerLightDelay(0.2f);
    if (GameUIManager* ui = GameUIManager::Instance())
        ui->ShowBossCardCount(static_cast<int>(bossCardList.size()));
    currentValue = CardValueCode::JokerValue;
}
