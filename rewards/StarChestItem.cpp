/*
 * Shows the chest's star count and celebrates each arrival. Two model events drive it: a chest
 * change redraws, and a star change celebrates at once unless stars are in flight, in which case
 * StarLanded does it star by star. The count drawn is the saved one less starsInFlight, so whoever
 * launches stars must raise that counter before crediting them. The open button hands over to the
 * chest panel.
 */
#include "rewards/StarChestItem.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "foundation/AudioManager.h"
#include "foundation/UIManager.h"
#include "rewards/StarChestModel.h"
#include "rewards/UIChestOpen.h"

namespace {

void Effect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

void StarChestItem::Awake() {
    StarChestModel& model = StarChestModel::Instance();
    // Subscribed from Awake to OnDestroy, so events are heard while the item is disabled too.
    chestChanged_ = model.actionChestChanged.Subscribe([this] { RefreshContent(); });
    starChanged_ = model.actionStarChanged.Subscribe([this] { StarCountChanged(); });
}

void StarChestItem::OnEnable() {
    // Hiding the item in mid-shake can leave it off its place. Zero means no shake has happened
    // yet, and the layout's position stands.
    if (positionBackUp != engine::Vector3::Zero()) transform().SetLocalPosition(positionBackUp);
    RefreshContent();
}

void StarChestItem::OnDestroy() {
    chestChanged_.Reset();
    starChanged_.Reset();
}

int StarChestItem::ShownStars() {
    // With 5 saved and 2 flying it shows 3. The floor at 0 covers a saved count lower than the
    // number still flying.
    const int stars = StarChestModel::Instance().GetStarCount() - starsInFlight;
    return stars < 0 ? 0 : stars;
}

void StarChestItem::StarLanded() {
    // Lowered before the celebration, whose redraw then includes this star.
    if (starsInFlight > 0) --starsInFlight;
    Celebrate();
}

void StarChestItem::RefreshContent() {
    StarChestModel& model = StarChestModel::Instance();
    const int stars = ShownStars();
    const int max = StarChestModel::MAX_STARS;
    if (engine::Text* text = textCurrentMaxStars)
        text->SetText(std::to_string(stars) + "/" + std::to_string(max));
    if (engine::Image* bar = ImageProgress)
        engine::Tweens::Fill(*bar, static_cast<float>(stars) / static_cast<float>(max), kFillTime);

    engine::SkeletonAnimation* chest = saChest;
    const bool ready = chest && chest->skeletonData();
    OnlyOneGuide* guide = onlyOneGuide;
    // The test uses the shown count: 20 saved with one still flying is 19, so the chest stays idle
    // until that star lands.
    if (stars != max || model.isOpening) {
        if (engine::GameObject* open = objOpen) open->SetActive(false);
        if (guide) guide->Hide();
        if (ready) chest->SetAnimation(0, "idle", true);
        return;
    }
    if (engine::GameObject* open = objOpen) open->SetActive(true);
    if (chest) chest->SetTimeScale(1);
    if (guide) {
        // The hand returns on every redraw of a full chest until the open button has been tapped
        // once.
        if (engine::Preferences::Store().GetInt(kGuideKey, 0) == 1)
            guide->Hide();
        else
            guide->Show();
    }
    if (ready) chest->SetAnimation(0, "standby", true);
}

void StarChestItem::StarCountChanged() {
    // A star credited before its flight celebrates at its landing.
    if (starsInFlight > 0) return;
    Celebrate();
}

void StarChestItem::Celebrate() {
    engine::Transform& t = transform();
    // Recorded once, before the first shake moves the item; later shakes all return to this spot.
    if (positionBackUp == engine::Vector3::Zero()) positionBackUp = t.localPosition();
    // Back to the resting place first, so that shakes never add up: a shake still running would carry
    // the item off its place again.
    engine::Tweens::Kill(t);
    // Killing the shake leaves the item wherever it had got to, hence the explicit move back.
    t.SetLocalPosition(positionBackUp);
    engine::Tweens::ShakePosition(t, kShakeTime, engine::Vector3{kShakeStrength, kShakeStrength, 0},
                                  kShakeVibrato, kShakeRandomness);
    MakeEffect(kChestEffectLayout, gameObject(), false);
    // The star's effect is forced to unit scale, while the chest's keeps the scale from its
    // layout.
    MakeEffect(kStarEffectLayout, transformStar.Get(), true);
    RefreshContent();
}

void StarChestItem::MakeEffect(const char* layout, engine::GameObject* parent, bool unitScale) {
    if (!parent) return;
    engine::GameObject* effect = scene().CreateFromLayout(layout, parent);
    if (!effect) return;
    effect->transform().SetLocalPosition(engine::Vector3::Zero());
    if (unitScale) effect->transform().SetLocalScale(engine::Vector3::One());
    // Destruction is delayed by 1.5 seconds, so each effect plays out and needs no tracking, even
    // when several overlap.
    scene().Destroy(effect, kEffectLife);
}

void StarChestItem::OnButtonChestOpenTaped() {
    // A second tap during an opening is dropped before it can open the panel again.
    if (StarChestModel::Instance().isOpening) return;
    engine::Preferences::Store().SetInt(kGuideKey, 1);
    Effect("button_taped");
    // The chest type is a static input of the panel, so it is set before the panel opens.
    UIChestOpen::chestType = ChestType::StarChest;
    UIManager::Instance().OpenPanel(UIPanelType::UIChestOpen);
}

void StarChestItem::OnButtonChestInfoTaped() {
    Effect("button_taped");
    UIManager::Instance().OpenPanel(UIPanelType::UIStarChestInfo);
}
