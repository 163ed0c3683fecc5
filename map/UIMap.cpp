/*
 * Drives an endless map with three pages that are shifted and relabelled as the content scrolls.
 * Enabling it leads, at the end of the frame, to Init, which restores and measures the pages, and
 * then to MoveMapToLevel, which finds the level, lets a waiting panel go first and places the
 * avatar. isNext, isRetry and isUnlockLevel are requests that are used once and then cleared. The
 * unlock and next-level steps run on as sequences, and they read the target buttons and
 * openedMaxLevel left by the search.
 */
#include "map/UIMap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "economy/BottomAds.h"
#include "economy/ItemRateModel.h"
#include "economy/PanelRate.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UISuccessful.h"
#include "localization/MultiLanguage.h"
#include "map/Menu.h"
#include "map/PanelLevel.h"
#include "rewards/DailyLoginModel.h"
#include "rewards/PanelStarBonus.h"

namespace {

constexpr const char* kTag = "UIMap";
constexpr std::size_t kMaxTaskDataBytes = 1 << 20;

void EnterPanel(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

void TouchOn(bool on) {
    if (SceneMngr* scenes = SceneMngr::Instance()) {
        if (on)
            scenes->EnableEventSystem();
        else
            scenes->DisableEventSystem();
    }
}

// A missing object counts as not shown, so without the tip mask the play panel may open.
bool IsShown(const engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

std::optional<std::string> ReadTaskData() {
    const std::filesystem::path path = UIMap::taskDataPath.empty()
                                           ? std::filesystem::path(QB_RESOURCE_DIR) / "TaskData.xml"
                                           : UIMap::taskDataPath;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A missing file or one over 1,048,576 bytes is refused before any of it is read.
    // CurrentTaskTarget turns an empty result into Unreadable.
    if (ec || size > kMaxTaskDataBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

void UIMap::Awake() {
    MonoSingleton::Awake();
    // The layout's resting places are noted before anything scrolls: SetMapSlicePos measures the
    // scroll from the first, and Init puts the pages back on the others.
    if (engine::ScrollView* scroll = scrollRect)
        if (engine::RectTransform* content = scroll->content())
            scrollOriginalPosY = content->anchoredPosition().y;
    for (int p = 0; p < kPageCount; ++p)
        if (engine::RectTransform* rect = mapSliceRect[p])
            mapSliceOriginalPos[p] = rect->transform().localPosition();
    engine::KeyValueStore& store = engine::Preferences::Store();
    // Counts each Awake. A fresh store goes from 0 to 1, the one value that shows the welcome
    // object.
    const int times = store.GetInt(kPlayTimesKey, 0) + 1;
    store.SetInt(kPlayTimesKey, times);
    if (engine::GameObject* welcome = objWelcome) welcome->SetActive(times == 1);
}

void UIMap::OnEnable() {
    // Both subscriptions capture this and are dropped in OnDisable, so they last only while the
    // map is enabled.
    if (engine::ScrollView* scroll = scrollRect)
        moved_ = scroll->onValueChanged().Subscribe([this](engine::Vector2) { OnMove(); });
    Invoke("HideBottomAds", 0.1f, [this] { HideBottomAds(); });
    starsChanged_ = DataManager::OnStarBonusStarCountChange.Subscribe([this](int) { ShowStarCount(); });
    ShowStarCount();
    // The level side has just switched to the map; it is set up once the frame's own work is done.
    StartSequence(InitAtEndOfFrame());
}

void UIMap::OnDisable() {
    moved_.Reset();
    starsChanged_.Reset();
    // An unlock cut short would otherwise leave its level looking locked on the next visit.
    LevelButton::lockedLookLevel = 0;
    // A positioning or continuation cut short by leaving the map must not leave touch input off.
    TouchOn(true);
}

engine::Sequence UIMap::InitAtEndOfFrame() {
    co_await engine::endOfFrame();
    Init();
}

void UIMap::ShowStarCount() {
    if (engine::Text* text = starBonusText)
        text->SetText(std::to_string(DataManager::GetStarBonusStarCount()) + "/" +
                      std::to_string(PanelStarBonus::kStarsToOpen));
}

void UIMap::OpenStarBonus() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    EnterPanel(DataManager::GetStarBonusStarCount() >= PanelStarBonus::kStarsToOpen
                   ? PanelType::StarBonus
                   : PanelType::StarBonusInfo);
}

void UIMap::HideBottomAds() {
    if (BottomAds* bar = BottomAds::Instance()) bar->Init();
}

void UIMap::Init() {
    engine::ScrollView* scroll = scrollRect;
    if (!scroll || !scroll->content()) return;
    scroll->SetEnabled(true);
    // The map's arrival stands in for the level screen's: a start the level-end screens left for the
    // level screen would otherwise wait until the player next goes there.
    Menu::nextAction = LevelNextAction::NoAction;
    // An earlier visit leaves the pages shifted by whole cycles. They go back to their layout
    // places before the measuring below; otherwise that shift would become part of the base
    // position and be added again.
    for (int p = 0; p < kPageCount; ++p)
        if (engine::RectTransform* rect = mapSliceRect[p])
            rect->transform().SetLocalPosition(mapSliceOriginalPos[p]);
    openedMaxLevel = GetOpenedMaxLevel();
    for (int p = 0; p < kPageCount; ++p) {
        if (engine::RectTransform* rect = mapSliceRect[p]) {
            mapSliceHeight[p] = rect->rect().height;
            mapSliceOriginalPosY[p] = rect->anchoredPosition().y;
        }
    }
    SetMapSlicePos();
    MoveMapToLevel();
}

// A next or retry request centres the map on the current level, which may be an old one played
// again; otherwise the count of open levels serves as the level number. It must be read before
// MoveMapToLevel clears the requests.
int UIMap::GetOpenedMaxLevel() const {
    LevelDataManager& levels = LevelDataManager::Instance();
    return isNext || isRetry ? levels.CurrentLevel() : levels.OpenLevelsCount();
}

void UIMap::OnMove() {
    SetMapSlicePos();
}

// Holds the scroll within its range, then gives each page the cycle it has to show and moves it
// there. It runs on every scroll change and after each placement by code.
void UIMap::SetMapSlicePos() {
    engine::ScrollView* scroll = scrollRect;
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) return;
    const float y = content->anchoredPosition().y;
    if (y > kTopPosY)
        content->SetAnchoredPosition({0, kTopPosY});
    else if (y < endPosY)
        content->SetAnchoredPosition({0, endPosY});
    const float H = totalHieght;
    // d is the distance scrolled from rest, c the full cycles in it and m the remainder. The
    // division needs totalHieght to be at least 1.
    const float d = scrollOriginalPosY - content->anchoredPosition().y;
    const int c = static_cast<int>(d / std::floor(H));
    const float m = std::fmod(d, H);
    std::array<int, kPageCount> cycles = {c, c, c};
    // Near the edge of a cycle one page works for the neighbouring cycle, so no gap shows. With H
    // 3000 and pages of 1000, d = 5500 gives c = 1 and m = 2500; that is above 2333, so the first
    // page moves on to cycle 2. At d = 3200, m = 200 is below 667, so the last page stays behind
    // in cycle 0.
    if (m > H - mapSliceHeight[kPageCount - 1] / 1.5f) cycles[0] = c + 1;
    if (m < mapSliceHeight[0] / 1.5f) cycles[kPageCount - 1] = c - 1;
    for (int p = 0; p < kPageCount; ++p) {
        if (engine::RectTransform* rect = mapSliceRect[p])
            rect->SetAnchoredPosition({0, mapSliceOriginalPosY[p] + static_cast<float>(cycles[p]) * H});
        if (MapSlice* page = mapSlice[p]) page->SetMapSlice(cycles[p]);
    }
}

// Updates the pages at once instead of waiting for the scroll callback, so that SearchLevel can
// read the new level numbers straight away.
void UIMap::PlaceContent(float y) {
    if (engine::ScrollView* scroll = scrollRect)
        if (engine::RectTransform* content = scroll->content()) content->SetAnchoredPosition({0, y});
    SetMapSlicePos();
}

// Finds a level by scrolling to it: each step moves the content one cycle, has the pages
// relabelled and reads their buttons. On success the content stays there and targetLevelButton1 is
// the level's button; targetLevelButton2 is the one of the level before, or null if none was seen.
bool UIMap::SearchLevel(int level) {
    targetLevelButton1 = nullptr;
    targetLevelButton2 = nullptr;
    engine::ScrollView* scroll = scrollRect;
    if (!scroll || !scroll->content() || totalHieght <= 0) return false;
    // The search steps one cycle at a time and ends at the far end of the scroll range, where the
    // content is held, so a level that no position shows ends it too.
    for (int k = 0;; ++k) {
        // At an exact cycle the last page still shows the cycle before. A level on the last page
        // of cycle 2 is therefore found at step 3, not at step 2.
        const float y = scrollOriginalPosY - static_cast<float>(k) * totalHieght;
        PlaceContent(y);
        for (auto& pageRef : mapSlice) {
            MapSlice* page = pageRef;
            if (!page) continue;
            for (auto& buttonRef : page->levelButton) {
                LevelButton* button = buttonRef;
                if (!button) continue;
                // Only a level of the map can be found: a button past the last level stands hidden.
                if (button->levelIndex < 1 || button->levelIndex > DataManager::stageMax) continue;
                if (button->levelIndex == level - 1) targetLevelButton2 = button;
                if (button->levelIndex == level) {
                    targetLevelButton1 = button;
                    // Ends this page only. The later pages are still read, because the level
                    // before the first one of a cycle stands on the last page.
                    break;
                }
            }
        }
        if (targetLevelButton1) return true;
        // Stops once the far end is reached, or once the content was held above the place asked
        // for; more steps would show the same pages again.
        if (y <= endPosY || scroll->content()->anchoredPosition().y > y) return false;
    }
}

void UIMap::PutAvatarOn(LevelButton* button) {
    engine::RectTransform* marker = avatar;
    if (!marker || !button) return;
    marker->transform().SetPosition(button->transform().position());
}

void UIMap::MoveMapToLevel() {
    // Keeps the answer for the level really asked for; the fallback search below does not change
    // it.
    lastSearchFound = SearchLevel(openedMaxLevel);
    if (!lastSearchFound) {
        // A level no page can show (none yet open, or beyond the last level): centre on the nearest one.
        const int nearest = std::clamp(openedMaxLevel, 1, DataManager::stageMax);
        engine::Log::Warning(kTag, "level " + std::to_string(openedMaxLevel) +
                                       " is outside the map; it shows level " + std::to_string(nearest));
        SearchLevel(nearest);
    }
    // Runs before the requests are used: when a finished quest or a waiting panel takes the turn,
    // it clears isNext and isRetry, so no play panel opens over it.
    ShowPanel();

    engine::RectTransform* marker = avatar;
    // The order matters: the scroll is worked out from the avatar's new place, so that it comes to
    // stand at kAvatarViewY unless the scroll range stops it.
    const auto standOn = [this, marker](LevelButton* button) {
        PutAvatarOn(button);
        if (marker) PlaceContent(kAvatarViewY - marker->anchoredPosition().y);
    };
    if (isUnlockLevel) {
        isUnlockLevel = false;
        if (engine::GameObject* light = avatarLight) light->SetActive(false);
        // The view is centred on the new level first. Then the avatar alone goes back to the level
        // before, from where UnlockLevel makes it jump.
        standOn(targetLevelButton1.Get());
        PutAvatarOn(targetLevelButton2.Get());
        StartSequence(UnlockLevel(0));
    } else {
        if (engine::GameObject* light = avatarLight) light->SetActive(true);
        standOn(targetLevelButton1.Get());
    }

    // New stars of the level before fly into the star bonus's counter.
    if (CollectStar())
        if (LevelButton* before = targetLevelButton2)
            if (engine::GameObject* icon = starBonusIcon)
                before->StartSequence(before->CollectStar(icon->transform().position()));

    // Touch stays off while a request is carried out. It comes back at the end of this method or,
    // for isNext, at the end of MoveNext.
    TouchOn(false);
    if (isNext) {
        isNext = false;
        StartSequence(MoveNext(1));
        return;
    }
    if (isRetry) {
        isRetry = false;
        if (!IsShown(taskTipMask.Get())) {
            LevelDataManager& levels = LevelDataManager::Instance();
            // With 8 or fewer open levels isHard keeps the value it had.
            if (levels.OpenLevelsCount() > 8)
                PanelLevel::isHard = LevelButton::IsHardLevel(levels.CurrentLevel());
            EnterPanel(PanelType::UIPlayGoal);
        }
    }
    TouchOn(true);
}

// Writes target only when it returns Found. Index 4 looks for the entry Task4 with a whole number
// in Count. Missing means a readable list without such an entry, and only that makes ShowPanel
// reset the saved index; Unreadable covers the file, its parsing and a different root.
UIMap::TaskEntry UIMap::CurrentTaskTarget(int& target) {
    const std::optional<std::string> text = ReadTaskData();
    if (!text) return TaskEntry::Unreadable;
    const std::optional<engine::XmlDocument> document = engine::XmlDocument::Parse(*text);
    if (!document || document->Root().Name() != "TaskData") return TaskEntry::Unreadable;
    const int index = DataManager::GetTaskIndex();
    const engine::XmlNode entry = document->Root().Child("Task" + std::to_string(index));
    const std::optional<int> count = entry ? entry.Child("Count").TextInt() : std::nullopt;
    if (!count) return TaskEntry::Missing;
    target = *count;
    return TaskEntry::Found;
}

// Enters at most one panel. The order is finished quest, box, piggy bank, daily login, and the
// first that applies returns true and drops the next and retry requests. A finished quest enters
// no panel here.
bool UIMap::ShowPanel() {
    const auto clearRequests = [] {
        isNext = false;
        isRetry = false;
    };
    int target = 0;
    const TaskEntry entry = CurrentTaskTarget(target);
    if (entry == TaskEntry::Found && DataManager::GetTaskCount() >= target) {
        clearRequests();
        return true;
    }
    if (entry == TaskEntry::Missing) {
        // No quest entry for the saved index: the quest counts as running. An index past the end of the
        // list goes back to its first quest; 0 is left to the quest widget, which sets up the first
        // quest itself. A list that cannot be read changes nothing.
        const int index = DataManager::GetTaskIndex();
        if (index != 0) {
            engine::Log::Warning(kTag,
                                 "the timed quest " + std::to_string(index) +
                                     " is not in the quest list; the quest starts again from the first");
            DataManager::SetTaskIndex(1);
        }
    }
    if (OpenBox()) {
        clearRequests();
        EnterPanel(PanelType::BoxBonus);
        return true;
    }
    if (DataManager::ShowPiggyBankPanel()) {
        clearRequests();
        EnterPanel(PanelType::PiggyBank);
        return true;
    }
    if (DailyLoginModel::Instance().GetNextBonusTime() == 0) {
        clearRequests();
        EnterPanel(PanelType::UIDailyLogin);
        return true;
    }
    return false;
}

bool UIMap::OpenBox() {
    bool started = false;
    // ShowState stands before the "or", so each box is updated even after one has started; the
    // other way round, the rest would be skipped.
    for (auto& ref : levelBox)
        if (LevelBox* box = ref) started = box->ShowState() || started;
    // A box started late in the pass passes the earlier ones, which drew their looks before it.
    if (started)
        for (auto& ref : levelBox)
            if (LevelBox* box = ref) box->ShowBox();
    return started;
}

bool UIMap::CollectStar() const {
    const int level = openedMaxLevel - 1;
    // Looks at the level before the one shown. With 2 stars, collect states 0 and 1 are checked,
    // and one uncollected star is enough; with no stars the answer is false.
    const int stars = DataManager::GetStageStars(level);
    for (int s = 0; s < stars; ++s)
        if (!DataManager::GetStarCollectState(level, s)) return true;
    return false;
}

// Plays the unlock in about 1.65 s. The avatar rises for 0.65 s and drops for 0.35 s; the sound
// and effect come at 0.85 s, the button shrinks from 0.95 s, turns open at 1.15 s and grows back,
// and the light returns at the end.
engine::Sequence UIMap::UnlockLevel(float waitTime) {
    (void)waitTime;
    const int n = openedMaxLevel;
    LevelButton* b = targetLevelButton1;
    engine::RectTransform* marker = avatar;
    if (!b || !marker) co_return;
    // The level stays saved as open: only its look is locked while the animation runs (also when the
    // pages are relabelled meanwhile), so leaving in the middle cannot close it again.
    LevelButton::lockedLookLevel = n;
    b->ShowButtonState(false);
    const engine::Vector3 at = b->transform().position();
    engine::Tweens::Move(marker->transform(), at + engine::Vector3{0, 1, 0}, 0.65f)
        .SetEase(engine::Ease::OutQuad);
    co_await engine::seconds(0.65);
    // Pointers taken before a wait may be out of date after it, so the button and avatar are read
    // again from their refs, and the sequence ends if one is gone. The later waits do the same for
    // the button.
    if (!(b = targetLevelButton1) || !(marker = avatar)) co_return;
    engine::Tweens::Move(marker->transform(), b->transform().position(), 0.35f).SetEase(engine::Ease::InQuad);
    co_await engine::seconds(0.2);
    if (!(b = targetLevelButton1)) co_return;
    DataManager::SetStageStatus(n, false);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::UnlockLevel);
    engine::GameObject* effect = nullptr;
    if (engine::GameObject* effectTemplate = unlockEffet) {
        engine::Transform* parent = b->transform().parent();
        effect = scene().Instantiate(*effectTemplate, parent ? parent->gameObject() : gameObject());
        effect->SetActive(true);
        // Kept at zero size for the first 0.1 s, then set to full size in one step.
        effect->transform().SetLocalScale({0, 0, 0});
        effect->transform().SetLocalPosition(b->transform().localPosition() + engine::Vector3{-5, 90, 0});
        scene().Destroy(effect, 1.1f);
    }
    // Held by a ref across the wait, since the object has its destruction already scheduled.
    engine::Ref<engine::GameObject> effectRef(effect);
    co_await engine::seconds(0.1);
    if (engine::GameObject* e = effectRef) e->transform().SetLocalScale({1, 1, 1});
    if (!(b = targetLevelButton1)) co_return;
    engine::Tweens::Scale(b->transform(), 0, 0.2f);
    co_await engine::seconds(0.2);
    // Lifted before the button check, so the locked look ends even if the button has gone, and
    // before ShowButtonState(true) draws the open look.
    LevelButton::lockedLookLevel = 0;
    if (!(b = targetLevelButton1)) co_return;
    b->ShowButtonState(true);
    engine::Tweens::Scale(b->transform(), 1, 0.2f);
    co_await engine::seconds(0.5);
    if (engine::GameObject* light = avatarLight) light->SetActive(true);
}

// Finishes the step to the next level after the wait. One panel at most follows: the chicken gift,
// the rating prompt or the play panel, and none while the task tip is showing.
engine::Sequence UIMap::MoveNext(float waitTime) {
    co_await engine::seconds(waitTime);
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(openedMaxLevel);
    if (!IsShown(taskTipMask.Get())) {
        const bool hard = LevelButton::IsHardLevel(levels.CurrentLevel());
        const int open = levels.OpenLevelsCount();
        engine::KeyValueStore& store = engine::Preferences::Store();
        // The gift comes once. With kFarmOpenLevel or more levels open and the saved flag still 0,
        // it takes the place of the play panel, and the flag is set to 1 so that later runs take
        // this branch.
        if (open < Menu::kFarmOpenLevel || store.GetInt(Menu::kChickenHasOpenKey, 0) != 0) {
            ItemRateModel& rate = ItemRateModel::Instance();
            if (rate.ShouldRateUIPopUp(open)) {
                // The open count is recorded with the prompt, and shoudPopUpPlay is set because
                // the play panel is not entered here.
                rate.SetRateUIHasPopUp(open);
                EnterPanel(PanelType::UIRateUS);
                PanelRate::shoudPopUpPlay = true;
            } else {
                if (open > 8) PanelLevel::isHard = hard;
                EnterPanel(PanelType::UIPlayGoal);
            }
        } else {
            UISuccessful::SetType(UISuccessfullType::Chicken,
                                  MultiLanguage::GetLanguageStringById(Menu::kCongratulationsRow),
                                  MultiLanguage::GetLanguageStringById(Menu::kYouHaveGotRow) + " 1 " +
                                      MultiLanguage::GetLanguageStringById(Menu::kChickenRow));
            UIManager::Instance().OpenPanel(UIPanelType::UISuccessful);
            store.SetInt(Menu::kChickenHasOpenKey, 1);
            levels.actionOpenLevelChanged.Raise();
        }
    }
    // Matches the TouchOn(false) in MoveMapToLevel, which returns early when it starts this
    // sequence.
    TouchOn(true);
}
