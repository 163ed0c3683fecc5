/*
 * Settles a won level and presents the result: OnEnter works out the offers and the share state,
 * Initialize saves score and stars and may open the next level, and ShowStar reveals the stars on
 * a timer. Piggy coins are saved star by star during that sequence, guarded by stored keys so a
 * replay can't pay a star twice. When the stars are done, ShowUFO gets first claim on the screen;
 * PiggyBankTip follows at once if it declines, or after the UFO button is tapped. level_ fixes the
 * won level on entry, so later steps don't depend on the current level.
 */
#include "map/PanelPass.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "board/GameManager.h"
#include "board/GameUIManager.h"
#include "board/UI_SeedCount.h"
#include "economy/SystemNotify.h"
#include "economy/SystemPorting.h"
#include "economy/VideoBonusType.h"
#include "engine/scene/Scene.h"
#include "engine/store/Preferences.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "foundation/TaskType.h"
#include "map/LevelButton.h"
#include "map/PanelLevel.h"
#include "map/UIMap.h"
#include "rewards/QuestPassLevelsModel.h"

namespace {

constexpr SoundName kStarSound[3] = {SoundName::PassStar1, SoundName::PassStar2, SoundName::PassStar3};
constexpr int kShareMilestones[4] = {30, 60, 90, 120};
const engine::Color kGrey{0.7f, 0.7f, 0.7f, 0.7f};

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Tint(engine::GameObject* root, engine::Color color, bool outlines) {
    if (!root) return;
    for (auto* image : root->GetComponentsInChildren<engine::Image>(true)) image->SetColor(color);
    for (auto* text : root->GetComponentsInChildren<engine::Text>(true)) text->SetColor(color);
    for (auto* outline : root->GetComponentsInChildren<engine::Outline>(true)) outline->SetEnabled(outlines);
}

// Star 0 of level 12 gives AddPiggyBankGold12Star0. These keys are stored, so changing the format
// would let paid stars pay again.
std::string PiggyKey(int level, int starIndex) {
    return "AddPiggyBankGold" + std::to_string(level) + "Star" + std::to_string(starIndex);
}

}  // namespace

void PanelPass::OnEnter() {
    ArmLeave();
    LevelDataManager& levels = LevelDataManager::Instance();
    level_ = levels.CurrentLevel();
    const int L = level_;
    const int O = levels.OpenLevelsCount();
    SetShown(objButtonVideo, O > 10);
    // enterTimes goes up at the end of OnEnter, so this holds on the 5th, 10th and 15th entry of
    // this panel object, given more than 8 open levels.
    SetShown(ojbVideoPopUp, enterTimes % 5 == 4 && O > 8);
    watchVideoCount = 0;
    if (DataManager::GetTaskType() == TaskType::WinCount) DataManager::ChangetTaskCount(1);
    ShowVideoButton(true);
    ButtonOKEnable(true);
    SetShown(UFO1, false);
    SetShown(UFO2, false);
    for (int i = 0; i <= L; ++i) DataManager::ChangePassCount(i, 1);
    SystemPorting::OpenFullScreenAd();
    Play(SoundName::Pass);

    engine::KeyValueStore& store = Store();
    // ShareGold at 1 keeps the paid share closed. A win at level 30, 60, 90 or 120 opens it again,
    // once per milestone thanks to its own key. Wins entered with it at 1 are also counted, and
    // exactly the third sets ShareSeed.
    if (store.GetInt("ShareGold") == 1) {
        for (const int milestone : kShareMilestones) {
            const std::string key = "ShareGold" + std::to_string(milestone);
            if (L == milestone && store.GetInt(key) == 0) {
                store.SetInt("ShareGold", 0);
                store.SetInt(key, 1);
            }
        }
        const int after = store.GetInt("ShareGoldAfter") + 1;
        store.SetInt("ShareGoldAfter", after);
        if (after == 3) store.SetInt("ShareSeed", 1);
    }
    const bool paidShare = L >= 10 && store.GetInt("ShareGold") == 0;
    SetShown(goldShare, paidShare);
    // Below level 10 the normal share shows. From 10 on the paid share replaces it, and once
    // ShareSeed is 1 it stays hidden even when the paid one is closed.
    SetShown(normalShare, !paidShare && !(L >= 10 && store.GetInt("ShareSeed") == 1));

    if (!DataManager::isEndGame) {
        DataManager::isEndGame = true;
        SystemPorting::WinStage(L);
    }
    gameObject()->SetActive(true);
    if (engine::GameObject* body = panel) {
        engine::Tweens::Complete(body->transform());
        if (auto* rect = body->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({0, -1000});
            engine::Tweens::Anchor(*rect, {0, 0}, 0.5f);
        }
    }
    if (engine::Image* dim = mask) engine::Tweens::Fade(*dim, kMaskAlpha, kMaskFadeIn);

    // Has to be settled, like isHardLevel, before Initialize starts ShowStar, which takes its
    // first delay and coin amounts from them.
    addPiggyBankGold = DataManager::ShowPiggyBank();
    SetShown(piggyBankGo, addPiggyBankGold);
    SetShown(normalGo, !addPiggyBankGold);
    isHardLevel = LevelButton::IsHardLevel(L);
    if (engine::Text* text = piggyBankGoldCountText)
        text->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    if (addPiggyBankGold) {
        if (engine::GameObject* s = starSlot) s->transform().SetLocalPosition({0, 350, 0});
        if (engine::GameObject* s = scoreSlot) s->transform().SetLocalPosition({0, 0, 0});
    }
    Initialize();
    // ShowStar waits at least 1 s before reading this, so setting it after Initialize is in time
    // and undoes an earlier pause.
    canShowParicle = true;
    enterTimes += 1;
}

