// Taking a table card to the waste outside the match rule: the armed Hammer, which strikes the next
// uncovered table card the player taps, and the collection the fireworks and the bonus cards use. Both
// strip the card's blocker, count it as a pick and free the cards it covered; neither can be undone.
#include <algorithm>
#include <cmath>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "boosters/BoosterType.h"
#include "boosters/ComboBonus.h"
#include "boosters/TipManager.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Physics.h"
#include "engine/core/Loop.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/Avatar.h"
#include "foundation/DataManager.h"
#include "foundation/EffectManager.h"

using engine::Vector3;

namespace {

constexpr float kHammerSwing = 0.5f;
constexpr float kStrikeLightLife = 1;
constexpr float kStrikePulse = 0.15f;
constexpr float kStrikeWait = 0.4f;
constexpr float kBlockerWait = 0.5f;
constexpr float kHammerFlight = 0.5f;
constexpr float kHammerTurn = 0.3f;
constexpr float kRocketFlight = 0.5f;
constexpr float kRocketLife = 0.55f;
constexpr float kBurstLife = 1;
constexpr float kCollectFlight = 0.6f;
constexpr float kTakenScale = 1.1f;
constexpr int kGoldPoints = 2000;
// The stand-in rocket and burst draw over the cards.
constexpr const char* kEffectLayer = "Card";
constexpr int kEffectOrder = 100;

float Depth(size_t n) {
    return -static_cast<float>(n) * DataManager::cardHigh;
}

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetHudInput(bool on) {
    if (GameUIManager* display = GameUIManager::Instance()) display->CanTouchUI(on);
}

// The kinds the Hammer may strike among the uncovered table cards.
bool Strikable(const Card& card) {
    return !card.isPressed && card.cardType != CardType::Hand && card.cardType != CardType::JokerLeft;
}

constexpr float kPunchTime = 0.5f;

// The punch a card gets when its blocker acts on other cards.
void Punch(Card& card) {
    engine::Tweens::PunchScale(card.transform(), {0.1f, 0.1f, 0.1f}, kPunchTime, 10, 1);
}

// When the punch has ended, the locks of a key's colour (or the vines of a moss group) open. Timed on
// its own rather than on the punch, so a draw that completes the taken card's tweens early cannot
// keep them closed.
engine::Sequence OpenAfterPunch(engine::Ref<GameManager> board, int serial, bool vines, int group,
                                bool isAni) {
    co_await engine::seconds(kPunchTime);
    if (!board || board->levelSerial() != serial) co_return;
    for (engine::Ref<Card>& ref : board->tableCardList) {
        Card* card = ref.Get();
        if (!card || card->specialValue != group) continue;
        if (!vines && card->cardType == CardType::Lock)
            card->SetLock(false, isAni, group);
        else if (vines && card->cardType == CardType::Vine)
            card->SetVine(false, isAni, group);
        else if (vines && card->cardType == CardType::VineUpDown)
            card->SetVineUpDown(false, isAni, group, card->upDownValue);
    }
}

// A copy of an effect template at pos, removed after life seconds; null when the scene set none.
engine::GameObject* SpawnEffect(engine::Scene& scene, engine::GameObject* effect, Vector3 pos, float life) {
    if (!effect) return nullptr;
    engine::GameObject* copy = scene.Instantiate(*effect);
    copy->transform().SetPosition(pos);
    copy->SetActive(true);
    scene.Destroy(copy, life);
    return copy;
}

// The turn about the screen axis that points straight up towards `to`, negative to the right.
float RocketAngle(Vector3 from, Vector3 to) {
    const Vector3 d = to - from;
    const float length = d.Magnitude();
    if (length <= 0) return 0;
    const float angle = std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
    return to.x > from.x ? -angle : angle;
}

engine::GameObject* MakeSpriteTemplate(engine::Scene& scene, engine::GameObject* holder, const char* name,
                                       const char* sprite, engine::Vector2 size) {
    engine::GameObject* object = scene.CreateObject(name, holder);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingLayerName(kEffectLayer);
    renderer->SetSortingOrder(kEffectOrder);
    return object;
}

}  // namespace

void GameManager::EnsureBoosterTemplates() {
    if (fireworkPrefab && fireworkBombPrefab) return;
    // Kept apart from the board's own children, inactive, like the card templates.
    engine::GameObject* holder = scene().Find("/BoosterTemplates", true);
    if (!holder) {
        holder = scene().CreateObject("BoosterTemplates");
        holder->SetActive(false);
    }
    if (!fireworkPrefab)
        fireworkPrefab = MakeSpriteTemplate(scene(), holder, "Firework", "effect_firework", {0.8f, 2});
    if (!fireworkBombPrefab)
        fireworkBombPrefab =
            MakeSpriteTemplate(scene(), holder, "FireworkBomb", "effect_firework_bomb", {3, 3});
}

