/*
 * Shows the number and score of the level in play, then leaves for the level screen. Both answers
 * share QuitLevel, which closes the panel, clears the board, takes the life and starts a delayed
 * scene change. Retry differs only in raising UIMap::isRetry first, which the map uses up when it
 * next sets itself up.
 */
#include "map/PanelRetry.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "board/GameManager.h"
#include "economy/LivesModel.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/SceneMngr.h"
#include "map/UIMap.h"

namespace {

struct LevelName {
    std::string_view saved;
    engine::SystemLanguage device;
    std::string_view label;
};

// The saved language names and device languages the panel has a label for. Hindi has no device
// language of its own here: only the saved name picks it.
constexpr std::array<LevelName, 11> kLevelNames = {{
    {"Spanish", engine::SystemLanguage::Spanish, "Nivel {0}"},
    {"Portuguese", engine::SystemLanguage::Portuguese, "Nível {0}"},
    {"Arabic", engine::SystemLanguage::Arabic, "مستوى {0}"},
    {"French", engine::SystemLanguage::French, "Niveau {0}"},
    {"Japanese", engine::SystemLanguage::Japanese, "レベル{0}"},
    {"German", engine::SystemLanguage::German, "Level {0}"},
    {"Korean", engine::SystemLanguage::Korean, "레벨 {0}"},
    {"Chinese", engine::SystemLanguage::ChineseTraditional, "關卡{0}"},
    {"Russian", engine::SystemLanguage::Russian, "Уровень {0}"},
    {"Italian", engine::SystemLanguage::Italian, "Livello {0}"},
    {"English", engine::SystemLanguage::English, "Level {0}"},
}};
constexpr std::string_view kHindiLabel = "स्तर {0}";
constexpr std::string_view kEnglishLabel = "Level {0}";

// Puts the number in place of the first {0}: "Nivel {0}" with 12 gives "Nivel 12". A label without
// the mark comes back unchanged.
std::string Fill(std::string_view label, int level) {
    std::string text(label);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

}  // namespace

std::string PanelRetry::LevelLabel(int level, bool& hindi) {
    hindi = false;
    const std::string saved = engine::Preferences::Store().GetString("Language");
    if (saved == "Indian") {
        hindi = true;
        return Fill(kHindiLabel, level);
    }
    // The whole table is tried by saved name before the device is asked. Testing both in one pass
    // would let an early device match beat a later saved name: saved "English" on a Spanish device
    // must give "Level 5", not "Nivel 5".
    for (const LevelName& name : kLevelNames)
        if (saved == name.saved) return Fill(name.label, level);
    const engine::SystemLanguage device = engine::DeviceInfo::Default().Language();
    for (const LevelName& name : kLevelNames)
        if (device == name.device) return Fill(name.label, level);
    return Fill(kEnglishLabel, level);
}

std::string PanelRetry::ScoreLabel(int score) {
    // Only 0 to 99999 is padded, so 420 gives "00420" and the text fits the buffer of 8. Other
    // values stay plain: -5 is "-5", 123456 is "123456".
    if (score < 0 || score > 99999) return std::to_string(score);
    char text[8];
    std::snprintf(text, sizeof text, "%05d", score);
    return text;
}

void PanelRetry::OnEnter() {
    PanelBase::OnEnter();
    if (engine::Text* text = levelText) {
        bool hindi = false;
        text->SetText(LevelLabel(LevelDataManager::Instance().CurrentLevel(), hindi));
        text->SetFont(font[hindi ? 1 : 0]);
    }
    if (engine::Text* text = scoreText) {
        const GameManager* board = GameManager::instance.Get();
        text->SetText(ScoreLabel(board ? board->currentScore : 0));
    }
}

void PanelRetry::Exit() {
    QuitLevel();
}

void PanelRetry::Retry() {
    // Must be raised before the scene change: it makes the map centre on the current level instead
    // of the count of open levels.
    UIMap::isRetry = true;
    QuitLevel();
}

void PanelRetry::QuitLevel() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
    if (GameManager* board = GameManager::instance.Get()) board->RecycleAllCard();
    LivesModel::Instance().SubtracALife();
    // The return runs on the scene switcher, which lives for the run: the panel hides itself meanwhile.
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->StartSequence(ReturnToLevelScreen());
}

// Static, so the running sequence holds no pointer to the closed panel.
engine::Sequence PanelRetry::ReturnToLevelScreen() {
    co_await engine::seconds(kQuitDelay);
    if (SceneMngr* scenes = SceneMngr::Instance()) scenes->GotoSceneLevel();
}
