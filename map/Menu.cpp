/*
 * Runs the level screen from the moment it is enabled: it settles the stars of the last won level,
 * then offers a pending popup or starts a level. OnEnable either schedules DoNextAction after a
 * short delay, or credits the chest and runs StarFly, which ends by calling DoNextAction if the
 * chest still has room. Touch input stays off during the flight, and flying_ tells OnDisable to
 * restore it. StarChestItem::starsInFlight covers the difference between stars already credited
 * and stars already shown. Event subscriptions last from OnEnable to OnDisable.
 */
#include "map/Menu.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "economy/BottomAds.h"
#include "economy/LivesModel.h"
#include "economy/PiggyBankModel.h"
#include "engine/camera/Camera.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelPause.h"
#include "foundation/PanelType.h"
#include "foundation/SceneMngr.h"
#include "foundation/StartGamePanel.h"
#include "foundation/TimeManager.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "rewards/DailyLoginMode.h"
#include "rewards/PanelSpin.h"
#include "rewards/StarChestItem.h"
#include "rewards/StarChestModel.h"

namespace {

// Where each of the three stars pauses: its scale and its turn about the view axis.
constexpr float kStayScale[3] = {0.8f, 1.0f, 0.8f};
constexpr float kStayAngle[3] = {0, 15, 30};

// The local position of a scene reference, its UI layout brought up to date first.
engine::Vector3 LocalPositionOf(engine::GameObject* object) {
    // A missing reference yields a default vector, so callers need no check of their own.
    if (!object) return {};
    if (auto* rect = object->GetComponent<engine::RectTransform>()) rect->RefreshLayout();
    return object->transform().localPosition();
}

void PlayTap() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect("button_taped");
}

// A popup whose layout is not registered yet is passed over without asking its condition, since asking
// spends its one-time marks (the new piggy bank's, the lucky spin's announcement, the daily login's
// opening time) on a popup the player would never see.
bool PopupExists(UIPanelType type) {
    return engine::Scene::HasLayout(std::string(UIPanelTypeName(type)));
}

bool PopupExists(PanelType type) {
    return engine::Scene::HasLayout(std::string(PanelTypeName(type)));
}

void PlayEffect(const std::string& name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayEffect(name);
}

}  // namespace

// A full chest blocks the flight without marking the level collected, so its stars can still be
// credited on a later visit while it is the last won level.
bool Menu::CanStarsFly(int level) {
    if (LevelDataManager::Instance().IsStarCollected(level)) return false;
    return StarChestModel::Instance().GetStarCount() < StarChestModel::MAX_STARS;
}

// The stored key stays 0 until DoNextAction has shown the notice, which makes it a one-time event.
bool Menu::IsFarmNoticeDue() {
    return LevelDataManager::Instance().OpenLevelsCount() >= kFarmOpenLevel &&
           engine::Preferences::Store().GetInt(kChickenHasOpenKey, 0) == 0;
}

bool Menu::IsNewPiggyDue() {
    return PiggyBankModel::Instance().GetStatus() == PiggyStatus::NewPiggy;
}

void Menu::Awake() {
    MonoSingleton::Awake();
    // Gives the start panel the same entry into a level as the play button, including the check
    // for lives.
    StartGamePanel::tryGotoGameScene = &Menu::TryGotoGameScene;
}