// ---- The armed Hammer ----

void GameManager::UseTool2() {
    SetHudInput(false);
    isUseTool2 = true;
    canTouch = false;
    tool2CardList.clear();
    std::vector<Card*> targets;
    for (engine::Ref<Card>& ref : tableCardList)
        if (Card* card = ref.Get(); card && Strikable(*card)) {
            tool2CardList.push_back(ref);
            targets.push_back(card);
        }
    if (TipManager* tips = TipManager::instance.Get()) tips->ShowTool2Tip(targets);
    // There is no way to put the Hammer back: it stays armed until a card is struck.
}

engine::Sequence GameManager::OnTool2Touch() {
    if (!isUseTool2) co_return;
    engine::Input& input = loop().input();
    if (!input.GetMouseButtonDown(0)) co_return;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) co_return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(scene(), camera->ScreenPointToRay(input.mousePosition()), &hit)) co_return;
    tool2HitInfo = hit;
    Card* card = hit.object ? hit.object->GetComponent<Card>() : nullptr;
    if (!card || card->isUsed) co_return;
    engine::Ref<Card> struck = card;
    const bool onTable = std::find(tableCardList.begin(), tableCardList.end(), struck) != tableCardList.end();
    if (!onTable || !Strikable(*card)) {
        // Covered, on the stock or on the left joker pile: refused, and the Hammer stays armed.
        CantPickCard(card);
        co_return;
    }

    // This tap disarms the Hammer, so one arming strikes exactly one card.
    const int serial = levelSerial_;
    isUseTool2 = false;
    if (TipManager* tips = TipManager::instance.Get()) tips->EixtTool2Tip();
    tool2CardList.clear();
    const Vector3 at = card->transform().position();
    if (EffectManager* effects = EffectManager::instance.Get()) effects->ShowTool2AniEffect(at, kHammerSwing);
    co_await engine::seconds(kHammerSwing);
    if (serial != levelSerial_ || !struck) co_return;

    if (EffectManager* effects = EffectManager::instance.Get())
        SpawnEffect(scene(), effects->tool2LightEffect.Get(), struck->transform().position(),
                    kStrikeLightLife);
    engine::Tweens::Scale(struck->transform(), kTakenScale, kStrikePulse).SetLoops(2, engine::LoopType::Yoyo);
    Play(SoundName::Tool2Bomb);
    co_await engine::seconds(kStrikeWait);
    if (serial != levelSerial_ || !struck) co_return;

    usedCardList.push_back(struck);
    std::erase(tableCardList, struck);
    if (RemoveTakenBlocker(*struck, true)) {
        co_await engine::seconds(kBlockerWait);
        if (serial != levelSerial_ || !struck) co_return;
    }

    // Flight: lifted over the waste pile, then dropped onto it.
    engine::Transform& t = struck->transform();
    t.SetParent(nullptr, true);
    const Vector3 from = t.position();
    const size_t waste = usedCardList.size();
    const Vector3 rest{usedPos.x, usedPos.y, Depth(waste)};
    engine::Tweens::Scale(t, kTakenScale, kHammerTurn);
    engine::Tweens::Rotate(t, {0, 0, 0}, kHammerTurn, engine::RotateMode::Fast);
    engine::Ref<GameManager> self = this;
    engine::Tweens::Path(t, {from, {rest.x, rest.y, rest.z - 1}, rest}, kHammerFlight,
                         engine::PathType::Linear)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self, struck] {
            if (!struck) return;
            struck->ShowShadow(false);
            if (struck->isGold && self) self->ShowGoldCollect(*struck);
        });
    CountTakenCard(*struck, from);

    OnPickComplete();
    canTouch = true;
    SetHudInput(true);
}

// ---- Collection ----

