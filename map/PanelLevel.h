#pragma once
// The level-start panel (PanelType::UIPlayGoal): names the level, lets the player choose or buy the three
// pre-level boosters, and on Play checks the lives, consumes one of each chosen booster and switches to
// the board while the next level's file is fetched ahead.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/PanelBase.h"

namespace engine {
class HttpClient;
}

class PanelLevel : public PanelBase {
public:
    static constexpr int kSlotCount = 3;
    // Slot k holds the booster of index k + kFirstTool: AllFaceUp, ForeseeACard, RemoveBarrier.
    static constexpr int kFirstTool = 3;
    static constexpr std::array<int, kSlotCount> toolPrice = {60, 50, 90};
    static constexpr float kStartDelay = 0.4f;
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kBounce = 0.08f;
    static constexpr const char* kToolUseCountKey = "ToolUseCount";
    static constexpr const char* kUfoKey = "UFO";
    // The title per language, in the text table's column order; "{0}" is the level.
    static constexpr std::array<std::string_view, 20> kTitleFormats = {
        "Level {0}",  "Nivel {0}", "Nível {0}", "مستوى {0}",   "Niveau {0}",  "レベル{0}",   "Level {0}",
        "레벨 {0}",   "關卡{0}",   "स्तर {0}",   "Уровень {0}", "Livello {0}", "Tingkat {0}", "seviye {0}",
        "Niveau {0}", "Nivå {0}",  "Nivel {0}", "Poziom {0}",  "Επίπεδο {0}", "Szint {0}",
    };

    // Set by the endless map's openers; the panel shows the same content for hard levels.
    static inline bool isHard = false;
    // The choice, read by the board at the deal: slot k chosen.
    static inline std::array<bool, kSlotCount> isUseLevelTool{};

    // Set in the layout.
    std::vector<engine::Ref<engine::GameObject>> button;
    engine::Ref<engine::GameObject> videoButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> ufoGo;
    engine::Ref<engine::Text> levelText;
    std::array<engine::Ref<engine::Image>, kSlotCount> toolImage;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> mark;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> count;
    std::array<engine::Ref<engine::Text>, kSlotCount> countText;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> toolAdd;
    std::array<engine::Ref<engine::GameObject>, kSlotCount> toolLock;
    std::vector<engine::Ref<engine::Text>> toolPriceText;

    int enterTimes = 0;
    bool canPlay = false;

    // The title for a level in the current language.
    static std::string LevelTitle(int level);
    // The booster the unlock check offers at this level, or -1: the first of AllFaceUp (19),
    // ForeseeACard (23) and RemoveBarrier (15) reached and still locked.
    static int ToolToUnlock(int level);
    // Tests point the fetch ahead at their own client; null is the game's client.
    static void SetHttpClient(engine::HttpClient* client) { httpClient = client; }

    void GetData() override;
    void OnEnter() override;
    void OnExit() override;

    // Buttons.
    void UseTool(int toolIndex);
    void Play();
    void ShowToolTip(int index);
    void Exit();

    void ShowTool(int toolIndex);
    void ShowAllTool();
    void ShowLevel();
    void ShowUFO();
    void UnLockTool();

private:
    // Started on the panel manager, so they outlive the closed panel.
    static engine::Sequence LoadScene();
    static engine::Sequence LoadMap(int index);
    engine::Sequence Bounce(engine::Ref<engine::GameObject> target, float firstWait);

    static inline engine::HttpClient* httpClient = nullptr;
};