void Menu::OnEnable() {
    LevelDataManager& levels = LevelDataManager::Instance();
    // The highest open level has not been won yet: with 12 open levels the last won is 11.
    const int lastWon = levels.OpenLevelsCount() - 1;
    SceneMngr* scenes = SceneMngr::Instance();
    // Input goes off before the decision below; the branch without a flight turns it back on at
    // once, the other leaves that to StarFly or OnDisable.
    if (scenes) scenes->DisableEventSystem();
    if (!CanStarsFly(lastWon)) {
        if (scenes) scenes->EnableEventSystem();
        Invoke("DoNextAction", kPassDelay, [this] { DoNextAction(); });
    } else {
        // Limited to three because StarFly uses the star number to index tables of three.
        const int stars = std::clamp(levels.GetLevelStarCount(lastWon), 0, 3);
        // The chest is credited before anything flies, together with the collected mark, so leaving
        // the screen or the app during the flight loses no star.
        StarChestModel& chest = StarChestModel::Instance();
        const int before = chest.GetStarCount();
        {
            // The collected mark and the added stars are committed together, so neither is stored
            // without the other.
            engine::KeyValueStore::Transaction credit(engine::Preferences::Store());
            levels.SetStarCollected(lastWon);
            // The chest item shows each star as it lands, not at its credit.
            StarChestItem::starsInFlight = stars;
            // starsInFlight is already set here, so a redraw triggered by a credit does not show
            // the stars early. If three were won and the chest takes only one, the difference
            // below lowers it from 3 to 1.
            for (int i = 0; i < stars; ++i) chest.AddOneStar();
            // A full chest takes fewer than were won.
            StarChestItem::starsInFlight = chest.GetStarCount() - before;
            credit.Commit();
        }
        // Set before the sequence starts, so that OnDisable can undo the input lock from the first
        // moment.
        flying_ = true;
        StartSequence(StarFly(stars));
    }

    // The level a tap on play will start, and the same one RefreshContent puts in the label.
    levels.SetCurrentLevel(levels.PlayableLevel(levels.OpenLevelsCount()));
    RefreshContent();
    RefreshCounters();

    // Subscribed only after the credit above, which therefore does not reach these handlers; the
    // direct refresh calls cover the first drawing.
    languageChanged_ = MultiLanguage::languageChangeAction.Subscribe([this] { RefreshContent(); });
    netTimeGot_ = TimeManager::notifyNetworkTimeGot.Subscribe([this] { NetTimeHaveGot(); });
    goldChanged_ = DataManager::OnGoldChange.Subscribe([this] { RefreshCounters(); });
    starsChanged_ = StarChestModel::Instance().actionStarChanged.Subscribe([this] { RefreshCounters(); });
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();

    if (engine::GameObject* welcome = objWelcome) {
        engine::KeyValueStore& store = engine::Preferences::Store();
        if (store.GetInt(kHasShowWelcomeKey, 0) == 0) {
            // Marked as shown before it appears, so the welcome comes up on one visit only.
            store.SetInt(kHasShowWelcomeKey, 1);
            welcome->SetActive(true);
        } else {
            welcome->SetActive(false);
        }
    }
}

void Menu::OnDisable() {
    // A flight cut short by leaving the screen must not leave touch input off.
    if (flying_) {
        flying_ = false;
        // The remaining stars are no longer waited for, so the chest can show its full credited
        // count.
        StarChestItem::starsInFlight = 0;
        if (SceneMngr* scenes = SceneMngr::Instance()) scenes->EnableEventSystem();
    }
    languageChanged_.Reset();
    netTimeGot_.Reset();
    goldChanged_.Reset();
    starsChanged_.Reset();
}

