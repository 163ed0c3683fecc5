/*
 * Turns level codes into one card's flags and pictures, keeps its covered state in step with the
 * shared grid in GameManager, and clears it all again for reuse. SetCard comes first and picks
 * suit, kind, gold and blue; SetValue then reads those to place a designed rank over the random
 * one. When a card is taken or put back, SetOtherPressed writes the grid and calls SetSelfPressed
 * on the cards beneath, which may turn face up and end in LayOutLayers. The blocker and counter
 * setters share the two effect layers and the two fade handles, so a new change stops the old
 * fades first. Delayed work holds a Ref to the card and tests it after the wait.
 */
#include "board/Card.h"

#include <algorithm>

#include "board/CardValueCode.h"
#include "board/GameManager.h"
#include "board/MapCellCode.h"
#include "engine/camera/BoxCollider.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/CloneContext.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "foundation/AudioManager.h"

using engine::Vector3;

namespace {

constexpr float K = Card::kLayerScale;
constexpr float kOverlayFade = 0.25f;
constexpr Vector3 kCardPunch{0.1f, 0.1f, 0.1f};
constexpr Vector3 kCounterPunch{0.05f, 0.05f, 0.05f};
// Two suits of thirteen ranks fill indices 0 to 25, so the joker is the first picture after them.
constexpr int kJokerFace = 26;
constexpr int kBlueFace = 2;
constexpr int kBlueBack = 1;
constexpr int kGoldBack = 0;
constexpr int kGoldFace = 1;
// Keys: two at opposite corners of the face side, two at the same corners of the back side.
constexpr Vector3 kKeyPositions[4] = {
    {0.9f, 1.6f, -0.025f}, {-0.9f, -1.6f, -0.025f}, {-0.9f, -1.6f, 0.025f}, {0.9f, 1.6f, 0.025f}};
constexpr float kKeyScale = 2.5f;

// Does nothing when no audio manager exists, so cards also work without sound.
void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

// An entry of a sprite table; an index outside it gives no picture (logged, as the table is the
// template's and a gap in it is a fault of the template, not of play).
std::string Pick(const std::vector<std::string>& table, int index, const char* tableName) {
    // The sign is tested before the cast; a negative index turned into size_t would become a huge
    // number.
    if (index >= 0 && static_cast<size_t>(index) < table.size()) return table[static_cast<size_t>(index)];
    engine::Log::Warning("Card", std::string("no picture ") + std::to_string(index) + " in " + tableName);
    return {};
}

void SetRgb(engine::SpriteRenderer& layer, float value) {
    // The alpha stays: an overlay faded out must not come back with the tint.
    layer.SetColor({value, value, value, layer.color().a});
}

// Gives null for a missing object as well as for an index past the last child. Negative indices
// are not tested; the callers count up from 0.
engine::Transform* Child(engine::GameObject* object, int index) {
    if (!object || index >= object->transform().childCount()) return nullptr;
    return object->transform().GetChild(index);
}

}  // namespace

// ---- Creation ----

void Card::Awake() {
    CollectLayers();
}

void Card::OnCloned(engine::CloneContext& context) {
    // The list holds addresses of the members, so each mapped reference is written back in place.
    // The prefab references are not passed through the context.
    for (auto* layer : {&bottomEffect, &bottomKnife, &bottom, &mid, &top, &topKnife, &topEffect, &showEffect})
        *layer = context.Map(*layer);
    shadow = context.Map(shadow);
    specialCardGo = context.Map(specialCardGo);
    for (auto& key : keyGo) key = context.Map(key);
}

void Card::ReadSkin() {
    cardSkin = engine::Preferences::Store().GetInt("CardSkin", 0);
}

void Card::CollectLayers() {
    // This order must match kLayerNames, because both are walked with the same index below.
    engine::Ref<engine::SpriteRenderer>* slots[8] = {&bottomEffect, &bottomKnife, &bottom,    &mid,
                                                     &top,          &topKnife,    &topEffect, &showEffect};
    bool complete = true;
    // A reference counts only if its object is a direct child of this very card, so one that still
    // points into another card fails. A single failure makes all eight be looked up again by name;
    // a child that is not found leaves null, which is why the users of the layers test them.
    for (auto* slot : slots)
        complete = complete && slot->Get() && slot->Get()->gameObject()->transform().parent() == &transform();
    if (complete) return;
    for (int i = 0; i < 8; ++i) {
        engine::Transform* child = transform().Find(kLayerNames[i]);
        *slots[i] = child ? child->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    }
}

