/*
 * Builds templates for the game's short visual effects and plays copies of them: score popups, the
 * hammer, the unlocked booster icon, the joker light and the sweep. Awake publishes the shared
 * instance and has EnsureTemplates fill in whatever templates are not set yet, so it has to run
 * before the Show methods, which otherwise find no template and do nothing. A Show method copies
 * its template, places the copy, starts its tweens and arranges its removal by a timed destroy, a
 * tween callback or the AutoDestroy on the template. The board is consulted for the popup style
 * and for the place of the joker light.
 */
#include "foundation/EffectManager.h"

#include <string>

#include "board/GameManager.h"
#include "board/UI_SlotRow.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AutoDestroy.h"
#include "foundation/ImageNum.h"
#include "foundation/Num_ShowScore.h"
#include "foundation/PanelManager.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The pictures of the templates built in code (the display's painters draw them).
constexpr const char* kPlainDigit = "effect_num_";
constexpr const char* kBlueDigit = "effect_num_blue_";
constexpr int kBlueSlots = 6;
constexpr float kBlueSlotWidth = 0.62f;

// The position in the array is the digit itself: with the prefix "effect_num_", entry 7 is
// "effect_num_7".
std::array<std::string, 10> Digits(const std::string& prefix) {
    std::array<std::string, 10> names;
    for (int d = 0; d < 10; ++d) names[static_cast<size_t>(d)] = prefix + std::to_string(d);
    return names;
}

// Every sprite made here shares the popup layer; orderOffset moves it relative to kPopupOrder, so
// -1 draws it behind the sprites that keep the default 0.
engine::SpriteRenderer* WorldSprite(GameObject* object, const std::string& sprite, engine::Vector2 size,
                                    int orderOffset = 0) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->SetSize(size);
    renderer->SetSortingLayerName(EffectManager::kPopupLayer);
    renderer->SetSortingOrder(EffectManager::kPopupOrder + orderOffset);
    return renderer;
}

// A world sprite effect that removes itself after `life` seconds (never with 0).
GameObject* SpriteEffect(engine::Scene& scene, GameObject* holder, const std::string& name,
                         const std::string& sprite, engine::Vector2 size, float life) {
    GameObject* object = scene.CreateObject(name, holder);
    WorldSprite(object, sprite, size);
    if (life > 0) object->AddComponent<AutoDestroy>(life);
    return object;
}

// A canvas popup: ImageNum on the root holds the digit names and the slot images, while the images
// sit under a separate row whose UI_SlotRow lays them out. Each image must be entered in
// imageNums, since the fades in the Show methods go through that array.
GameObject* BuildPlainPopup(engine::Scene& scene, GameObject* holder) {
    GameObject* root = scene.CreateObject("ImageNumber", holder);
    root->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 80});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingLayerName(EffectManager::kPopupLayer);
    canvas->SetSortingOrder(EffectManager::kPopupOrder);
    auto* digits = root->AddComponent<ImageNum>();
    digits->spriteNums = Digits(kPlainDigit);
    GameObject* row = scene.CreateObject("Digits", root);
    row->AddComponent<engine::RectTransform>()->SetSizeDelta({0, 64});
    row->AddComponent<UI_SlotRow>();
    for (int k = 0; k < ImageNum::kSlots; ++k) {
        GameObject* slot = scene.CreateObject("Num" + std::to_string(k), row);
        slot->AddComponent<engine::RectTransform>()->SetSizeDelta({44, 64});
        auto* image = slot->AddComponent<engine::Image>();
        image->SetSprite(digits->spriteNums[0]);
        image->SetRaycastTarget(false);
        digits->imageNums[static_cast<size_t>(k)] = image;
    }
    return root;
}

// The counterpart made of world sprites, without a canvas. Its slots go into Num_ShowScore's image
// list, which ShowPickCardScoreEffect later walks to fade them.
GameObject* BuildBluePopup(engine::Scene& scene, GameObject* holder) {
    GameObject* root = scene.CreateObject("ScoreBlue", holder);
    auto* digits = root->AddComponent<Num_ShowScore>();
    digits->sprite = Digits(kBlueDigit);
    digits->width = kBlueSlotWidth;
    GameObject* light = scene.CreateObject("Light", root);
    // The offset of -1 keeps the light behind the digits, which are created with offset 0.
    digits->lightSprite = WorldSprite(light, "effect_score_light", {4.0f, 1.8f}, -1);
    // Starts fully transparent, so the light stays unseen until its alpha is raised.
    digits->lightSprite->SetColor(engine::Color::White().WithAlpha(0));
    for (int k = 0; k < kBlueSlots; ++k) {
        GameObject* slot = scene.CreateObject("Num" + std::to_string(k), root);
        digits->image.emplace_back(WorldSprite(slot, digits->sprite[0], {0.66f, 0.96f}));
    }
    return root;
}

// InCubic changes slowly at first, so the digits stay readable for most of the time and vanish
// towards the end: halfway through, only an eighth of the fade is done.
void FadeOut(engine::Image& image, float time) {
    engine::Tweens::Color(image, engine::Color::White().WithAlpha(0), time).SetEase(engine::Ease::InCubic);
}

}  // namespace

