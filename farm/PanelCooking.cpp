/*
 * Shows what a dish needs, sells what is missing and runs the timed cooking sequence. ShowMaterial
 * is the one refresh: it picks the order to fulfil, copies the recipe into materialType and
 * materialCount, and ends with the cook button. BuyMaterial, the button check and DoCooking all
 * work from those two lists, so they are valid only after a refresh. DoCooking commits the result
 * through Cooking::Cook first, then closes the panels and starts CookingAni, which only animates.
 */
#include "farm/PanelCooking.h"

#include <algorithm>

#include "economy/BottomAds.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "farm/CookScene.h"
#include "farm/Cooking.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/MyTool.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"

namespace {

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
}

void Enter(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label) t->SetText(text);
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Returns a reference, so the fallback has to be static to outlive the call. An index outside the
// array gives an empty name instead of reading past the end.
const std::string& SpriteOf(const auto& sprites, int index) {
    static const std::string none;
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[static_cast<size_t>(index)]
                                                                  : none;
}

}  // namespace

void PanelCooking::OnEnter() {
    PanelBase::OnEnter();
    ShowMaterial();
}

void PanelCooking::ShowMaterial() {
    // The order this cooking fulfils: the first open one of the dish not yet done, else none (one life).
    completedOrder = false;
    // Cleared first so that an order matched for an earlier dish can't carry over into this
    // cooking. A key of 0 from MatchingOrder means no order matches.
    CookScene::bonusIndex = Cooking::kNoOrderKey;
    if (const int key = Cooking::MatchingOrder(foodIndex); key != 0) {
        completedOrder = true;
        orderIndex = key;
        CookScene::bonusIndex = key;
    }

    if (engine::Image* picture = foodImage) {
        picture->SetSprite(SpriteOf(foodSprite, foodIndex));
        ImageNum::SetNativeSize(*picture);
    }

    // ShowMaterial runs again after each purchase, so without clearing, the recipe would be
    // appended to itself.
    materialType.clear();
    materialCount.clear();
    for (const Cooking::Slot& slot : Cooking::RecipeSlots(foodIndex)) {
        materialType.push_back(slot.material);
        materialCount.push_back(slot.count);
    }
    for (int i = 0; i < kSlotCount; ++i) {
        const auto k = static_cast<size_t>(i);
        engine::Image* picture = materialImage[k];
        engine::Text* count = materialCountText[k];
        engine::Button* buy = buyButton[k];
        // Slots past the end of the recipe are hidden: a dish with three materials fills slots 0
        // to 2 and switches off the parent object of slot 3.
        if (k < materialType.size()) {
            const int material = materialType[k];
            const int need = materialCount[k];
            const int stock = DataManager::GetMaterialCount(material);
            Show(picture ? picture->gameObject()->parent() : nullptr, true);
            if (picture) {
                picture->SetSprite(SpriteOf(materialSprite, material));
                ImageNum::SetNativeSize(*picture);
            }
            if (count) count->SetText(std::to_string(stock) + "/" + std::to_string(need));
            // With 2 in stock and 5 needed the slot reads "2/5" in color[1], shows its buy button
            // and prices 3 units. With 5 or more in stock it shows textDone instead.
            const bool shortOf = stock < need;
            if (count) count->SetColor(color[shortOf ? 1 : 0]);
            Show(buy ? buy->gameObject() : nullptr, shortOf);
            Show(textDone[k], !shortOf);
            if (shortOf)
                SetText(priceText[k], std::to_string(Cooking::materialPrice[static_cast<size_t>(material)] *
                                                     (need - stock)));
        } else {
            if (picture) picture->SetSprite("");
            Show(picture ? picture->gameObject()->parent() : nullptr, false);
            if (count) {
                count->SetText("");
                count->SetColor(color[1]);
            }
            Show(buy ? buy->gameObject() : nullptr, false);
        }
    }
    ShowCookingButtonStatus();
}

void PanelCooking::ShowCookingButtonStatus() {
    engine::Button* button = cookingButton;
    if (!button) return;
    std::vector<Cooking::Slot> slots;
    for (size_t i = 0; i < materialType.size(); ++i) slots.push_back({materialType[i], materialCount[i]});
    // An empty recipe is refused here, whatever IsReady would answer for an empty list.
    const bool ready = !slots.empty() && Cooking::IsReady(slots);
    button->SetInteractable(ready);
    const engine::Color tint = ready ? kWhite : kGrey;
    if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(tint);
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetColor(tint);
}

void PanelCooking::BuyMaterial(int i) {
    PlayTap();
    // The bound is the current recipe's length, so a tap on an unused slot does nothing beyond the
    // sound.
    if (i < 0 || i >= static_cast<int>(materialType.size()) || i >= kSlotCount) return;
    const auto k = static_cast<size_t>(i);
    const int material = materialType[k];
    // Taken from the stock at this moment rather than from the label, so a second tap after a
    // purchase finds nothing missing and costs nothing. For 5 needed and 3 held, 2 units are
    // charged and added.
    const int missing = materialCount[k] - DataManager::GetMaterialCount(material);
    if (missing <= 0) return;
    const int cost = Cooking::materialPrice[static_cast<size_t>(material)] * missing;
    if (DataManager::GetGoldCount() < cost) {
        Enter(PanelType::GoldShop);
        return;
    }
    DataManager::ChangeGoldCount(-cost);
    DataManager::ChangeMaterialCount(material, missing);
    // The new stock can complete the recipe, so the cook button has to be refreshed along with the
    // slot.
    ShowMaterial();
}