std::vector<engine::SpriteRenderer*> Card::Layers() const {
    return {bottomEffect.Get(), bottomKnife.Get(), bottom.Get(),    mid.Get(),
            top.Get(),          topKnife.Get(),    topEffect.Get(), showEffect.Get()};
}

engine::BoxCollider* Card::collider() const {
    return GetComponent<engine::BoxCollider>();
}

void Card::Update() {
    if (!isShowShadow) return;
    engine::GameObject* s = shadow.Get();
    if (!s) return;
    engine::Transform& t = s->transform();
    // A shown shadow has no parent, so it takes the card's world scale rather than the local one.
    // The offset is added in world space, so the shadow falls to the same side however the card is
    // turned.
    t.SetLocalScale(transform().lossyScale());
    t.SetRotation(transform().rotation());
    t.SetPosition(transform().position() + kShadowOffset);
}

void Card::OnDestroy() {
    // A shadow that is shown hangs loose in the scene; it goes with its card.
    engine::GameObject* s = shadow.Get();
    if (s && s->transform().parent() != &transform()) scene().Destroy(s);
}

// ---- Set-up from codes ----

void Card::SetCard(int index) {
    // Everything below writes through the layer references, so they are checked again here; when
    // all are in place this returns at once.
    CollectLayers();
    if (bottom) bottom->SetColor(engine::Color::White());
    ShowShadow(false);

    // A random rank and suit, which stay unless the joker case below or a later SetValue replaces
    // the rank.
    cardValue = engine::Random::Default().Range(0, 13);
    cardColor = engine::Random::Default().Range(0, 2);

    const int skin = cardSkin;
    // The table is laid out by suit, then rank: suit 1 with rank 4 gives 1 * 13 + 4 = 17.
    ShowValueSprite(cardColor * 13 + cardValue);
    // The face table runs one ahead of the back table: skin 0 takes face 1 and back 0.
    SetFace(Pick(midSprite, skin + 1, "midSprite"));
    SetBack(Pick(bottomSprie, skin, "bottomSprie"));

    // Set before the early return, so a code without a set-up still decides which side the card
    // shows.
    isBack = MapCellCode::IsBack(index);

    const std::optional<MapCellSetup> setup = MapCellCode::Setup(index);
    if (!setup) return;  // the empty cell and unknown codes keep the kind the card had
    cardType = setup->cardType;
    // Comes after the ordinary pictures, because the gold ones replace them on the same two
    // layers.
    if (setup->isGold) SetGold();
    switch (cardType) {
        case CardType::Joker:
            cardValue = CardValueCode::JokerValue;
            ShowValueSprite(kJokerFace);
            break;
        case CardType::Bandage:
            // As in the cases below, the second argument is false: during set-up a blocker appears
            // at once, with no fade.
            SetBandage(true, false);
            break;
        case CardType::Key:
            SetKey(true, false, setup->specialValue);
            break;
        case CardType::Lock:
            SetLock(true, false, setup->specialValue);
            break;
        case CardType::Moss:
            SetMoss(true, false, setup->specialValue);
            break;
        case CardType::Vine:
            SetVine(true, false, setup->specialValue);
            break;
        case CardType::UpDown:
            SetUpDown(true, false, setup->upDownValue);
            break;
        case CardType::Chain:
            SetChain(setup->specialValue);
            break;
        case CardType::Kelp:
            // Kelp starts from the shared limit in GameManager, not from the special value of the
            // cell code.
            SetKelp(GameManager::kelpMax);
            break;
        case CardType::Leaf:
            SetLeaf(true, false, setup->specialValue);
            break;
        case CardType::MossUpDown:
            SetMossUpDown(true, false, setup->specialValue, setup->upDownValue);
            break;
        case CardType::VineUpDown:
            SetVineUpDown(true, false, setup->specialValue, setup->upDownValue);
            break;
        default:
            break;
    }
    // Comes last so that the blue face and back win over the ordinary or gold ones set above.
    if (setup->isBlue) {
        isBlue = true;
        SetBack(Pick(bottomSprie, kBlueBack, "bottomSprie"));
        SetFace(Pick(midSprite, kBlueFace, "midSprite"));
    }
}