void EffectManager::Awake() {
    instance = this;
    // Only empty names are filled, so a picture assigned beforehand is kept; an empty entry 3
    // becomes "booster_icon_3".
    for (int i = 0; i < kToolCount; ++i)
        if (toolSprite[static_cast<size_t>(i)].empty())
            toolSprite[static_cast<size_t>(i)] = "booster_icon_" + std::to_string(i);
    EnsureTemplates();
}

// Each template is built only when its reference is empty, so assigned ones are kept and a second
// call adds nothing.
void EffectManager::EnsureTemplates() {
    engine::Scene& s = scene();
    // Creates the holder on first need and returns the same one afterwards. It is switched off so
    // that the templates below it are not shown, though they are not switched off themselves.
    auto holder = [&]() -> GameObject* {
        if (!templateRoot) {
            templateRoot = s.CreateObject("EffectTemplates", gameObject());
            templateRoot->SetActive(false);
        }
        return templateRoot.Get();
    };
    if (!imageNumberPrefab) imageNumberPrefab = BuildPlainPopup(s, holder());
    if (!scoreBluePrefab) scoreBluePrefab = BuildBluePopup(s, holder());
    if (!tool2AniPrefab) tool2AniPrefab = SpriteEffect(s, holder(), "Tool2Ani", "effect_hammer", {3, 3}, 0);
    // Has no picture yet; ShowToolUnLockEffect sets the one for the booster on each copy.
    if (!toolUnLockPrefab) {
        GameObject* icon = s.CreateObject("ToolUnLock", holder());
        icon->AddComponent<engine::RectTransform>()->SetSizeDelta({120, 120});
        icon->AddComponent<engine::Image>()->SetRaycastTarget(false);
        toolUnLockPrefab = icon;
    }
    if (!jokerLightPrefab)
        jokerLightPrefab = SpriteEffect(s, holder(), "JokerLight", "effect_joker_light", {2.6f, 3.4f}, 0.8f);
    if (!levelTool1Prefab)
        levelTool1Prefab = SpriteEffect(s, holder(), "LevelTool1", "effect_sweep", {5, 32}, 0);
    // The board removes the hand effect when it has run its path, which may take longer than a second.
    if (!passGameHandEffect)
        passGameHandEffect = SpriteEffect(s, holder(), "PassGameHand", "effect_star", {1.5f, 1.5f}, 0);
    if (!passGameBossEffect)
        passGameBossEffect = SpriteEffect(s, holder(), "PassGameBoss", "effect_star", {1.5f, 1.5f}, 1);
    if (!goldAddEffect) goldAddEffect = SpriteEffect(s, holder(), "GoldAdd", "effect_gold", {1.2f, 1.2f}, 1);
    if (!starBonusTrail)
        starBonusTrail = SpriteEffect(s, holder(), "StarBonusTrail", "effect_star", {1, 1}, 1);
    if (!tool2LightEffect)
        tool2LightEffect = SpriteEffect(s, holder(), "Tool2Light", "effect_light", {3.5f, 3.5f}, 0);
}

// Shared by the pick-card and hand-card popups. Returns null without a template, so callers must
// check before they start tweens; removing the popup is also left to them.
GameObject* EffectManager::MakePlainPopup(Vector3 pos, int scoreValue) {
    if (!imageNumberPrefab) return nullptr;
    GameObject* popup = scene().Instantiate(*imageNumberPrefab);
    engine::Transform& t = popup->transform();
    t.SetLocalScale({kPopupScale, kPopupScale, kPopupScale});
    t.SetPosition(pos);
    if (auto* digits = popup->GetComponent<ImageNum>()) digits->SetNumber(scoreValue);
    // The row closes up around the digits shown before the popup is first drawn.
    if (auto* row = popup->GetComponentInChildren<UI_SlotRow>(true)) row->Layout();
    return popup;
}

// Uses the blue popup while the board counts at least one current blue card, and the plain one
// otherwise, including when there is no board. A missing blue template shows nothing rather than
// falling back to the plain popup.
void EffectManager::ShowPickCardScoreEffect(int scoreValue, Vector3 pos, float moveDis, float time) {
    const GameManager* board = GameManager::instance.Get();
    const bool blue = board && board->currentBlueCard >= 1;
    GameObject* popup = nullptr;
    if (!blue) {
        popup = MakePlainPopup(pos, scoreValue);
        if (!popup) return;
        engine::Tweens::Move(popup->transform(), pos + Vector3{0, moveDis, 0}, time)
            .SetEase(engine::Ease::OutQuad);
        if (auto* digits = popup->GetComponent<ImageNum>())
            for (auto& image : digits->imageNums)
                if (image) FadeOut(*image, time);
    } else {
        if (!scoreBluePrefab) return;
        popup = scene().Instantiate(*scoreBluePrefab);
        popup->transform().SetPosition(pos);
        auto* digits = popup->GetComponent<Num_ShowScore>();
        if (digits) digits->ShowScore(scoreValue, true);
        engine::Tweens::Move(popup->transform(), pos + Vector3{0, moveDis, 0}, time)
            .SetEase(engine::Ease::OutQuad);
        // The digits stay solid for the first half and fade in the second: with a time of 1, the
        // fade starts at 0.5 and ends at 1, just as the popup is removed.
        if (digits)
            for (auto& slot : digits->image)
                if (slot) engine::Tweens::Fade(*slot, 0, time * 0.5f).SetDelay(time * 0.5f);
    }
    scene().Destroy(popup, time);
}