void PanelPass::Initialize() {
    const int L = level_;
    LevelDataManager& levels = LevelDataManager::Instance();
    int score = 0;
    int stars = 0;
    if (GameManager* board = GameManager::instance) {
        score = board->currentScore;
        stars = std::clamp(board->currentStarCount, 0, 3);
    }
    DataManager::SetStageScore(L, score);
    DataManager::SetStageStars(L, stars);
    // True only when L is the highest open level: with 12 open, winning 12 gives 12 < 13 and opens
    // 13, while winning it again gives 13 < 13 and skips the counters.
    if (levels.OpenLevelsCount() < L + 1) {
        Store().SetInt("ThougthNewLevel", Store().GetInt("ThougthNewLevel") + 1);
        QuestPassLevelsModel& quest = QuestPassLevelsModel::Instance();
        quest.SetIndexLevels(quest.IndexLevels() + 1);
        // Applies to first wins of levels 6, 26, 46 and so on. addPiggyBankGold was read earlier,
        // so this entry's layout doesn't change.
        if (L % 20 == 6) Store().SetInt("PiggyBankOpen", 1);
        DataManager::SetStageStatus(L + 1, false);
        UIMap::isUnlockLevel = true;
    }
    if (engine::Text* text = scoreText) text->SetText(std::to_string(score));
    if (engine::Text* text = levelText) text->SetText(std::to_string(L));
    for (auto& s : star) SetShown(s, false);
    for (auto& p : particle) SetShown(p, false);
    SetShown(panelScore, true);
    StartSequence(ShowStar());
}

// Three stars without the piggy bank appear at 1, 1.5 and 2 s and the buttons at 3 s; with it
// everything comes 0.5 s later. With no stars and no piggy bank the buttons come at 2 s.
engine::Sequence PanelPass::ShowStar() {
    const int n = GameManager::instance ? std::clamp(GameManager::instance->currentStarCount, 0, 3) : 0;
    co_await engine::seconds(addPiggyBankGold ? 1.5 : 1.0);
    for (int i = 0; i < n; ++i) {
        Play(kStarSound[i]);
        AddPiggyBankGold(i, isHardLevel ? kHardPiggyCoins[i] : kPiggyCoins[i]);
        SetShown(star[static_cast<std::size_t>(i)], true);
        if (i < static_cast<int>(particle.size()))
            SetShown(particle[static_cast<std::size_t>(i)], canShowParicle);
        if (i < n - 1) co_await engine::seconds(0.5);
    }
    co_await engine::seconds(1.0);
    SetShown(panelButton, true);
    if (!ShowUFO()) PiggyBankTip();
}

void PanelPass::AddPiggyBankGold(int starIndex, int value) {
    if (!addPiggyBankGold) return;
    const std::string key = PiggyKey(level_, starIndex);
    // A level first won with two stars and later with three pays only the third star then.
    if (Store().GetInt(key) != 0) return;
    // Marked before the full check, so a star earned while the bank is full is used up without
    // adding coins.
    Store().SetInt(key, 1);
    // The coins are saved as the star shows; the coin that drops into the piggy bank only shows it.
    const bool full = DataManager::PiggyBankGoldFull();
    if (!full) DataManager::SetPiggyBankGoldCount(DataManager::GetPiggyBankGoldCount() + value);
    if (engine::Text* text = piggyBankGoldCountText)
        text->SetText(std::to_string(DataManager::GetPiggyBankGoldCount()));
    engine::GameObject* coinTemplate = goldEffect;
    engine::GameObject* from = star[static_cast<std::size_t>(starIndex)];
    if (!coinTemplate || !from) return;
    // The jump starts after 0.5 s and lasts 1 s, so the sound and the coin's removal at 1.5 s meet
    // the landing. Stars come 0.5 s apart, hence a separate Invoke name for each.
    engine::GameObject* coin = scene().Instantiate(*coinTemplate, gameObject());
    coin->SetActive(true);
    coin->transform().SetPosition(from->transform().position());
    engine::Tweens::LocalJump(
        coin->transform(), full ? engine::Vector3{-50, -150, 0} : engine::Vector3{0, -100, 0}, 150, 1, 1.0f)
        .SetDelay(0.5f);
    if (full)
        Invoke("PiggyFull" + std::to_string(starIndex), 1.5f, [] { Play(SoundName::PiggyBankGold); });
    else
        Invoke("PiggyCoin" + std::to_string(starIndex), 1.5f, [] { Play(SoundName::gold_coin_collect); });
    scene().Destroy(coin, 1.5f);
}