void PanelCooking::DoCooking() {
    PlayTap();
    // Dish and materials are copied before the panels close, so a later change to foodIndex or to
    // the lists can't alter the running sequence.
    const int dish = foodIndex;
    const std::vector<int> materials = materialType;
    // The lives, the order and the stock are saved before anything moves; the sequence only shows them.
    const int lives = Cooking::Cook(dish, CookScene::bonusIndex, completedOrder ? orderIndex : 0);
    // Zero lives means nothing was cooked: the panel stays open and no animation starts. The order
    // key passed above is 0 unless completedOrder is set, because orderIndex keeps its old value
    // when no order matches.
    if (lives == 0) return;
    if (CookScene* kitchen = CookScene::Instance()) kitchen->Paid(lives);
    PanelManager* panels = PanelManager::instance;
    if (panels) {
        panels->OnLoadScene();
        panels->StartSequence(CookingAni(dish, materials));
    }
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
}

void PanelCooking::FlyMaterial(int slot, int material) {
    CookScene* kitchen = CookScene::Instance();
    engine::Image* picture = materialImage[static_cast<size_t>(slot)];
    if (!kitchen || !picture) return;
    engine::SkeletonAnimation* pot = kitchen->potAni;
    engine::GameObject* effect = scene().CreateFromLayout(materialEffect, kitchen->gameObject());
    if (!effect) return;
    effect->SetName("materialEffect");
    engine::Transform& t = effect->transform();
    // Starts at the slot's x and y but at the pot's z, so the whole flight stays at the pot's
    // depth.
    const engine::Vector3 from = picture->transform().position();
    const engine::Vector3 potAt = pot ? pot->transform().position() : kitchen->transform().position();
    t.SetPosition({from.x, from.y, potAt.z});
    t.SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    if (auto* image = effect->GetComponent<engine::Image>())
        image->SetSprite(SpriteOf(materialSprite, material));
    effect->SetActive(true);

    const engine::Vector3 into = potAt + engine::Vector3{0, 1, 0};
    std::vector<engine::Vector3> arc =
        MyTool::GetCurve(t.position(), into, kEffectBend, kEffectPoints, slot % 2 == 1);
    // The callback holds a Ref and tests it, so an effect that is already gone when the flight
    // ends is skipped.
    engine::Ref<engine::GameObject> self(effect);
    engine::Tweens::Path(t, std::move(arc), kEffectFlight).OnComplete([self] {
        if (engine::GameObject* go = self) go->scene().Destroy(go);
    });
    // Shrinking starts 0.5 seconds in and lasts 1.0 - 0.5 = 0.5 seconds, so the effect reaches
    // zero size just as the flight ends and it is destroyed.
    engine::Tweens::Scale(t, 0.0f, kEffectFlight - kEffectShrinkAt).SetDelay(kEffectShrinkAt);
}

// The parameters are taken by value because a coroutine keeps its own copies across waits, while a
// reference could outlive DoCooking's locals. After the first wait the body uses only static
// members of this class; keep it so, since the panel is closed by then.
engine::Sequence PanelCooking::CookingAni(int dish, std::vector<int> materials) {
    {
        CookScene* kitchen = CookScene::Instance();
        if (engine::SkeletonAnimation* pot = kitchen ? kitchen->potAni.Get() : nullptr)
            pot->SetAnimation(0, "oppen", false);
        // The index pairs each material with the slot picture it flies from, so the list must keep
        // the recipe's order. The bound guards materialImage, which FlyMaterial indexes without a
        // check.
        for (size_t i = 0; i < materials.size() && i < kSlotCount; ++i)
            FlyMaterial(static_cast<int>(i), materials[i]);
    }
    co_await engine::seconds(kLidCloses);
    {
        // The kitchen is looked up again after each wait, as it may have gone in the meantime; a
        // pointer kept from before the wait could dangle.
        CookScene* kitchen = CookScene::Instance();
        if (engine::SkeletonAnimation* pot = kitchen ? kitchen->potAni.Get() : nullptr) {
            pot->SetAnimation(0, "close", false);
            pot->AddAnimation(0, "start", false, kStartDelay);
            pot->AddAnimation(0, "adle2", false, kIdleDelay);
        }
    }
    // The step constants count from the start of the sequence, so the wait is the difference: 3.0
    // - 1.0 = 2 seconds after the lid closes.
    co_await engine::seconds(kChefClaps - kLidCloses);
    CookScene* kitchen = CookScene::Instance();
    if (engine::SkeletonAnimation* chef = kitchen ? kitchen->chefAni.Get() : nullptr) {
        chef->SetAnimation(0, "clap", false);
        chef->AddAnimation(0, "cooking", true, kCookingDelay);
    }
    // Relies on the Food values of the enum being consecutive and in dish order: dish 2 becomes
    // Food1 + 2. The type is set before the panel opens.
    UISuccessful::SetType(static_cast<UISuccessfullType>(static_cast<int>(UISuccessfullType::Food1) + dish),
                          "", "");
    UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
    if (kitchen)
        kitchen->Invoke("AddStrengthAni", CookScene::kFlightDelay, [kitchen] { kitchen->AddStrengthAni(); });
    if (actionCookingFinish.Count() > 0) actionCookingFinish.Raise();
}

void PanelCooking::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}
