#pragma once
// The endless level map: a vertical scroll through all levels with three recycled pages of level
// buttons, the avatar on the level it centres on, the unlock animation of a level just opened, the level
// boxes along the road and the popup chain that runs each time the map has positioned itself. The
// map's level-end panels leave their requests in isNext, isRetry and isUnlockLevel.
#include <array>
#include <filesystem>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Sequence.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/MonoSingleton.h"
#include "map/LevelButton.h"
#include "map/MapSlice.h"
#include "rewards/LevelBox.h"

class UIMap : public MonoSingleton<UIMap> {
public:
    static constexpr const char* kLayoutName = "UIMap";
    // Counts the runs in which the map was shown; the welcome shows on the first.
    static constexpr const char* kPlayTimesKey = "PalyGameTimes";
    static constexpr float kTopPosY = 99990;
    // Where the avatar stands in the scroll view after positioning.
    static constexpr float kAvatarViewY = 500;
    static constexpr int kPageCount = 3;

    // ---- Set in the layout ----
    engine::Ref<engine::RectTransform> avatar;
    engine::Ref<engine::GameObject> avatarLight;
    engine::Ref<engine::ScrollView> scrollRect;
    float scrollOriginalPosY = 0;
    std::array<engine::Ref<MapSlice>, kPageCount> mapSlice;
    std::array<engine::Ref<engine::RectTransform>, kPageCount> mapSliceRect;
    float totalHieght = 5758;
    std::array<engine::Vector3, kPageCount> mapSliceOriginalPos{};
    std::array<float, kPageCount> mapSliceHeight{};
    std::array<float, kPageCount> mapSliceOriginalPosY{};
    int openedMaxLevel = 1;
    std::vector<engine::Ref<LevelBox>> levelBox;
    engine::Ref<LevelButton> targetLevelButton1;
    engine::Ref<LevelButton> targetLevelButton2;
    float endPosY = 40670.16f;
    engine::Ref<engine::GameObject> objWelcome;
    engine::Ref<engine::GameObject> unlockEffet;
    engine::Ref<engine::GameObject> taskTipMask;
    // The star-bonus button and its counter; the level before the centred one flies its new stars here.
    engine::Ref<engine::GameObject> starBonusIcon;
    engine::Ref<engine::Text> starBonusText;

    // Requests of the map's level-end panels, taken up at the next initialisation; memory only.
    static inline bool isNext = false;
    static inline bool isRetry = false;
    static inline bool isUnlockLevel = false;

    // Prepares and positions the map.
    void Init();
    // The scroll position has changed.
    void OnMove();
    int GetOpenedMaxLevel() const;
    // Clamps the scroll position and places and relabels the three pages for it.
    void SetMapSlicePos();
    // Finds the button of openedMaxLevel, runs the popup chain and brings the avatar into view.
    void MoveMapToLevel();
    // The arrival popups; true when one was opened (or the timed quest was found complete), which
    // cancels the pending requests.
    bool ShowPanel();
    // The level boxes' pass; true when one of them started.
    bool OpenBox();
    // Whether the level before openedMaxLevel has earned stars not yet collected.
    bool CollectStar() const;
    // The timed quest's target, read from the quest list ("TaskData") by the saved index.
    enum class TaskEntry { Found, Missing, Unreadable };
    static TaskEntry CurrentTaskTarget(int& target);
    // Where the quest list is read from; tests point it at a file of their own (empty: the resource).
    static inline std::filesystem::path taskDataPath;

    engine::Sequence UnlockLevel(float waitTime);
    engine::Sequence MoveNext(float waitTime);
    void HideBottomAds();
    // The star-bonus button: the box when the counter is full, else its info panel.
    void OpenStarBonus();
    void ShowStarCount();

    // The whole scroll range has been searched without finding the button of this level.
    bool lastSearchFound = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Places the content at (0, y) and the pages for it.
    void PlaceContent(float y);
    // Searches the scroll range for the buttons of `level` and the level before it.
    bool SearchLevel(int level);
    void PutAvatarOn(LevelButton* button);
    engine::Sequence InitAtEndOfFrame();

    engine::Subscription moved_;
    engine::Subscription starsChanged_;
};