// Offers the joker only from level 10, when the level's stored entry count is exactly 1 and no
// joker is armed. It writes kUfoKey, which PanelLevel::ShowUFO reads, so a second call returns
// false until that flag is cleared.
bool PanelPass::ShowUFO() {
    const int L = level_;
    engine::KeyValueStore& store = Store();
    if (L <= 9 || store.GetInt("EnterLevel" + std::to_string(L) + "Count") != 1 ||
        store.GetInt(PanelLevel::kUfoKey) != 0)
        return false;
    if (store.GetInt("ShowUFOCount") != 0) {
        SetShown(UFO2, true);
    } else {
        SetShown(UFO1, true);
        SetShown(ufoJoker, true);
    }
    store.SetInt(PanelLevel::kUfoKey, 1);
    store.SetInt("ShowUFOCount", store.GetInt("ShowUFOCount") + 1);
    return true;
}

// Each tip uses up its static flag, so it shows once per run unless the flag is set again. The
// full tip comes first and leaves the other flag alone.
void PanelPass::PiggyBankTip() {
    PanelManager* panels = PanelManager::instance;
    if (!panels) return;
    if (piggyBankFullTip && DataManager::PiggyBankGoldFull()) {
        piggyBankFullTip = false;
        panels->EnterPanel(PanelType::PiggyBank);
    } else if (piggyBankCanCollectTip && DataManager::PiggyBankGoldCanBuy() &&
               !DataManager::PiggyBankGoldFull()) {
        piggyBankCanCollectTip = false;
        panels->EnterPanel(PanelType::PiggyBank);
    }
}

void PanelPass::UFO1Button() {
    Play(SoundName::button_taped);
    SetShown(UFO1, false);
    PiggyBankTip();
}

void PanelPass::UFO2Button() {
    Play(SoundName::button_taped);
    SetShown(UFO2, false);
    PiggyBankTip();
}

void PanelPass::OK() {
    Play(SoundName::button_taped);
    ButtonOKEnable(false);
}

void PanelPass::Next() {
    UIMap::isNext = true;
    LevelDataManager::Instance().SetCurrentLevel(level_ + 1);
    PanelLevel::isUseLevelTool = {};
    Exit();
}

void PanelPass::Share() {
    Play(SoundName::button_taped);
    if (engine::GameObject* paid = goldShare; paid && paid->activeSelf()) {
        // The coins come with the completed share (SystemNotify), once.
        SystemNotify::shareBonusType = 0;
        SetShown(normalShare, true);
        SetShown(goldShare, false);
    }
    SystemPorting::OpenShare();
}

void PanelPass::Video() {
    Play(SoundName::button_taped);
    PanelManager* panels = PanelManager::instance;
    if (!SystemNotify::isVideoReady || !videoReady) {
        if (panels) panels->EnterPanel(PanelType::PassVideoNotReady);
        return;
    }
    // The bonus type and the seed amount are set before the ad opens, so they're in place whenever
    // it reports back.
    SystemNotify::videoBonusType = static_cast<int>(VideoBonusType::PassSeed);
    if (GameUIManager* display = GameUIManager::Instance())
        if (UI_SeedCount* seeds = display->seedCount) seeds->seedCount = kVideoSeeds;
    SystemPorting::OpenVideoAd();
}

// Keeps videoReady, the look, the button and the label in step; Video tests videoReady as well as
// the ad's own state.
void PanelPass::ShowVideoButton(bool enabled) {
    videoReady = enabled;
    Tint(videoButton, enabled ? engine::Color::White() : kGrey, enabled);
    if (engine::GameObject* button = videoButton)
        if (auto* b = button->GetComponent<engine::Button>()) b->SetEnabled(enabled);
    if (!enabled)
        if (engine::Text* text = videoBonusText) text->SetText("0");
    if (enabled)
        if (engine::Text* text = videoBonusText) text->SetText(std::to_string(kVideoSeeds));
}

void PanelPass::ButtonOKEnable(bool enabled) {
    Tint(buttonOK, enabled ? engine::Color::White() : kGrey, enabled);
}

void PanelPass::OnPause() {
    canShowParicle = false;
    for (auto& p : particle) SetShown(p, false);
}

// A pause isn't undone here: particles stay hidden, and later stars show without them, until the
// next OnEnter.
void PanelPass::OnResume() {}
