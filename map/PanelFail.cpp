/*
 * Presents a lost level and books the loss. OnEnter raises the stored fail counters, takes a life,
 * fills the goal marks from the board's current counts and starts two delayed steps: the seed
 * count-up and the back-to-map button. Leaving cancels the delayed button, and Retry also flags
 * the map before it exits.
 */
#include "map/PanelFail.h"

#include <algorithm>
#include <string>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_SeedCount.h"
#include "economy/LivesModel.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "engine/core/Loop.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "map/PanelLevel.h"
#include "map/UIMap.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

template <class T>
void SetShown(T* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

// For a GameObject pointer both overloads fit equally well and the plain function wins over the
// template, so objects are switched directly and components through the object that owns them.
void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PanelFail::GetData() {
    PanelBase::GetData();
}

void PanelFail::OnEnter() {
    ArmLeave();
    const int L = LevelDataManager::Instance().CurrentLevel();
    engine::KeyValueStore& store = Store();
    store.SetInt(PanelLevel::kUfoKey, 0);
    if (engine::Button* ok = okButton) ok->SetInteractable(true);
    // Only a stored version above 1 counts as newer; exactly 1 or no value gets the points view at
    // once. Newer installs see retry and the video button, and ShowPoints later swaps retry for
    // the points.
    const bool newer = store.GetFloat("MyVersion", 0) > 1;
    SetShown(pointGo.Get(), !newer);
    SetShown(retryGo.Get(), newer);
    SetShown(videoButton.Get(), newer);
    SetShown(backToMapButton.Get(), false);
    store.SetInt("FailCount", store.GetInt("FailCount") + 1);
    store.SetInt("SaleOffPack", store.GetInt("SaleOffPack") + 1);
    SystemPorting::OpenFullScreenAd();
    Play(SoundName::Fail);
    gameObject()->SetActive(true);
    if (engine::GameObject* body = panel) {
        // A tween still running on the body is finished first, or it could go on moving the body
        // against the new slide from 1000 units below.
        engine::Tweens::Complete(body->transform());
        if (auto* rect = body->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, -1000});
            engine::Tweens::Anchor(*rect, {0, 0}, 0.5f);
        }
    }
    if (engine::Image* dim = mask) engine::Tweens::Fade(*dim, kMaskAlpha, kMaskFadeIn);
    // The flag keeps the loss from being reported again while it stays set. The life below is
    // outside this check and is taken on each entry.
    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::LoseStage(L);
    }
    LivesModel& lives = LivesModel::Instance();
    lives.SubtracALife();
    if (engine::Text* text = heartCount) text->SetText(std::to_string(lives.CurrentLives()));
    ShowTarget();
    // Stays at "0" when no seeds were earned, since ShowSeed then ends without touching the text.
    if (engine::Text* text = seedText) text->SetText("0");
    StartSequence(ShowSeed());
    Invoke("ShowBackToMapButton", 2.0f, [this] { ShowBackToMapButton(); });
}

// Hides every slot first, so goals from an earlier level cannot linger and a missing board leaves
// the area empty.
void PanelFail::ShowTarget() {
    SetShown(comboCard.Get(), false);
    SetShown(comboMark.Get(), false);
    for (int i = 0; i < kGoalSlots; ++i) {
        SetShown(normalCard[static_cast<std::size_t>(i)].Get(), false);
        SetShown(noramlMark[static_cast<std::size_t>(i)].Get(), false);
    }
    const GameManager* board = GameManager::instance;
    if (!board) return;
    const auto showSlot = [this](int i, bool blue, bool met) {
        // A level with more card goals than the layout has slots shows the first ones.
        if (i < 0 || i >= kGoalSlots) return;
        engine::Image* card = normalCard[static_cast<std::size_t>(i)];
        engine::Image* mark = noramlMark[static_cast<std::size_t>(i)];
        if (card) {
            card->SetSprite(cardSprite[blue ? 1 : 0]);
            card->gameObject()->SetActive(true);
        }
        if (mark) {
            mark->SetSprite(markSprite[met ? 0 : 1]);
            mark->gameObject()->SetActive(true);
        }
    };
    // Without a combo goal, blue cards fill the first slots and the other card goals follow. With
    // 2 blue goals (1 done) and 3 others (2 done), slot 0 is met, 1 is not, 2 and 3 are met and 4
    // is not, as far as the layout has slots.
    if (board->targetCombo <= 0) {
        for (int i = 0; i < board->blueCardCount + board->targetCard; ++i) {
            const bool blue = i < board->blueCardCount;
            const bool met =
                blue ? i < board->currentBlueCard : i - board->blueCardCount < board->currentTargetCard;
            showSlot(i, blue, met);
        }
        return;
    }
    if (engine::Image* card = comboCard) card->gameObject()->SetActive(true);
    if (engine::Image* mark = comboMark) {
        mark->SetSprite(markSprite[board->currentTargetCombo < board->targetCombo ? 1 : 0]);
        mark->gameObject()->SetActive(true);
    }
    // Beside a combo goal the cards start at slot 1 and slot 0 stays hidden. With 2 card goals and
    // 1 done, slot 1 is met (1 < 2) and slot 2 is not (2 < 2 fails).
    for (int i = 1; i <= board->targetCard; ++i) showSlot(i, false, i < board->currentTargetCard + 1);
}

