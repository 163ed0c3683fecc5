/*
 * Draws a map button from the saved stage data and plays the collection of its stars. The
 * ShowButtonState without arguments settles range, lock and stars, then passes the lock to the
 * overload, which sets the looks and rebinds the tap. CollectStar is a timed sequence: it drops
 * the earned stars into place, then calls StarFlyAni for those not yet collected. StarFlyAni
 * records the star first and animates a copy, so the button keeps its own star.
 */
#include "map/LevelButton.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/Scene.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Outline.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "map/PanelLevel.h"

namespace {

constexpr float kStarScale[3] = {0.21f, 0.25f, 0.21f};
// Chosen by star index, not by order of arrival: with three stars to collect, the third flies
// first and plays the third sound.
constexpr SoundName kCollectSound[3] = {SoundName::LevelStarCollect1, SoundName::LevelStarCollect2,
                                        SoundName::LevelStarCollect3};

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

bool LevelButton::IsHardLevel(int level) {
    return std::find(std::begin(DataManager::hardLevel), std::end(DataManager::hardLevel), level) !=
           std::end(DataManager::hardLevel);
}

void LevelButton::ShowButtonState() {
    // A recycled page can give a button a level past the last stage; it is hidden before any stage
    // data is read for it.
    const bool inRange = levelIndex > 0 && levelIndex <= DataManager::stageMax;
    gameObject()->SetActive(inRange);
    if (!inRange) return;
    if (engine::Text* text = levelIndexText) text->SetText(std::to_string(levelIndex));
    // A level that is already open is still drawn locked while the unlock animation names it in
    // lockedLookLevel.
    ShowButtonState(levelIndex <= LevelDataManager::Instance().OpenLevelsCount() &&
                    levelIndex != lockedLookLevel);
    const int stars = DataManager::GetStageStars(levelIndex);
    for (int i = 0; i < 3; ++i)
        if (engine::GameObject* star = levelButtonStar[static_cast<std::size_t>(i)])
            star->SetActive(i < stars);
}

void LevelButton::ShowButtonState(bool open) {
    open_ = open;
    const bool hard = IsHardLevel(levelIndex);
    if (auto* button = GetComponent<engine::Button>()) {
        // The button is redrawn for new levels many times, so old listeners go first; otherwise
        // one tap would open the panel repeatedly, and a locked button would keep its tap.
        button->RemoveAllListeners();
        if (open) button->AddListener(this, [this] { ShowLevelPanel(); });
    }
    if (engine::Image* image = levelButtonImage) {
        image->SetSprite(levelButtonSprite[hard ? 1 : 0]);
        image->SetColor(open ? engine::Color::White() : materialGray);
    }
    if (engine::GameObject* tag = hardTag) tag->SetActive(hard);
    if (engine::Text* text = levelIndexText) {
        text->gameObject()->SetActive(true);
        // An open hard level picks colour 1 + 2 = 3, a locked normal one colour 0.
        if (auto* outline = text->GetComponent<engine::Outline>())
            outline->SetEffectColor(color[static_cast<std::size_t>((open ? 1 : 0) + 2 * (hard ? 1 : 0))]);
    }
}

void LevelButton::ShowLevelPanel() {
    LevelDataManager& levels = LevelDataManager::Instance();
    // The current level and the hard flag are set before the panel enters, so they are ready when
    // it opens. With eight open levels or fewer the flag keeps its earlier value.
    levels.SetCurrentLevel(levelIndex);
    if (levels.OpenLevelsCount() > 8) PanelLevel::isHard = IsHardLevel(levelIndex);
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIPlayGoal);
}

engine::Sequence LevelButton::CollectStar(engine::Vector3 target) {
    const int n = std::clamp(DataManager::GetStageStars(levelIndex), 0, 3);
    // Stars that were not earned are also switched on, but they stay at scale zero and so remain
    // invisible.
    for (auto& ref : levelButtonStar) {
        if (engine::GameObject* star = ref) {
            star->SetActive(true);
            star->transform().SetLocalScale({0, 0, 0});
            star->transform().SetLocalPosition({0, 50, 0});
        }
    }
    co_await engine::seconds(0.2);
    for (int i = 0; i < n; ++i) {
        engine::GameObject* star = levelButtonStar[static_cast<std::size_t>(i)];
        if (!star) continue;
        // The last star drops first: with n = 3 the delays are 0.6, 0.3 and 0 s for stars 0, 1 and
        // 2.
        const float delay = static_cast<float>(n - 1 - i) * kStarTime;
        engine::Transform& t = star->transform();
        engine::Tweens::Scale(t, kStarScale[i], 0.15f).SetDelay(delay);
        engine::Tweens::LocalMove(t, starPos[static_cast<std::size_t>(i)], kStarTime)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutBack);
        Invoke("LevelShowStar" + std::to_string(i), delay, [] { Play(SoundName::LevelShowStar); });
    }
    // Outlasts the drops: for three stars it waits 1.0 s, and the last one settles at 0.6 + 0.3 =
    // 0.9 s.
    co_await engine::seconds(0.1 + kStarTime * n);
    for (int i = n - 1; i >= 0; --i) {
        // A star collected earlier is passed over without a pause, so the remaining flights stay
        // 0.3 s apart.
        if (DataManager::GetStarCollectState(levelIndex, i)) continue;
        StarFlyAni(i, target);
        co_await engine::seconds(kStarTime);
    }
    co_await engine::seconds(1.0);
}

void LevelButton::StarFlyAni(int starIndex, engine::Vector3 target) {
    // The star counts for the star bonus as it is marked collected, before it flies, so leaving the map
    // during the flight loses no star.
    DataManager::SetStarCollectState(levelIndex, starIndex, true);
    DataManager::ChangeStarBonusStarCount(1);
    engine::GameObject* star = levelButtonStar[static_cast<std::size_t>(starIndex)];
    // The count above stands even when there is no star object to animate.
    if (!star) return;
    // Made beside the star and then put under it: a copy made straight into its own original would
    // copy itself again.
    engine::Transform* parent = star->transform().parent();
    engine::GameObject* copy = scene().Instantiate(*star, parent ? parent->gameObject() : gameObject());
    engine::Transform& t = copy->transform();
    t.SetParent(&star->transform(), false);
    // From here scales are relative to the star above it: 2.5 under a middle star resting at 0.25
    // shows as 0.625.
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalScale({1, 1, 1});
    copy->SetActive(true);
    // A canvas of its own lets the copy sort by its own order instead of its parent's while it
    // crosses the map.
    auto* canvas = copy->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(10);
    if (engine::GameObject* trail = starTrailPrefab) {
        engine::GameObject* tail = scene().Instantiate(*trail, copy);
        tail->transform().SetLocalPosition({0, 0, 0});
        tail->SetActive(true);
        scene().Destroy(tail, 1.0f);
    }
    engine::Tweens::Scale(t, 2.5f, 0.25f);
    engine::Tweens::Scale(t, 0.5f, 0.25f).SetDelay(0.55f);
    if (auto* image = copy->GetComponent<engine::Image>())
        engine::Tweens::Fade(*image, 0, 0.2f).SetDelay(1.0f);
    engine::Tweens::LocalMove(t, {-50, -50, 0}, 0.2f);
    // Starts when the short sidestep ends at 0.2 s and lands at 0.7 s, before the copy is
    // destroyed at 0.8 s, so the landing sound still plays.
    engine::Tweens::Move(t, target, 0.5f)
        .SetDelay(0.2f)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([starIndex] { Play(kCollectSound[starIndex]); });
    scene().Destroy(copy, 0.8f);
}