// Works in two passes: the stars first appear one after another at their resting places, then each
// dips and flies to the chest. They are held as Refs because an object may be destroyed during a
// wait. The count must not exceed three.
engine::Sequence Menu::StarFly(int count) {
    co_await engine::seconds(kPassDelay);
    std::vector<engine::Ref<engine::GameObject>> stars;
    const engine::Vector3 start = LocalPositionOf(transformStartPos.Get());
    for (int i = 0; i < count; ++i) {
        engine::GameObject* star = scene().CreateFromLayout(kStarLayoutName, gameObject());
        // When a star cannot be made the loop stops, and the check after the flight shows those
        // that never landed.
        if (!star) break;
        engine::Transform& t = star->transform();
        t.SetLocalScale(engine::Vector3::Zero());
        t.SetLocalPosition({start.x, start.y, 0});
        // The second star pauses in the middle, whatever the x of its stay position.
        const float x = i == 1 ? 0.0f : LocalPositionOf(transformstarStayPos[i].Get()).x;
        const float y = LocalPositionOf(transformstarStayPos[i].Get()).y;
        engine::Tweens::LocalMove(t, {x, y, 0}, kStarAppear);
        engine::Tweens::Scale(t, kStayScale[i], kStarAppear);
        engine::Tweens::LocalRotate(t, {0, 0, kStayAngle[i]}, kStarAppear).SetEase(engine::Ease::InOutBack);
        PlayEffect("level_star_show");
        stars.emplace_back(star);
        co_await engine::seconds(kStarInterval);
    }
    co_await engine::seconds(kPassDelay);
    engine::GameObject* end = transformStarEndPos.Get();
    for (size_t i = 0; i < stars.size(); ++i) {
        engine::GameObject* star = stars[i];
        if (!star || !end) continue;
        engine::Transform& t = star->transform();
        // Moves the star under the chest's parent while keeping its place on screen, so that the
        // chest's local position can serve directly as the target of the local move.
        t.SetParent(end->transform().parent(), true);
        engine::Tweens::LocalMoveY(t, t.localPosition().y - 20, kStarDip);
        // Turns back half of the resting angle: the third star goes from 30 to 15 degrees.
        engine::Tweens::LocalRotate(t, {0, 0, kStayAngle[i] / 2}, kStarDip).SetEase(engine::Ease::InOutBack);
        co_await engine::seconds(kStarDip);
        // Both are fetched again after the wait, since either may have gone in the meantime.
        if (!(star = stars[i]) || !(end = transformStarEndPos.Get())) continue;
        // Counts from 1 for the sound name: star 0 plays "star_chest_collect_1".
        const int arrival = static_cast<int>(i) + 1;
        engine::Tweens::Scale(star->transform(), 0.3f, kStarToChest);
        engine::Tweens::LocalMove(star->transform(), LocalPositionOf(end), kStarToChest)
            .OnComplete([arrival, chestItem = engine::Ref<engine::GameObject>(end)] {
                // Credited when the flight began; the chest counts and shakes as the star lands.
                PlayEffect("star_chest_collect_" + std::to_string(arrival));
                // The chest item may be gone by the landing. The counter is then lowered here, but
                // not below zero.
                StarChestItem* item = chestItem ? chestItem->GetComponent<StarChestItem>() : nullptr;
                if (item)
                    item->StarLanded();
                else if (StarChestItem::starsInFlight > 0)
                    --StarChestItem::starsInFlight;
            });
        if (auto* image = star->GetComponent<engine::Image>())
            engine::Tweens::Color(*image, {1, 1, 1, 0}, kStarFade).SetDelay(kStarFadeDelay);
        scene().Destroy(star, kStarLife);
        co_await engine::seconds(kStarInterval);
    }
    // Leaves time for the last landing before the stars still outstanding are counted.
    co_await engine::seconds(kFlightEndWait);
    // A star that could not fly has still been credited; the chest shows it now.
    if (StarChestItem::starsInFlight > 0) {
        StarChestItem::starsInFlight = 0;
        if (engine::GameObject* chestItem = transformStarEndPos.Get())
            if (auto* item = chestItem->GetComponent<StarChestItem>()) item->RefreshContent();
        RefreshCounters();
    }
    // A chest that is now full holds back the popups and the level start, and nextAction stays as
    // it was.
    if (StarChestModel::Instance().GetStarCount() < StarChestModel::MAX_STARS) DoNextAction();
    // Cleared only after DoNextAction: if that call hides the screen, OnDisable still sees a
    // flight and restores input.
    flying_ = false;
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->EnableEventSystem();
}

// Checks the candidates in fixed order and returns after the first that applies, so one call opens
// at most one popup. An early return leaves nextAction pending for a later call.
void Menu::DoNextAction() {
    UIManager& ui = UIManager::Instance();
    if (IsFarmNoticeDue()) {
        UISuccessful::SetType(UISuccessfullType::Chicken,
                              MultiLanguage::GetLanguageStringById(kCongratulationsRow),
                              MultiLanguage::GetLanguageStringById(kYouHaveGotRow) + " 1 " +
                                  MultiLanguage::GetLanguageStringById(kChickenRow));
        ui.OpenPanel(UIPanelType::UISuccessful);
        engine::Preferences::Store().SetInt(kChickenHasOpenKey, 1);
        // Makes listeners such as the bottom tab bar redraw once the notice is recorded.
        LevelDataManager::Instance().actionOpenLevelChanged.Raise();
        return;
    }
    if (PopupExists(UIPanelType::UIPiggyBank) && IsNewPiggyDue()) {
        // Marked as read before the panel opens, so the announcement is already spent when it
        // shows.
        PiggyBankModel::Instance().SetNewReaded();
        ui.OpenPanel(UIPanelType::UIPiggyBank);
        return;
    }
    if (PopupExists(PanelType::UISpin) && PanelSpin::ShouldShowSpin()) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UISpin);
        return;
    }
    DailyLoginMode& daily = DailyLoginMode::Instance();
    if (PopupExists(UIPanelType::UIDailyLogin) && daily.CanPopUp()) {
        ui.OpenPanel(UIPanelType::UIDailyLogin);
        daily.SavePopUpTime();
        return;
    }
    if (nextAction == LevelNextAction::PopUpPlayPanel) TryGotoGameScene();
    // Cleared after use, so a later call, for example when network time arrives, does not start
    // the level again.
    nextAction = LevelNextAction::NoAction;
}