engine::Sequence GameManager::CollectCard(Card* cardTemp, bool fireworkAni) {
    engine::Ref<Card> card = cardTemp;
    if (!card) co_return;
    const int serial = levelSerial_;
    if (fireworkAni) {
        EnsureBoosterTemplates();
        Play(SoundName::Fireworks);
        const Vector3 target = card->transform().position();
        if (engine::GameObject* rocketTemplate = fireworkPrefab.Get()) {
            const Vector3 start = ToolSlotPosition(static_cast<int>(BoosterType::Fireworks));
            engine::GameObject* rocket = SpawnEffect(scene(), rocketTemplate, start, kRocketLife);
            rocket->transform().SetEulerAngles({0, 0, RocketAngle(start, target)});
            engine::Tweens::Move(rocket->transform(), target, kRocketFlight).SetEase(engine::Ease::Linear);
        }
        co_await engine::seconds(kRocketFlight);
        if (serial != levelSerial_ || !card) co_return;
        Play(SoundName::FireworksBomb);
        SpawnEffect(scene(), fireworkBombPrefab.Get(), card->transform().position(), kBurstLife);
        co_await engine::seconds(0.1);
        if (serial != levelSerial_ || !card) co_return;
    }
    // A card that has left the table meanwhile is not taken twice.
    if (card->isUsed) co_return;

    engine::Transform& t = card->transform();
    engine::Tweens::Complete(t, false);
    usedCardList.push_back(card);
    std::erase(tableCardList, card);
    RemoveTakenBlocker(*card, false);

    t.SetParent(nullptr, true);
    const Vector3 from = t.position();
    const Vector3 rest{usedPos.x, usedPos.y, Depth(usedCardList.size())};
    engine::Tweens::Scale(t, kTakenScale, kCollectFlight);
    engine::Ref<GameManager> self = this;
    engine::Tweens::Jump(t, rest, from.y + jumpParam - rest.y, 1, kCollectFlight)
        .OnStart([card] {
            if (card) card->ShowShadow(true);
        })
        .OnComplete([self, card] {
            if (!card) return;
            card->ShowShadow(false);
            if (card->isGold && self) self->ShowGoldCollect(*card);
        });
    const Vector3 e = t.localEulerAngles();
    float spin = 0;
    if (from.x < usedPos.x)
        spin = -e.z - (e.z <= 180 ? 360.0f : 0.0f);
    else
        spin = -e.z + (e.z > 180 ? 720.0f : 360.0f);
    engine::Tweens::LocalRotate(t, {-e.x, -e.y, spin}, kCollectFlight, engine::RotateMode::FastBeyond360);

    CountTakenCard(*card, from);
}

// ---- Shared steps ----

bool GameManager::RemoveTakenBlocker(Card& card, bool isAni) {
    const int group = card.specialValue;
    switch (card.cardType) {
        case CardType::Bandage:
            card.SetBandage(false, isAni);
            return true;
        case CardType::Key: {
            card.SetKey(false, isAni, group);
            for (engine::Ref<Card>& ref : tableCardList)
                if (Card* other = ref.Get();
                    other && other->cardType == CardType::Key && other->specialValue == group)
                    other->SetKey(false, isAni, group);
            // The locks of the colour open once the key card's punch has ended.
            Punch(card);
            StartSequence(OpenAfterPunch(this, levelSerial_, false, group, isAni));
            return true;
        }
        case CardType::Lock:
            card.SetLock(false, isAni, group);
            return true;
        case CardType::Moss:
        case CardType::MossUpDown: {
            if (card.cardType == CardType::Moss)
                card.SetMoss(false, isAni, group);
            else
                card.SetMossUpDown(false, isAni, group, card.upDownValue);
            // The vines of the group open only with its last moss, as in ordinary play.
            const bool otherMoss = std::any_of(
                tableCardList.begin(), tableCardList.end(), [group](const engine::Ref<Card>& ref) {
                    const Card* other = ref.Get();
                    return other &&
                           (other->cardType == CardType::Moss || other->cardType == CardType::MossUpDown) &&
                           other->specialValue == group;
                });
            if (otherMoss) return true;
            Punch(card);
            StartSequence(OpenAfterPunch(this, levelSerial_, true, group, isAni));
            return true;
        }
        case CardType::Vine:
            card.SetVine(false, isAni, group);
            return true;
        case CardType::UpDown:
            card.SetUpDown(false, isAni, card.upDownValue);
            return true;
        case CardType::Chain:
            card.SetChain(0);
            return true;
        case CardType::Kelp:
            card.SetKelp(0);
            return true;
        case CardType::VineUpDown:
            card.SetVineUpDown(false, isAni, group, card.upDownValue);
            return true;
        default:
            // Normal, Joker, Leaf and the bonus kinds carry no blocker (a leaf brings no reward here).
            return false;
    }
}

void GameManager::CountTakenCard(Card& card, Vector3 from) {
    if (ComboBonus* bar = ComboBonus::Instance()) bar->AddCombo(card.cardColor == 0, from);
    SetCombo(currentCombo + 1, true);
    SetComboTarget(currentCombo);
    card.isUsed = true;
    card.SetOtherPressed(true);
    currentValue = card.cardValue;
    SetChain();
    SetKelp(-1);

    // Unlike a pick, the points do not grow with the gold or blue cards collected, and show no popup.
    currentScore += card.isGold ? kGoldPoints : currentCombo * 50 + 50;
    GameUIManager* display = GameUIManager::Instance();
    if (display) {
        display->ChangeScore(currentScore);
        display->ChangeCardBonus(1, from);
    }
    if (card.isGold) {
        ++currentTargetCard;
        if (display) display->ShowTargetCount();
        if (Avatar* mascot = Avatar::Instance()) mascot->DoSmile2(false);
    }
    if (card.isBlue) {
        ++currentBlueCard;
        if (display) display->ShowTargetCount();
    }
    ChangeTaskCount(&card, 1);
}