void Card::SetValue(int index) {
    // A joker made by SetCard drops back to a normal card first, so that it is a joker afterwards
    // only if this code says so.
    if (cardType == CardType::Joker) cardType = CardType::Normal;
    switch (index) {
        case CardValueCode::RedBonus:
            SetRed();
            cardType = CardType::RedBonus;
            break;
        case CardValueCode::BlueBonus:
            SetBlue();
            cardType = CardType::BlueBonus;
            break;
        case CardValueCode::CandyBonus:
            SetCandy();
            cardType = CardType::CandyBonus;
            break;
        case CardValueCode::Joker:
            cardType = CardType::Joker;
            break;
        default:
            break;
    }
    // Runs for every code, bonus codes included; for a joker the result is overwritten just below.
    cardValue = CardValueCode::Rank(index, GameManager::cardValueAdd);
    if (cardType == CardType::Joker) {
        cardValue = CardValueCode::JokerValue;
        ShowValueSprite(kJokerFace);
        return;
    }
    ShowValueSprite(cardColor * 13 + cardValue);
    const int skin = cardSkin;
    // A gold card keeps its gold face. The blue face is set after the ordinary one so that it
    // wins, and the back is not touched here.
    if (!isGold) SetFace(Pick(midSprite, skin + 1, "midSprite"));
    if (isBlue) SetFace(Pick(midSprite, kBlueFace, "midSprite"));
}

void Card::ShowValueSprite(int index) {
    if (top) top->SetSprite(Pick(valueSpriteA, index, "valueSpriteA"));
}

void Card::SetFace(const std::string& sprite) {
    if (mid) mid->SetSprite(sprite);
}

void Card::SetBack(const std::string& sprite) {
    if (bottom) bottom->SetSprite(sprite);
}

void Card::SetGold() {
    isGold = true;
    SetFace(Pick(goldSprite, kGoldFace, "goldSprite"));
    SetBack(Pick(goldSprite, kGoldBack, "goldSprite"));
    // The knife layers are emptied, so a gold card shows nothing on them.
    if (bottomKnife) bottomKnife->SetSprite({});
    if (topKnife) topKnife->SetSprite({});
}

// ---- Covering ----