void Menu::TryGotoGameScene() {
    LivesModel& lives = LivesModel::Instance();
    PanelManager* panels = PanelManager::instance;
    // Either a life or a running unlimited period is enough to play; the shop opens only when both
    // are lacking.
    if (lives.CurrentLives() <= 0 && lives.GetUnlimitedLeftTime() <= 0) {
        // No life to play with and no unlimited period: the lives shop instead.
        if (panels) panels->EnterPanel(PanelType::LivesShop);
        return;
    }
    LevelDataManager& levels = LevelDataManager::Instance();
    // While few levels are open the goal panel is skipped and the game scene starts directly, with
    // the score reset here first.
    if (levels.OpenLevelsCount() > kDirectStartLevels) {
        if (panels) panels->EnterPanel(PanelType::UIPlayGoal);
        return;
    }
    levels.SetCurrentScore(0);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneGame();
}

// Goes through the popup checks again when the time arrives, but not while the screen is hidden.
void Menu::NetTimeHaveGot() {
    if (gameObject()->activeInHierarchy()) DoNextAction();
}

void Menu::RefreshContent() {
    if (engine::Text* text = textLevel) {
        text->SetText(MultiLanguage::GetLanguageStringById(kLevelRow) + " " +
                      std::to_string(LevelDataManager::Instance().PlayableLevel(
                          LevelDataManager::Instance().OpenLevelsCount())));
        // Runs after each new text, because a change of language may need a different font.
        MultiLanguage::SetFont(text);
    }
}

void Menu::RefreshCounters() {
    if (engine::Text* text = textCoins) text->SetText(std::to_string(DataManager::GetGoldCount()));
    // Uses the shown count, not the credited one, so the label rises as the stars land.
    if (engine::Text* text = textChestStars)
        text->SetText(std::to_string(StarChestItem::ShownStars()) + "/" +
                      std::to_string(StarChestModel::MAX_STARS));
}

// Scales a sprite to match the camera view along the view's longer side and centres it there. With
// orthographic size 5 and aspect 0.5 the view is 10 high and 5 wide, so a sprite 4 units high is
// scaled by 10 / 4 = 2.5.
void Menu::MatchingAnimatorToCamera(engine::GameObject* obj) {
    engine::Camera* camera = engine::Camera::main();
    auto* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!camera || !sprite) return;
    const float viewHeight = 2 * camera->orthographicSize();
    const float viewWidth = viewHeight * camera->aspect();
    engine::Transform& t = obj->transform();
    const engine::Vector3 world = t.lossyScale();
    // Absolute values keep a mirrored sprite, with its negative scale, from giving a negative
    // factor.
    const float width = std::abs(sprite->size().x * world.x);
    const float height = std::abs(sprite->size().y * world.y);
    // A sprite without extent on that side keeps its scale, which also avoids dividing by zero.
    const float factor = viewHeight >= viewWidth ? (height > 0 ? viewHeight / height : 1.0f)
                                                 : (width > 0 ? viewWidth / width : 1.0f);
    t.SetLocalScale(t.localScale() * factor);
    const engine::Vector3 eye = camera->transform().position();
    // Keeps the sprite's own z, so its depth relative to other objects does not change.
    t.SetPosition({eye.x, eye.y, t.position().z});
}

void Menu::OnButtonPlayTaped() {
    PlayTap();
    TryGotoGameScene();
}

void Menu::OnButtonMenuTaped() {
    PlayTap();
    // Set before the panel enters, so the settings open for the level screen.
    PanelPause::type = SettingType::Level;
    // The settings panel is a panel of the stack framework here, the one the back key opens too.
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UISetting);
}
