#pragma once
// The continue offer, shown when no card can be played and the level is not yet lost: five more stock
// cards (free with an Add5Cards booster, else for coins at a price that rises each showing in the
// level), three for a video, the win-moves wheel, or ending the level with a two-tap button that
// appears after a countdown.
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/UIBasePanel.h"
#include "foundation/UIPanelSingleton.h"

class PanelContinue : public UIPanelSingleton<PanelContinue, UIBasePanel> {
public:
    static constexpr const char* kEndGameColorKey = "SetEndGameColor";
    // The red outline under the end-game picture, the one child the install's look switches.
    static constexpr const char* kEndGameOutlineName = "Outline";
    static constexpr const char* kAddByVideoKey = "add_by_video";  // + year + day of the year
    static constexpr const char* kMyVersionKey = "MyVersion";
    static constexpr const char* kUfoKey = "UFO";
    static constexpr int kAdd5CardsIndex = 2;
    static constexpr int kDailyVideoLimit = 15;
    static constexpr int kTextNextFreeSpin = 38;
    static constexpr int kFreeRow = 19;

    // Set in the layout.
    engine::Ref<engine::GameObject> objAddByVideo;
    engine::Ref<engine::GameObject> buttenEndGameSmall;
    engine::Ref<engine::GameObject> buttenEndGameBig;
    std::vector<engine::Ref<engine::RectTransform>> buttons;
    // Showings in this level while no Add5Cards was owned; the board clears it at each level start.
    static inline int count = 0;
    int price = 0;
    engine::Ref<engine::Text> peiceText;
    engine::Ref<engine::GameObject> timer;
    engine::Ref<engine::RectTransform> quitTip;
    engine::Ref<engine::GameObject> add5Price;
    engine::Ref<engine::Text> add5Count;
    engine::Ref<engine::Image> endGameImage;
    engine::Ref<engine::Text> textNextFreeSpin;
    engine::Ref<engine::Button> buttonWinMoves;
    // Video continues used in this level; the board clears it at each level start.
    static inline int levelVideoAddCardsTimes = 0;
    engine::Ref<engine::Image> timerImage;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> goldcardTip;
    engine::Ref<engine::GameObject> ufoTip;
    engine::Ref<engine::GameObject> lifeTip;
    bool isTiped = false;

    void OnEnter() override;
    void OnExit() override;

    void AddCard();
    void OnButtonWatchTaped();
    void OnButtonWinCardsTaped();
    void ButtonEndGame();
    // The reward of a watched video.
    void Add3Card();
    void RefreshWinCards();

    static int GetTodayAddByVideoTimes();
    static void AddTodayAddByVideoTimes();

private:
    static std::string TodayAddByVideoKey();
    bool IsVideoOfferShown() const;
    void StartCountdown();
    void EndCountdown();
    void StartAddCards(int cards);

    engine::Tween countdown;
};