void Card::SetSelfPressed(int overturnIndex) {
    // Assumes the card is free, then looks for one occupied cell above it. All higher layers
    // count, not just the next: a card at layer 0, row 2, column 3 is covered by an entry at layer
    // 2, row 3, column 2. The break leaves the column loop, and the isPressed tests end the two
    // outer ones.
    isPressed = false;
    const LayeredGrid<int>& grid = GameManager::map;
    for (int i = x + 1; i < grid.Layers() && !isPressed; ++i)
        for (int r = y - 1; r <= y + 1 && !isPressed; ++r)
            for (int c = z - 1; c <= z + 1; ++c)
                if (grid.Contains(i, r, c) && grid.At(i, r, c) > 0) {
                    isPressed = true;
                    break;
                }

    if (!isPressed && isBack) {
        // Tweens still running on the card are brought to their end first, so the relative growth
        // and the turn do not start from a half-way pose.
        engine::Tweens::Complete(transform(), false);
        // With overturnIndex 3 the card grows from 0.3 s to 0.45 s and shrinks back by 0.6 s; the
        // turn starts at the peak, 0.45 s, and ends at 0.65 s.
        const float delay = static_cast<float>(overturnIndex) * 0.1f;
        engine::Tweens::ScaleBy(transform(), {0.175f, 0.175f, 0.175f}, 0.15f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetDelay(delay);
        // The callback runs later, when the card may be gone, so it holds a Ref and tests it
        // instead of using this.
        engine::Ref<Card> self = this;
        engine::Tweens::LocalRotate(transform(), {0, -180, 0}, 0.2f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay + 0.15f)
            .OnComplete([self] {
                if (!self) return;
                if (GameManager* board = GameManager::instance.Get()) {
                    Vector3 at = self->transform().position();
                    board->ShowDust({at.x, at.y, 0});
                }
                // The flag has to change before SetShadow, because LayOutLayers reads it to choose
                // the mirrored or the plain layout.
                self->isBack = false;
                self->SetShadow(0);
            });
    }
    // The tint changes at once, without waiting for the turn to end.
    Tint(isPressed);
}

void Card::Tint(bool covered) {
    const float value = covered ? kPressedTint : 1.0f;
    // Inactive layers are skipped here, but the value and face layers are tinted below even when
    // inactive.
    for (engine::SpriteRenderer* layer : Layers())
        if (layer && layer->gameObject()->activeSelf()) SetRgb(*layer, value);
    if (top) SetRgb(*top, value);
    if (mid) SetRgb(*mid, value);
}

void Card::SetOtherPressed(bool isPick) {
    LayeredGrid<int>& grid = GameManager::map;
    // The cell is written before the loop, because the cards below read this same grid; otherwise
    // a card just taken would still cover them. Putting a card back writes a plain 1, which is
    // enough since the covering test only asks for a value above 0.
    if (grid.Contains(x, y, z)) grid.At(x, y, z) = isPick ? 0 : 1;
    const LayeredGrid<engine::Ref<Card>>& cards = GameManager::tableCardIsPressedList;
    // Counts the cards re-tested, from the nearest layer down, whether or not they turn. It spaces
    // out the turns: the third card found gets index 2 and waits 0.2 s.
    int n = 0;
    for (int i = x - 1; i >= 0; --i)
        for (int r = y - 1; r <= y + 1; ++r)
            for (int c = z - 1; c <= z + 1; ++c) {
                if (!grid.Contains(i, r, c) || grid.At(i, r, c) <= 0) continue;
                // The grid of codes and the grid of cards are separate, so the bounds are tested
                // in each.
                if (!cards.Contains(i, r, c)) continue;
                Card* below = cards.At(i, r, c).Get();
                if (!below) continue;
                below->SetSelfPressed(n);
                ++n;
            }
}

// ---- Shadow and layout ----

void Card::SetShadow(float delayTime) {
    if (GameManager* board = GameManager::instance.Get())
        board->StartSequence(SetShadowRoutine(this, delayTime));
    else
        StartSequence(SetShadowRoutine(this, delayTime));
}

// Static, with the card passed as a Ref, so that the waiting routine never relies on a this
// pointer that may have died during the delay.
engine::Sequence Card::SetShadowRoutine(engine::Ref<Card> card, float delayTime) {
    co_await engine::seconds(delayTime);
    if (card) card->LayOutLayers();
}

void Card::LayOutLayers() {
    // A card showing its back gets a negative x scale, which mirrors its back and face layers; the
    // effect layers are never mirrored. The z values fix the depth: lower effect 0.02, back 0.01,
    // face 0, upper effect -0.02.
    const float side = isBack ? -K : K;
    if (bottomEffect) {
        bottomEffect->transform().SetLocalScale({K, K, 1});
        bottomEffect->transform().SetLocalPosition({0, 0, 0.02f});
    }
    if (bottom) {
        bottom->transform().SetLocalScale({side, K, 1});
        bottom->transform().SetLocalPosition({0, 0, 0.01f});
    }
    if (mid) {
        mid->transform().SetLocalScale({side, K, 1});
        mid->transform().SetLocalPosition({0, 0, 0});
    }
    if (topEffect) {
        topEffect->transform().SetLocalScale({K, K, 1});
        topEffect->transform().SetLocalPosition({0, 0, -0.02f});
    }
}

void Card::ShowShadow(bool show) {
    // Keeps the order changes in pairs: showing adds 2 and hiding takes 2 away, so a repeated call
    // with the same state would let the sorting orders drift.
    if (isShowShadow == show) return;
    isShowShadow = show;
    engine::GameObject* s = shadow.Get();
    if (show) {
        SetOrder(2);
        if (s) {
            s->SetActive(true);
            s->transform().SetParent(nullptr, true);
        }
        // Places the loose shadow now, so it is not left in its old spot until the next frame's
        // update.
        Update();
    } else {
        SetOrder(-2);
        if (s) {
            s->SetActive(false);
            // The parent comes first, because the position, rotation and scale set next are
            // relative to it.
            s->transform().SetParent(&transform(), false);
            s->transform().SetLocalPosition(kShadowOffset);
            s->transform().SetLocalRotation({});
            s->transform().SetLocalScale(Vector3::One());
        }
    }
}

// ---- Blocker overlays ----

void Card::KillOverlayFades() {
    bottomFade.Kill();
    topFade.Kill();
}

// Overwrites both handles without stopping the tweens they held, so callers run KillOverlayFades
// first.
void Card::FadeOverlay(float alpha) {
    if (bottomEffect)
        bottomFade = engine::Tweens::Fade(*bottomEffect, alpha, kOverlayFade).SetEase(engine::Ease::Linear);
    if (topEffect)
        topFade = engine::Tweens::Fade(*topEffect, alpha, kOverlayFade).SetEase(engine::Ease::Linear);
}

void Card::ShowOverlay(const std::vector<std::string>& table, int index, bool isAni) {
    // A fade-out still running would empty the overlay shown now when it ends.
    KillOverlayFades();
    const std::string picture = Pick(table, index, "an overlay table");
    // Both effect layers get the same picture, one behind the card's face and one in front of it.
    if (bottomEffect) bottomEffect->SetSprite(picture);
    if (topEffect) topEffect->SetSprite(picture);
    // Without animation the alpha stays as it is. A fade-out leaves it at 0, and OnRecycle brings
    // it back to full.
    if (isAni) FadeOverlay(1);
}

void Card::EmptyOverlay() {
    if (bottomEffect) bottomEffect->SetSprite({});
    if (topEffect) topEffect->SetSprite({});
}

void Card::FadeOutOverlay() {
    KillOverlayFades();
    engine::Tweens::PunchScale(transform(), kCardPunch, 0.5f, 10, 1);
    FadeOverlay(0);
    // With no lower effect layer there is no fade whose end could clear the pictures, so they are
    // cleared at once.
    if (!bottomEffect) {
        EmptyOverlay();
        return;
    }
    engine::Ref<Card> self = this;
    // Both fades have the same length, so the end of the lower one serves for both layers. The
    // pictures must stay until then, or there would be nothing left to fade.
    bottomFade.OnComplete([self] {
        if (self) self->EmptyOverlay();
    });
}

void Card::HideOverlay(bool isAni, std::optional<SoundName> removalSound) {
    // The sound does not depend on isAni: an overlay removed without animation is still heard,
    // unless the caller passes no sound.
    if (removalSound) Play(*removalSound);
    if (isAni)
        FadeOutOverlay();
    else
        EmptyOverlay();
}

void Card::SetBandage(bool show, bool isAni) {
    // The flag changes at once, while an animated picture needs another 0.25 s to fade; the other
    // blocker setters work the same way.
    isbandage = show;
    if (show)
        ShowOverlay(bandageSprite, 0, isAni);
    else
        HideOverlay(isAni, SoundName::BreakBandage);
}

// Destroys the key objects but leaves the list as it is; SetKey clears it right after the call.
void Card::DestroyKeys() {
    for (auto& key : keyGo)
        if (engine::GameObject* k = key.Get()) scene().Destroy(k);
}

void Card::SetKey(bool show, bool isAni, int keyIndex) {
    specialValue = keyIndex;
    isKey = show;
    if (!show) {
        HideOverlay(isAni, SoundName::PickKey);
        DestroyKeys();
        keyGo.clear();
        return;
    }
    ShowOverlay(keySprite, keyIndex, isAni);
    // Keys from an earlier call go first, so that setting a key twice does not leave eight of them
    // on the card.
    DestroyKeys();
    keyGo.clear();
    engine::GameObject* prefab = keyPrefab.Get();
    // Without a key prefab the card still shows the key overlay, only without the four swinging
    // keys.
    if (!prefab) return;
    const std::string picture = Pick(keySprite, keyIndex, "keySprite");
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* key = scene().Instantiate(*prefab, gameObject());
        key->SetActive(true);
        engine::Transform& t = key->transform();
        t.SetLocalScale({kKeyScale, kKeyScale, kKeyScale});
        t.SetLocalPosition(kKeyPositions[i]);
        // Keys 1 and 2 sit at the lower left corner and are turned upside down to face the
        // opposite pair.
        const bool turned = i == 1 || i == 2;
        t.SetLocalEulerAngles({0, 0, turned ? 180.0f : 0.0f});
        if (auto* sprite = key->GetComponent<engine::SpriteRenderer>()) sprite->SetSprite(picture);
        engine::TweenSequence swing = engine::Tweens::NewSequence();
        // Both swings last 2 s and end at the angle they began with, so restarting the loop shows
        // no jump. The turned keys go from 180 to 170, 190 and back to 180; the middle step covers
        // 20 degrees and so gets twice the time.
        if (turned) {
            swing.Append(engine::Tweens::LocalRotate(t, {0, 0, 170}, 0.5f))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 190}, 1.0f))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 180}, 0.5f));
        } else {
            swing.Append(engine::Tweens::LocalRotate(t, {0, 0, -10}, 0.5f))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.5f))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 10}, 0.5f))
                .Append(engine::Tweens::LocalRotate(t, {0, 0, 0}, 0.5f));
        }
        swing.SetLoops(-1, engine::LoopType::Restart);
        // The loop has no end of its own, so it is tied to the key object it moves.
        swing.SetTarget(key);
        keyGo.emplace_back(key);
    }
}

