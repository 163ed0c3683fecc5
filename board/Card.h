#pragma once
// One card object of the board (table, stock, left joker pile and the cards added during play): its
// record, its eight picture layers, covering and turning face up, drop shadow, blocker overlays,
// counters, gold mark, bonus overlays and the reset before it goes back to the card pool.
#include <optional>
#include <string>
#include <vector>

#include "board/CardType.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/SoundName.h"

namespace engine {
class BoxCollider;
class CloneContext;
}  // namespace engine

class Card : public engine::CloneableComponent<Card> {
public:
    // Base scale of the picture layers, fitted to the template's sprite size.
    static constexpr float kLayerScale = 2.5090909f;
    // Child names of the eight picture layers, in the order the card finds them.
    static constexpr const char* kLayerNames[8] = {"bottomEffect", "bottomKnife", "bottom",    "mid",
                                                   "top",          "topKnife",    "topEffect", "showEffect"};
    // The shadow sits this far from the card, down and to the right.
    static constexpr engine::Vector3 kShadowOffset{0.5f, -0.5f, 0};
    // Tint of a card covered by a card of a higher layer.
    static constexpr float kPressedTint = 0.7f;

    // ---- The record ----
    bool isGold = false;
    bool isBlue = false;
    bool isBack = false;
    // Covered by a card of a higher layer: it cannot be taken and is drawn grey.
    bool isPressed = false;
    // Has left the table or the stock; taps on it are ignored.
    bool isUsed = false;
    CardType cardType = CardType::Hand;
    // Suit 0 or 1 (the row of value pictures).
    int cardColor = 0;
    // 0 = Ace .. 12 = King, 100 = joker.
    int cardValue = 0;
    // Key or lock colour, moss or vine group, chain or kelp counter.
    int specialValue = 0;
    // Grid cell of a table card: layer (0 lowest), row, column.
    int x = 0;
    int y = 0;
    int z = 0;
    // Where the card comes to rest and its angle there.
    engine::Vector3 endPos{};
    engine::Vector3 endAngle{};

    // ---- Picture layers (children of the card) ----
    engine::Ref<engine::SpriteRenderer> bottomEffect;
    engine::Ref<engine::SpriteRenderer> bottomKnife;
    engine::Ref<engine::SpriteRenderer> bottom;
    engine::Ref<engine::SpriteRenderer> mid;
    engine::Ref<engine::SpriteRenderer> top;
    engine::Ref<engine::SpriteRenderer> topKnife;
    engine::Ref<engine::SpriteRenderer> topEffect;
    engine::Ref<engine::SpriteRenderer> showEffect;

    // ---- Sprite tables of the template ----
    // 0..12 the ranks of suit 0, 13..25 those of suit 1, 26 the joker face.
    std::vector<std::string> valueSpriteA;
    // The ordinary face at skin + 1, the blue face at 2.
    std::vector<std::string> midSprite;
    // The ordinary back at skin, the blue back at 1.
    std::vector<std::string> bottomSprie;
    // 0 the gold back, 1 the gold face.
    std::vector<std::string> goldSprite;

    engine::Ref<engine::GameObject> shadow;
    bool isShowShadow = false;

    engine::Ref<engine::GameObject> redCardPrefab;
    engine::Ref<engine::GameObject> buleCardPrefab;
    engine::Ref<engine::GameObject> candyCardPrefab;
    // The bonus overlay made for this card.
    engine::Ref<engine::GameObject> specialCardGo;

    std::vector<std::string> bandageSprite;
    bool isbandage = false;
    std::vector<std::string> keySprite;
    engine::Ref<engine::GameObject> keyPrefab;
    bool isKey = false;
    std::vector<engine::Ref<engine::GameObject>> keyGo;
    std::vector<std::string> lockSprite;
    bool isLock = false;
    std::vector<std::string> mossSprite;
    bool isMoss = false;
    std::vector<std::string> vineSprite;
    bool isVine = false;
    // 0 turns the rank up (King wraps to Ace), 1 down (Ace wraps to King).
    int upDownValue = 0;
    std::vector<std::string> upDownSprite;
    // Counters 1 to 4.
    std::vector<std::string> chainSprite;
    bool isChain = false;
    // Counters 1 to the largest kelp limit of any level.
    std::vector<std::string> kelpSprite;
    bool isKelp = false;
    std::vector<std::string> leafSprite;
    bool isLeaf = false;
    // group x 2 + direction.
    std::vector<std::string> mossUpDownSprite;
    bool isMossUpDown = false;
    std::vector<std::string> vineUpDownSprite;
    bool isVineUpDown = false;

