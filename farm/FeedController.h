#pragma once
// The farm screen's controller: the farm's rules and menus, one figure per saved animal, buying, selling,
// feeding, collecting, reward animals, and the answers the farm widgets elsewhere ask for.
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/Animal.h"
#include "farm/SavedIntList.h"

class FeedController : public engine::Component {
public:
    static constexpr int kTypeCount = 7;
    // Open levels from which the level screen announces the farm and the flower tab opens.
    static constexpr int openLevel = 7;
    static constexpr const char* kEnterFarmKey = "EnterFarm";
    static constexpr const char* kAutoFeedKey = "AutoFeed";
    static constexpr const char* kFeedFishKey = "FeedFish";
    static constexpr const char* kFeedTimesKey = "feed_times";
    // The container the figures stand in.
    static constexpr const char* kFarmName = "Farm";
    // Text rows: "Not enough cards, Play games to get more!", "It is not hungry, No need to feed".
    static constexpr int kNotEnoughCardsRow = 167;
    static constexpr int kNotHungryRow = 64;
    // Seconds of production while no figure finishes sooner.
    static constexpr int kNoAnimalReady = 86400;

    // The farm controller, from its creation on; null until the farm screen has woken.
    static inline engine::Ref<FeedController> instance;
    // By animal type: coins per collection, price in gold cards, open levels to buy.
    static constexpr std::array<int, kTypeCount> animalProducing = {5, 8, 10, 12, 15, 17, 19};
    static constexpr std::array<int, kTypeCount> animalPriceValue = {20, 30, 50, 80, 130, 200, 250};
    static constexpr std::array<int, kTypeCount> kUnlockAnimalLevels = {0, 20, 30, 50, 70, 100, 150};
    static constexpr std::array<int, kTypeCount> kUnlockFoodLevels = {0, 20, 30, 40, 60, 80, 100};
    static inline std::array<int, kTypeCount> unlockAnimalLevelValue = kUnlockAnimalLevels;
    // Reward animals waiting for a place, each the animal type plus 1. Saved at every change, so a
    // reward granted elsewhere survives until the farm has room for it.
    static inline SavedIntList bonus{"FarmBonus"};
    // Feeds watched for by video while the farm screen did not exist yet, by food type; given when the
    // farm's figures stand.
    static inline SavedIntList videoFeed{"FarmVideoFeed"};

    // ---- Set in the layout ----
    // The tabs: 0 and 3 show with the animal menu, 1 and 2 with the food menu.
    std::array<engine::Ref<engine::GameObject>, 4> button;
    bool isFeedMenuShown = false;
    std::array<engine::Ref<engine::GameObject>, 2> menuSlot;
    // Three pictures per animal entry: type j at 3j, 3j + 1 and 3j + 2.
    std::vector<engine::Ref<engine::Image>> imageAnimalItems;
    std::vector<engine::Ref<engine::Text>> animalPrice;
    std::vector<engine::Ref<engine::GameObject>> animalOpen;
    std::vector<engine::Ref<engine::GameObject>> animalLock;
    std::vector<engine::Ref<engine::Image>> foodImage;
    std::vector<engine::Ref<engine::Image>> foodCaseImage;
    // The grey look of locked entries, a tint of their pictures.
    engine::Color materialGray{0.45f, 0.45f, 0.45f, 1};
    std::vector<engine::Ref<engine::GameObject>> foodOpen;
    std::vector<engine::Ref<engine::GameObject>> foodLock;
    std::array<int, kTypeCount> unlockFoodLevelValue = kUnlockFoodLevels;
    // The layout of each type's figure.
    std::array<std::string, kTypeCount> animalPrefab;
    std::array<std::vector<engine::Ref<Animal>>, kTypeCount> animalList;
    engine::Ref<engine::GameObject> objCollectTip;
    engine::Ref<engine::GameObject> objFeedTip;
    engine::Ref<engine::GameObject> collectButton;

    void BuyAnimal(int animalType);
    void SellAnimal(int animalType);
    void BuyFood(int foodType);
    void DoFeed(int foodType);
    void Collect();
    void AnimalButton();
    void FoodButton();
    void ShowAnimalPanel(int type);
    void AddAnimalBonus();
    bool ShoudShowTips();
    int GetMiniHungryTime() const;
    bool IsAnimalHungry(int foodType) const;

    void AddAnimal(int animalType, int animalIndex);
    void ShowAnimalMenu();
    void ShowFoodMenu();
    void SetCollet();

    // A video watched for feeding this food type: fed at once on the farm, or kept for when the farm
    // screen first stands.
    static void FeedByVideo(int foodType);
    // The figures of every type, in type order and each list in creation order.
    std::vector<Animal*> Figures() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    static bool IsType(int type) { return type >= 0 && type < kTypeCount; }
    static int OpenLevels();
    engine::GameObject* FarmArea();
    void ShowTabs(bool animalMenu);

    bool started_ = false;
};