void Card::SetLock(bool show, bool isAni, int lockIndex) {
    isLock = show;
    specialValue = lockIndex;
    if (show)
        ShowOverlay(lockSprite, lockIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakLock);
}

void Card::SetMoss(bool show, bool isAni, int mossIndex) {
    specialValue = mossIndex;
    isMoss = show;
    if (show)
        ShowOverlay(mossSprite, mossIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakMoss);
}

void Card::SetVine(bool show, bool isAni, int vineIndex) {
    specialValue = vineIndex;
    isVine = show;
    if (show)
        ShowOverlay(vineSprite, vineIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakVine);
}

// The only blocker setter with no flag of its own: it records just the direction, and its removal
// is silent.
void Card::SetUpDown(bool show, bool isAni, int upDownIndex) {
    upDownValue = upDownIndex;
    if (show)
        ShowOverlay(upDownSprite, upDownIndex, isAni);
    else
        HideOverlay(isAni, std::nullopt);
}

void Card::SetLeaf(bool show, bool isAni, int leafIndex) {
    specialValue = leafIndex;
    isLeaf = show;
    if (show)
        ShowOverlay(leafSprite, leafIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakMoss);
}

// The table holds two pictures per group, one for each direction: group 2 with direction 1 gives 2
// * 2 + 1 = 5. SetVineUpDown picks its picture the same way.
void Card::SetMossUpDown(bool show, bool isAni, int mossIndex, int upDownIndex) {
    specialValue = mossIndex;
    upDownValue = upDownIndex;
    isMossUpDown = show;
    if (show)
        ShowOverlay(mossUpDownSprite, mossIndex * 2 + upDownIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakMoss);
}