    // The saved card skin ("CardSkin", 0; nothing writes it), read once per level by the board build.
    static inline int cardSkin = 0;
    static void ReadSkin();

    // Counts the times the pool has handed this card out, so a recycle meant for an earlier use does
    // nothing once the card is dealt again.
    unsigned poolSerial = 0;

    // ---- Set-up from the level's codes ----
    // Kind, face side, gold, blocker, random rank and suit from a cell code (-1: a stock card).
    void SetCard(int index);
    // A designed value: a rank turned by GameManager::cardValueAdd, a bonus card or a joker.
    void SetValue(int index);

    // ---- Covering ----
    // Whether any higher layer holds a card in the nine cells over this one; a freed card that shows
    // its back turns face up, overturnIndex x 0.1 s late.
    void SetSelfPressed(int overturnIndex);
    // Marks this card's cell taken (isPick) or occupied again and re-tests the cards under it.
    void SetOtherPressed(bool isPick);

    // ---- Shadow and layer layout ----
    // After the delay, lays the layers out for the side the card shows (run on the board controller).
    void SetShadow(float delayTime);
    void ShowShadow(bool show);

    void SetGold();

    // ---- Blocker overlays: show or hide, with or without animation ----
    void SetBandage(bool show, bool isAni);
    void SetKey(bool show, bool isAni, int keyIndex);
    void SetLock(bool show, bool isAni, int lockIndex);
    void SetMoss(bool show, bool isAni, int mossIndex);
    void SetVine(bool show, bool isAni, int vineIndex);
    void SetUpDown(bool show, bool isAni, int upDownIndex);
    void SetLeaf(bool show, bool isAni, int leafIndex);
    void SetMossUpDown(bool show, bool isAni, int mossIndex, int upDownIndex);
    void SetVineUpDown(bool show, bool isAni, int vineIndex, int upDownIndex);
    // Counters of chain and kelp cards; 0 or less clears the overlay.
    void SetChain(int ChainIndex);
    void SetKelp(int kelpIndex);

    // ---- Bonus overlays ----
    void SetRed();
    void SetBlue();
    void SetCandy();
    // Entrance of the red (also blue) and candy overlays' marks; start with StartSequence.
    engine::Sequence ShowRedAni();
    engine::Sequence ShowCandyAni();

    // ---- Drawing order ----
    // Adds value to the sorting order of all eight layers.
    void SetOrder(int value);
    // Sets the order of the back, face, value and both effect layers to index.
    void SetLayer(int index);
    // Moves all eight layers to the named sorting layer.
    void SetName(const std::string& name);

    // Resets the card before it goes back to the pool.
    void OnRecycle();

    // The card's tap collider.
    engine::BoxCollider* collider() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnCloned(engine::CloneContext& context) override;

private:
    // The eight layers in the order of kLayerNames (null entries for missing children).
    std::vector<engine::SpriteRenderer*> Layers() const;
    void CollectLayers();
    void ShowOverlay(const std::vector<std::string>& table, int index, bool isAni);
    void HideOverlay(bool isAni, std::optional<SoundName> removalSound);
    void FadeOutOverlay();
    void EmptyOverlay();
    // Shows a chain or kelp counter (fading in when it changed), or clears it at 0 or less.
    void SetCounter(const std::vector<std::string>& table, int counter, bool& flag);
    void KillOverlayFades();
    // Fades both effect layers to alpha, keeping the handles so a later change can stop them.
    void FadeOverlay(float alpha);
    void SetFace(const std::string& sprite);
    void SetBack(const std::string& sprite);
    void ShowValueSprite(int index);
    void Tint(bool covered);
    void MakeBonusOverlay(const engine::Ref<engine::GameObject>& prefab);
    void DestroyKeys();
    static engine::Sequence SetShadowRoutine(engine::Ref<Card> card, float delayTime);
    void LayOutLayers();

    engine::Tween bottomFade;
    engine::Tween topFade;
};