// Waits 0.6 seconds, reads the earned seeds once and counts up to them in about a second. With 40
// earned, the text shows +10 at a quarter of a second.
engine::Sequence PanelFail::ShowSeed() {
    co_await engine::seconds(0.6);
    int earned = 0;
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_SeedCount* seeds = display->seedCount) earned = seeds->earnedPoint;
    if (earned <= 0) co_return;
    float t = 0;
    int last = -1;
    while (t < 1.0f) {
        co_await engine::nextFrame();
        t += static_cast<float>(loop().deltaTime());
        // The last frame usually overshoots one second; capping the time makes the count end on
        // exactly the earned number.
        const int shown = std::min(earned, static_cast<int>(static_cast<float>(earned) * std::min(t, 1.0f)));
        if (engine::Text* text = seedText) text->SetText("+" + std::to_string(shown));
        // The sound plays only when the number changes. Starting from -1 makes the first frame
        // sound too, even if it still shows +0.
        if (shown != last) Play(SoundName::PassScore);
        last = shown;
    }
}

void PanelFail::ShowBackToMapButton() {
    SetShown(backToMapButton.Get(), true);
}

void PanelFail::ButtonOK() {
    Play(SoundName::button_taped);
    // Blocks a second tap; OnEnter makes the button usable again at the next showing.
    if (engine::Button* ok = okButton) ok->SetInteractable(false);
}

void PanelFail::ButtonVideo() {
    Play(SoundName::button_taped);
    if (!SystemNotify::isVideoReady) {
        if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::PassVideoNotReady);
        return;
    }
    // Set before the ad opens, so the reward is marked as the fail screen's and not as the
    // continue offer's three cards.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::FailPoint);
    SystemPorting::OpenVideoAd();
}

void PanelFail::ShowPoints() {
    SetShown(retryGo.Get(), false);
    SetShown(pointGo.Get(), true);
}

// Without the cancel, leaving within two seconds of opening could still bring the back-to-map
// button up.
void PanelFail::StopForLeave() {
    MapLevelEndPanel::StopForLeave();
    CancelInvoke("ShowBackToMapButton");
}

void PanelFail::Retry() {
    const int L = LevelDataManager::Instance().CurrentLevel();
    engine::KeyValueStore& store = Store();
    if (store.GetInt("NoAds") == 0) {
        // Each threshold fires once, remembered under its own key, and only while "NoAds" is 0. A
        // level that has reached several unmarked thresholds marks them all in this pass, yet the
        // sale timer is simply set to the same two hours each time.
        for (const int threshold : kSaleThresholds) {
            const std::string key = "ShowGift" + std::to_string(threshold);
            if (store.GetInt(key) == 0 && L >= threshold) {
                store.SetInt(key, 1);
                store.SetInt("SaleTimerHour", 2);
                store.SetInt("SaleTimerMinute", 0);
                store.SetInt("SaleTimerSecond", 0);
            }
        }
    }
    // Set before Exit, so the flag is already in place for whatever the leaving triggers.
    UIMap::isRetry = true;
    Exit();
}