// Always takes the plain popup, whatever the blue card count is.
void EffectManager::ShowHandCardScoreEffect(int scoreValue, Vector3 pos, float moveDis, float time) {
    GameObject* popup = MakePlainPopup(pos, scoreValue);
    if (!popup) return;
    popup->transform().SetAsLastSibling();
    engine::Tweens::Move(popup->transform(), pos + Vector3{0, moveDis, 0}, time)
        .SetEase(engine::Ease::OutCubic);
    if (auto* digits = popup->GetComponent<ImageNum>())
        for (auto& image : digits->imageNums)
            if (image) FadeOut(*image, time);
    scene().Destroy(popup, time);
}

void EffectManager::ShowTool2AniEffect(Vector3 pos, float time) {
    if (!tool2AniPrefab) return;
    // The hammer lands 3 right of and 2 below pos and starts 2 further right: for pos (0, 0) it
    // goes from (5, -2) to (3, -2).
    const Vector3 end = pos + Vector3{3, -2, 0};
    GameObject* hammer = scene().Instantiate(*tool2AniPrefab);
    engine::Transform& t = hammer->transform();
    t.SetPosition(end + Vector3{2, 0, 0});
    t.SetRotation(engine::Quaternion::Identity());
    engine::Tweens::Jump(t, end, end.y + 2, 1, time);
    // InBack first turns slightly the other way, which gives the hammer a wind-up before the blow.
    engine::Tweens::LocalRotate(t, {0, 0, 40}, time, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::InBack);
    // Leaves the hammer in its final pose for 0.3 seconds after both tweens end.
    scene().Destroy(hammer, time + 0.3f);
}

void EffectManager::ShowToolUnLockEffect(int toolIndex, Vector3 endPos, float aniTime, float delayTime,
                                         bool isHigh) {
    // The range check must come before the index is used, because it reads both toolSprite and
    // toolScale.
    if (!toolUnLockPrefab || toolIndex < 0 || toolIndex >= kToolCount) return;
    const auto index = static_cast<size_t>(toolIndex);
    GameObject* icon = scene().Instantiate(*toolUnLockPrefab);
    if (auto* image = icon->GetComponent<engine::Image>()) {
        image->SetSprite(toolSprite[index]);
        // Has to follow SetSprite, as the size is taken from the picture now set; it replaces the
        // template's 120 by 120.
        ImageNum::SetNativeSize(*image);
    }
    engine::Transform& t = icon->transform();
    if (PanelManager* panels = PanelManager::instance.Get()) {
        t.SetParent(&panels->transform(), false);
        t.SetAsLastSibling();
    }
    // Set after the parenting, so the start height and the scale are relative to the panel root
    // when there is one.
    t.SetLocalPosition({0, isHigh ? kToolIconHigh : kToolIconLow, 0});
    t.SetLocalScale(Vector3::One());
    // Shares the delay and duration of the move below, so the icon reaches its final scale on
    // arrival.
    engine::Tweens::Scale(t, toolScale[index], aniTime).SetDelay(delayTime);
    // The callback holds a Ref and tests it, since the icon may already be gone when the move
    // completes.
    engine::Ref<GameObject> flying = icon;
    engine::Tweens::Move(t, endPos, aniTime)
        .SetDelay(delayTime)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([flying] {
            if (flying) flying->scene().Destroy(flying.Get());
        });
}

void EffectManager::ShowJokerLightDelay(float time) {
    StartSequence(JokerLightDelay(time));
}

engine::Sequence EffectManager::JokerLightDelay(float time) {
    co_await engine::seconds(time);
    const GameManager* board = GameManager::instance.Get();
    if (!jokerLightPrefab || !board) co_return;
    GameObject* light = scene().Instantiate(*jokerLightPrefab);
    light->transform().SetPosition(board->usedPos + Vector3{-0.07f, 0, 0});
}

// Crosses from x 12 to x -15, 27 units in one second at constant speed. The object stays 2 more
// seconds after arriving, about 3 in total.
void EffectManager::ShowLevelTool1() {
    if (!levelTool1Prefab) return;
    GameObject* sweep = scene().Instantiate(*levelTool1Prefab);
    sweep->transform().SetPosition({12, -0.64f, 0});
    engine::Ref<GameObject> sweeping = sweep;
    engine::Tweens::MoveX(sweep->transform(), -15, 1).SetEase(engine::Ease::Linear).OnComplete([sweeping] {
        if (sweeping) sweeping->scene().Destroy(sweeping.Get(), 2);
    });
}