void Card::SetVineUpDown(bool show, bool isAni, int vineIndex, int upDownIndex) {
    specialValue = vineIndex;
    upDownValue = upDownIndex;
    isVineUpDown = show;
    if (show)
        ShowOverlay(vineUpDownSprite, vineIndex * 2 + upDownIndex, isAni);
    else
        HideOverlay(isAni, SoundName::BreakMoss);
}

// ---- Counters ----

namespace {

// One picture per counter value from 1; a counter beyond the table shows its last picture.
std::string CounterPicture(const std::vector<std::string>& table, int counter) {
    // The counter must be at least 1, as 0 would index before the start; SetCounter calls this
    // only from 1 up. With four pictures, a counter of 6 gives min(6, 4) - 1 = 3, the last one.
    if (table.empty()) return {};
    return table[static_cast<size_t>(std::min<int>(counter, static_cast<int>(table.size())) - 1)];
}

}  // namespace

void Card::SetChain(int ChainIndex) {
    SetCounter(chainSprite, ChainIndex, isChain);
}

void Card::SetKelp(int kelpIndex) {
    SetCounter(kelpSprite, kelpIndex, isKelp);
}

void Card::SetCounter(const std::vector<std::string>& table, int counter, bool& flag) {
    // The old value is read before it is overwritten, since the comparison with it decides whether
    // the change is animated. Going from 3 to 2 swaps the picture and punches the layers, 2 to 0
    // fades the overlay out, and 0 to 0 just empties it.
    const int old = specialValue;
    specialValue = counter;
    flag = counter > 0;
    if (counter >= 1) {
        const std::string picture = CounterPicture(table, counter);
        if (bottomEffect) bottomEffect->SetSprite(picture);
        if (topEffect) topEffect->SetSprite(picture);
        if (counter == old) return;
        // Besides avoiding two fades on one layer, this stops a running fade-out from emptying the
        // picture just set.
        KillOverlayFades();
        FadeOverlay(1);
        for (auto* layer : {bottomEffect.Get(), topEffect.Get()}) {
            if (!layer) continue;
            engine::Ref<engine::GameObject> owner = layer->gameObject();
            engine::Tweens::PunchScale(layer->transform(), kCounterPunch, 0.5f, 10, 1).OnComplete([owner] {
                // Ends on the base scale, so punches that overlap do not leave the layer off size.
                if (owner) owner->transform().SetLocalScale({K, K, K});
            });
        }
        return;
    }
    if (counter == old) {
        EmptyOverlay();
        return;
    }
    FadeOutOverlay();
}

