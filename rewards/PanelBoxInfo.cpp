/*
 * Shows how far the player is from a level box and offers to play on. The box's level comes in
 * through the static levelIndex, which must be set before the panel is entered; OnEnter then reads
 * the open level count once and fills the bar and the sentence. Play uses that same count, so it
 * starts the level the panel was opened for.
 */
#include "rewards/PanelBoxInfo.h"

#include <algorithm>

#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "localization/MultiLanguage.h"
#include "map/PanelLevel.h"

namespace {

// The column of the Hindi text.
constexpr int kHindiIndex = 9;

bool IsHardLevel(int level) {
    return std::find(std::begin(DataManager::hardLevel), std::end(DataManager::hardLevel), level) !=
           std::end(DataManager::hardLevel);
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const std::array<std::string_view, 20>& PanelBoxInfo::DescriptionTexts() {
    static const std::array<std::string_view, 20> texts = {
        "Beat the level {0} to open box!",
        "Bata el nivel {0} para abrir la caja!",
        "Bata o nível {0} para abrir a caixa!",
        "تغلب على مستوى {0} لفتح مربع!",
        "Battez le niveau {0} pour ouvrir la boîte!",
        "{0}のレベルを上げてボックスを開きます！",
        "Schließe die Ebene {0}, um die Box zu öffnen!",
        "레벨 {0}에서 상자를 열어보세요.",
        "通过第{0}關打開宝箱！",
        "बॉक्स को खोलने के लिए स्तर {0} मारो!",
        "Удалите уровень {0}, чтобы открыть окно!",
        "Batti il livello {0} per aprire la scatola!",
        "Kalahkan level {0} untuk membuka kotak!",
        "Aç kutusuna {0} seviyesini aşın!",
        "Versla het niveau {0} om de doos te openen!",
        "Slå nivån {0} för att öppna rutan!",
        "Învingeți nivelul {0} pentru a deschide caseta!",
        "Przejdź poziom {0}, aby otworzyć pole!",
        "Χτυπήστε το επίπεδο {0} για να ανοίξετε το κουτί!",
        "Beat a {0} szintet a doboz megnyitásához!",
    };
    return texts;
}

std::string PanelBoxInfo::Description(int level) {
    // Language ids count from 1 and the array from 0: id 10 is Hindi at index 9. An id of 0 or
    // below gives English, and one above 20 gives the last text.
    const int column = std::clamp(MultiLanguage::GetLangageId(), 1, 20);
    std::string text(DescriptionTexts()[static_cast<std::size_t>(column - 1)]);
    // The first mark alone is replaced; a text without one is returned unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(level));
    return text;
}

void PanelBoxInfo::OnEnter() {
    PanelBase::OnEnter();
    ShowInfo();
    ShowText();
}

void PanelBoxInfo::ShowInfo() {
    // The highest open level is not yet beaten, so progress is one less: with 12 open levels and a
    // box at 20 the label reads "11/20" and the bar fills to 0.55.
    nowLevel = LevelDataManager::Instance().OpenLevelsCount();
    if (engine::Text* text = sliderText)
        text->SetText(std::to_string(nowLevel - 1) + "/" + std::to_string(levelIndex));
    if (engine::Image* bar = sliderImage) {
        // A box at level 0 or below would divide by zero; its bar shows full.
        const float fill =
            levelIndex > 0 ? static_cast<float>(nowLevel - 1) / static_cast<float>(levelIndex) : 1.0f;
        // Keeps the bar within its range when the player is already past the box's level.
        bar->SetFillAmount(std::clamp(fill, 0.0f, 1.0f));
    }
}

void PanelBoxInfo::ShowText() {
    engine::Text* text = desText;
    if (!text) return;
    text->SetFont(font[0]);
    text->SetText(Description(levelIndex));
    // The font is set to the common one first and replaced only for Hindi, so a panel reused after
    // a language change does not keep the wrong font.
    if (MultiLanguage::GetLangageId() - 1 == kHindiIndex) text->SetFont(font[1]);
}

void PanelBoxInfo::Exit() {
    if (PanelManager* panels = PanelManager::instance) panels->ExitPanel();
}

void PanelBoxInfo::Play() {
    // This panel must leave the stack before the next one enters, since ExitPanel closes the top
    // panel and would otherwise close the new one.
    Exit();
    LevelDataManager& levels = LevelDataManager::Instance();
    levels.SetCurrentLevel(nowLevel);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::button_taped);
    // The hard flag is written only from nine open levels on; below that it keeps its value.
    if (levels.OpenLevelsCount() > 8) PanelLevel::isHard = IsHardLevel(levels.CurrentLevel());
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(PanelType::UIPlayGoal);
}
