// What follows every move: the decision between playing on, the win, the immediate loss and the
// continue offer; the search for playable table cards; the answer to a refused tap; the miss hint of
// a needless stock draw; and the timed quest's count of picked cards.
#include "board/GameManager.h"
#include "boosters/TipManager.h"
#include "boosters/UI_UnDoButton.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"

void GameManager::OnPickComplete() {
    // A level that has ended takes no second ending (a widget's tap may still arrive after it).
    if (isGameOver) return;
    if (currentTargetCombo >= targetCombo) {
        const bool goldMet = currentTargetCard >= targetCard;
        if (goldMet && currentBlueCard >= blueCardCount) {
            StartSequence(Pass());
            return;
        }
        // The last gold card taken while blue cards are missing loses the level on purpose.
        if (goldMet) {
            StartSequence(Fail());
            return;
        }
    }
    // A bonus card still bringing cards (a red's collections, a candy's three) decides nothing yet:
    // its own end-of-move check follows when it is done.
    if (handCardList.empty() && bossCardList.empty() && bonusCardsRunning == 0) {
        bool isFail = true;
        HaveCardToPick(isFail);
        if (isFail) {
            const int streakStillNeeded = targetCombo - currentTargetCombo;
            if (currentTargetCombo < targetCombo &&
                static_cast<int>(tableCardList.size()) < streakStillNeeded)
                StartSequence(Fail());
            else
                StartSequence(AddMove());
        }
    }
    if (!unDoEventList.empty()) {
        if (UI_UnDoButton* button = UI_UnDoButton::Instance()) button->OpenUnDo();
    }
}

std::vector<Card*> GameManager::HaveCardToPick(bool& isFail) {
    std::vector<Card*> playable;
    const Card* parked = savedCard.Get();
    for (const engine::Ref<Card>& ref : tableCardList) {
        Card* card = ref.Get();
        if (!card || card->isPressed || card->isLock || card->isVine || card->isVineUpDown || card->isChain ||
            card->isKelp)
            continue;
        if (IsMatch(card->cardValue, currentValue) || (parked && IsMatch(card->cardValue, parked->cardValue)))
            playable.push_back(card);
    }
    if (!playable.empty()) isFail = false;
    return playable;
}

void GameManager::CantPickCard(Card* cardTemp) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::CantPickCard);
    if (Avatar* mascot = Avatar::Instance()) mascot->DoNotMatch();
    if (!cardTemp) return;
    engine::Ref<Card> card = cardTemp;
    engine::Tweens::PunchPosition(cardTemp->transform(), {0.1f, 0, 0}, 0.5f, 10, 1).OnComplete([card] {
        if (card) card->transform().SetLocalPosition(card->endPos);
    });
}

void GameManager::MissTip() {
    bool isFail = true;
    const std::vector<Card*> playable = HaveCardToPick(isFail);
    for (Card* card : playable) {
        if (card->cardType == CardType::Joker) continue;
        engine::Tweens::Complete(card->transform(), false);
        engine::Tweens::PunchPosition(card->transform(), {0, 0.2f, 0}, 0.5f, 10, 1);
    }
    if (!playable.empty() && !UI_UnDoButton::HasShowTip()) {
        if (TipManager* tips = TipManager::instance.Get()) tips->ShowUndoTip();
    }
}

void GameManager::ChangeTaskCount(Card* cardTemp, int value) {
    if (!cardTemp) return;
    bool fits = false;
    switch (DataManager::GetTaskType()) {
        case TaskType::CardJ:
            fits = cardTemp->cardValue == 10;
            break;
        case TaskType::CardQ:
            fits = cardTemp->cardValue == 11;
            break;
        case TaskType::CardK:
            fits = cardTemp->cardValue == 12;
            break;
        case TaskType::CardA:
            fits = cardTemp->cardValue == 0;
            break;
        case TaskType::CardSpade:
            fits = cardTemp->cardColor == 0;
            break;
        case TaskType::CardClub:
            fits = cardTemp->cardColor == 1;
            break;
        // Suits 2 and 3 are never dealt (cards have suit 0 or 1), so these quests count no pick.
        case TaskType::CardHeart:
            fits = cardTemp->cardColor == 2;
            break;
        case TaskType::CardDiamond:
            fits = cardTemp->cardColor == 3;
            break;
        default:
            break;
    }
    if (fits) DataManager::ChangetTaskCount(value);
}