// ---- Bonus overlays ----

void Card::MakeBonusOverlay(const engine::Ref<engine::GameObject>& prefab) {
    engine::GameObject* original = prefab.Get();
    // Returns before the old overlay is destroyed, so a missing prefab leaves the present one in
    // place.
    if (!original) return;
    // One overlay per card: a second bonus value replaces the first rather than stacking on it.
    if (engine::GameObject* old = specialCardGo.Get()) scene().Destroy(old);
    engine::GameObject* overlay = scene().Instantiate(*original, gameObject());
    overlay->SetActive(true);
    overlay->transform().SetLocalPosition({0, 0, -0.02f});
    overlay->transform().SetLocalRotation({});
    specialCardGo = overlay;
}

void Card::SetRed() {
    MakeBonusOverlay(redCardPrefab);
}
void Card::SetBlue() {
    MakeBonusOverlay(buleCardPrefab);
}
void Card::SetCandy() {
    MakeBonusOverlay(candyCardPrefab);
}

engine::Sequence Card::ShowRedAni() {
    // The card may be destroyed during any of the waits, so the Ref is tested after each one
    // before a member is touched.
    engine::Ref<Card> self = this;
    co_await engine::seconds(0.2);
    if (!self) co_return;
    engine::Transform* marks[2] = {Child(specialCardGo.Get(), 0), Child(specialCardGo.Get(), 1)};
    // An overlay with fewer than two children, or none at all, ends the entrance without changing
    // anything.
    if (!marks[0] || !marks[1]) co_return;
    // The marks grow while rising from 2 units below and spin in opposite directions. 180 and -180
    // are the same pose, so the full turn between them needs FastBeyond360.
    for (int i = 0; i < 2; ++i) {
        engine::Transform& m = *marks[i];
        m.SetLocalScale(Vector3::Zero());
        m.SetLocalPosition({0, -2, -0.01f});
        m.SetLocalEulerAngles({0, 0, i == 0 ? 180.0f : -180.0f});
        m.gameObject()->SetActive(true);
        engine::Tweens::Scale(m, 1, 0.5f);
        engine::Tweens::LocalMove(m, {0, 0, -0.01f}, 0.5f);
        engine::Tweens::LocalRotate(m, {0, 0, i == 0 ? -180.0f : 180.0f}, 0.5f,
                                    engine::RotateMode::FastBeyond360);
    }
    // The plain pointers could dangle after the next wait, so the marks are kept as Refs and
    // looked up again.
    engine::Ref<engine::GameObject> first = marks[0]->gameObject();
    engine::Ref<engine::GameObject> second = marks[1]->gameObject();
    co_await engine::seconds(0.5);
    if (!self) co_return;
    engine::GameObject* both[2] = {first.Get(), second.Get()};
    for (int i = 0; i < 2; ++i) {
        if (!both[i]) continue;
        engine::Transform& m = both[i]->transform();
        // Each mark swells to 1.1 and back in 0.3 s, while its 10 degree tilt out and back takes
        // 0.6 s.
        engine::Tweens::Scale(m, 1.1f, 0.15f).SetLoops(2, engine::LoopType::Yoyo);
        engine::Tweens::LocalRotate(m, {0, 0, i == 0 ? 10.0f : -10.0f}, 0.3f,
                                    engine::RotateMode::FastBeyond360)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
}

engine::Sequence Card::ShowCandyAni() {
    engine::Ref<Card> self = this;
    co_await engine::seconds(0.2);
    if (!self) co_return;
    std::vector<engine::Ref<engine::GameObject>> marks;
    // All four marks are gathered before one is changed, so an overlay that lacks a mark is left
    // untouched.
    for (int i = 0; i < 4; ++i) {
        engine::Transform* m = Child(specialCardGo.Get(), i);
        if (!m) co_return;
        marks.emplace_back(m->gameObject());
    }
    for (int i = 0; i < 4; ++i) {
        engine::Transform& m = marks[static_cast<size_t>(i)]->transform();
        m.SetLocalScale(Vector3::Zero());
        if (i > 0) m.SetLocalEulerAngles({0, 0, 90});
        m.gameObject()->SetActive(true);
    }
    // The first mark grows at 0.2 s. The other three follow at 0.45 s with a half turn from 90 to
    // -90 degrees, and from 0.95 s they pulse without end.
    engine::Tweens::Scale(marks[0]->transform(), 1, 0.5f).SetEase(engine::Ease::OutBack);
    co_await engine::seconds(0.25);
    if (!self) co_return;
    for (size_t i = 1; i < 4; ++i) {
        if (!marks[i]) continue;
        engine::Tweens::Scale(marks[i]->transform(), 1, 0.5f);
        engine::Tweens::LocalRotate(marks[i]->transform(), {0, 0, -90}, 0.5f,
                                    engine::RotateMode::FastBeyond360);
    }
    co_await engine::seconds(0.5);
    if (!self) co_return;
    for (size_t i = 1; i < 4; ++i) {
        if (!marks[i]) continue;
        engine::Tweens::Scale(marks[i]->transform(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

// ---- Drawing order ----

void Card::SetOrder(int value) {
    // A relative change that keeps the layers' spacing, so each raise has to be undone by an equal
    // negative value.
    for (engine::SpriteRenderer* layer : Layers())
        if (layer) layer->SetSortingOrder(layer->sortingOrder() + value);
}

void Card::SetLayer(int index) {
    // Sets one absolute order and so drops any earlier offsets on these five layers. The knife
    // layers and showEffect keep theirs.
    for (engine::SpriteRenderer* layer :
         {bottomEffect.Get(), bottom.Get(), mid.Get(), top.Get(), topEffect.Get()})
        if (layer) layer->SetSortingOrder(index);
}

void Card::SetName(const std::string& name) {
    for (engine::SpriteRenderer* layer : Layers())
        if (layer) layer->SetSortingLayerName(name);
}

// ---- Back to the pool ----

void Card::OnRecycle() {
    // Comes first so that a loose shadow is back under the card before the card is hidden and
    // moved away.
    ShowShadow(false);

    // A card taken back in the middle of its flights must not go on moving once it is dealt again.
    StopAllSequences();
    // Has to come before the pose is reset below, or a running tween would move the card again.
    engine::Tweens::Kill(transform());
    KillOverlayFades();
    // The counters' punches of the effect layers and the rules' fades of the value layer.
    for (engine::SpriteRenderer* layer : {bottomEffect.Get(), topEffect.Get()})
        if (layer) engine::Tweens::Kill(layer->transform());
    if (top) engine::Tweens::Kill(top.Get());

    gameObject()->SetActive(false);
    transform().SetParent(nullptr, true);
    transform().SetLocalScale(Vector3::One());
    transform().SetPosition({0, 1000, 0});
    transform().SetEulerAngles({0, 180, 0});

    cardType = CardType::Hand;
    isUsed = isGold = isBlue = isBack = isPressed = false;
    x = y = z = 0;
    cardValue = 0;
    specialValue = 0;
    endPos = Vector3::Zero();
    endAngle = Vector3::Zero();

    for (engine::SpriteRenderer* layer : {bottomEffect.Get(), bottomKnife.Get(), bottom.Get(), mid.Get(),
                                          top.Get(), topKnife.Get(), topEffect.Get()}) {
        if (!layer) continue;
        // White also restores full alpha, which an overlay fade-out leaves at 0 and the tint never
        // touches.
        layer->SetColor(engine::Color::White());
        layer->SetSprite({});
    }
    // Orders and layers raised by a flight or a tutorial, and the layout of a card that showed its back.
    for (engine::SpriteRenderer* layer : Layers()) {
        if (!layer) continue;
        layer->SetSortingOrder(0);
        layer->SetSortingLayerName("Card");
    }
    // isBack was cleared above, so this gives the plain, unmirrored layout, and it also undoes
    // scales left by punches stopped half-way.
    LayOutLayers();

    isbandage = isKey = isLock = isMoss = isVine = isChain = isKelp = isLeaf = isMossUpDown = isVineUpDown =
        false;
    DestroyKeys();
    // A bonus overlay would otherwise come back on the card's next deal.
    if (engine::GameObject* overlay = specialCardGo.Get()) scene().Destroy(overlay);
    specialCardGo = nullptr;
}
