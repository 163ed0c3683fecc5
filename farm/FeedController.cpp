/*
 * Runs the farm screen: it keeps a figure for each owned animal, switches between the animal and
 * food menus, and handles buying, selling, feeding and collecting. DataManager holds the saved
 * counts and times, while animalList holds the figures on screen, so a purchase or sale has to
 * change both. Awake registers the controller, OnEnable sets the figures moving, and Start builds
 * them from the saved counts. A type number indexes the animal, its food and their prices and
 * unlock levels alike. Feeds earned before Start wait in videoFeed and are given once the figures
 * stand.
 */
#include "farm/FeedController.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "economy/CardGold.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/Preferences.h"
#include "engine/util/DeviceInfo.h"
#include "engine/util/LocalClock.h"
#include "engine/util/Random.h"
#include "farm/FarmView.h"
#include "farm/PanelAnimal.h"
#include "foundation/AudioManager.h"
#include "foundation/DataManager.h"
#include "foundation/LevelDataManager.h"
#include "foundation/PanelManager.h"
#include "foundation/PanelType.h"
#include "foundation/UIManager.h"
#include "foundation/UIPanelType.h"
#include "foundation/UITips.h"
#include "foundation/Utility.h"
#include "localization/MultiLanguage.h"

namespace {

constexpr const char* kTag = "FeedController";

engine::KeyValueStore& Store() {
    return engine::Preferences::Store();
}

void PlaySound(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object) o->SetActive(shown);
}

// The text goes through a static field, so it is set before the panel opens.
void Toast(int row) {
    UITips::content = MultiLanguage::GetLanguageStringById(row);
    UIManager::Instance().OpenPanel(UIPanelType::UITips);
}

void Tint(const engine::Ref<engine::Image>& image, bool gray, engine::Color grayLook) {
    if (engine::Image* i = image) i->SetColor(gray ? grayLook : engine::Color::White());
}

void EnterPanel(PanelType type) {
    if (PanelManager* panels = PanelManager::instance) panels->EnterPanel(type);
}

}  // namespace

int FeedController::OpenLevels() {
    return LevelDataManager::Instance().OpenLevelsCount();
}

// The first entry gives one animal of type 0, guarded by a stored flag so it happens once. Only
// the count changes here; Start makes the figure from it.
void FeedController::Awake() {
    if (Store().GetInt(kEnterFarmKey, 0) == 0) {
        DataManager::ChangeAniCount(0, 1);
        Store().SetInt(kEnterFarmKey, 1);
    }
    instance = this;
    if (DataManager::isTest) {
        // In test mode every animal and food is unlocked from level 0.
        unlockAnimalLevelValue.fill(0);
        unlockFoodLevelValue.fill(0);
    }
}

// Clears the pointer only if it is still this controller's, so a newer one stays registered.
void FeedController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void FeedController::OnEnable() {
    // On the first enable the list is still empty, since Start fills it; this loop serves later
    // returns to the farm.
    for (Animal* figure : Figures()) {
        Show(figure->feedGo, false);
        figure->StartSequence(figure->MoveAni());
    }
    // The wake at launch is unseen: waiting rewards are offered when the player looks at the farm.
    FarmView* view = FarmView::instance;
    if (!view || view->OnFarmTab()) AddAnimalBonus();
}

// The figures must stand before the collect button is judged and before waiting feeds are given,
// because both search animalList.
void FeedController::Start() {
    ShowTabs(true);
    ShowAnimalMenu();
    for (int type = 0; type < kTypeCount; ++type)
        for (int index = 0; index < DataManager::GetAniCount(type); ++index) AddAnimal(type, index);
    InvokeRepeating("SetCollet", 0, 1, [this] { SetCollet(); });
    SetCollet();
    started_ = true;
    // Feeds watched for before the farm stood.
    for (int food : videoFeed.TakeAll())
        if (IsType(food)) DoFeed(food);
}

engine::GameObject* FeedController::FarmArea() {
    engine::GameObject* farm = gameObject()->FindChild(kFarmName);
    return farm ? farm : gameObject();
}

// Returns a fresh list of the living figures; references whose figure is gone are left out.
std::vector<Animal*> FeedController::Figures() const {
    std::vector<Animal*> figures;
    for (const auto& list : animalList)
        for (const auto& ref : list)
            if (Animal* figure = ref) figures.push_back(figure);
    return figures;
}

// Adds only the figure; the caller raises the saved count. The index joins the figure to its saved
// hunger and time, so it has to match its place among the animals of its type.
void FeedController::AddAnimal(int animalType, int animalIndex) {
    if (!IsType(animalType)) return;
    engine::GameObject* figureObject =
        scene().CreateFromLayout(animalPrefab[static_cast<size_t>(animalType)], FarmArea());
    Animal* figure = figureObject ? figureObject->GetComponent<Animal>() : nullptr;
    if (!figure) {
        engine::Log::Error(kTag, "no figure for animal type " + std::to_string(animalType));
        // A layout without an Animal component is removed again, so no stray object stays on the
        // farm.
        if (figureObject) scene().DestroyImmediate(figureObject);
        return;
    }
    engine::Random& random = engine::Random::Default();
    const float x = static_cast<float>(random.Range(Animal::kAreaMinX, Animal::kAreaEndX));
    const float y = static_cast<float>(random.Range(Animal::kAreaMinY, Animal::kAreaEndY));
    figureObject->transform().SetLocalScale({1, 1, 1});
    figureObject->transform().SetLocalPosition({x, y, 0});
    figureObject->SetActive(true);
    figure->SetAnimal(animalType, animalIndex);
    animalList[static_cast<size_t>(animalType)].push_back(figure);

    if (Store().GetInt(kAutoFeedKey, 0) == 0) {
        // The first animal the farm ever shows is ready to collect at once.
        Store().SetInt(kAutoFeedKey, 1);
        DataManager::SetAnimalHungry(animalType, animalIndex, false);
        DataManager::ResetAnimalTime(animalType, animalIndex);
        const engine::LocalTime now = engine::DeviceInfo::Default().Clock().Now();
        // The saved time is moved back by one full interval, given in minutes: an interval of 10
        // puts it 600 seconds before now, so production counts as finished.
        const std::int64_t readyTicks = now.ticks - static_cast<std::int64_t>(DataManager::collectInterval) *
                                                        60 * engine::LocalClock::TicksPerSecond;
        Utility::SaveTime(std::to_string(animalType) + "_animal_" + std::to_string(animalIndex),
                          engine::LocalClock::FromTicks(readyTicks));
        // The figure was set up before these values changed, so its look is refreshed.
        figure->ShowAnimalStatus();
    }
}

// Buttons 0 and 3 belong to the animal menu, 1 and 2 to the food menu; one pair always hides as
// the other shows.
void FeedController::ShowTabs(bool animalMenu) {
    Show(button[0], animalMenu);
    Show(button[3], animalMenu);
    Show(button[1], !animalMenu);
    Show(button[2], !animalMenu);
}

// Clearing isFeedMenuShown lets ShoudShowTips show the feed hint again, which is held back while
// the food menu is open.
void FeedController::ShowAnimalMenu() {
    isFeedMenuShown = false;
    Show(menuSlot[0], true);
    Show(menuSlot[1], false);
    const int open = OpenLevels();
    for (size_t j = 0; j < animalPrice.size() && j < kTypeCount; ++j) {
        if (engine::Text* price = animalPrice[j]) price->SetText(std::to_string(animalPriceValue[j]));
        // The pictures' grey follows the food's unlock level, the lock the animal's.
        const bool gray = open < unlockFoodLevelValue[j];
        // Each type owns three pictures in a row: type 2 has 6, 7 and 8. A shorter layout list
        // just ends the loop early.
        for (size_t k = 3 * j; k < 3 * j + 3 && k < imageAnimalItems.size(); ++k)
            Tint(imageAnimalItems[k], gray, materialGray);
        const bool locked = open < unlockAnimalLevelValue[j];
        if (j < animalLock.size()) Show(animalLock[j], locked);
        if (j < animalOpen.size()) Show(animalOpen[j], !locked);
    }
}

// Here the picture's grey and the lock both follow the food's unlock level, unlike in the animal
// menu.
void FeedController::ShowFoodMenu() {
    isFeedMenuShown = true;
    Show(menuSlot[0], false);
    Show(menuSlot[1], true);
    const int open = OpenLevels();
    for (size_t i = 0; i < foodImage.size() && i < kTypeCount; ++i) {
        const bool locked = open < unlockFoodLevelValue[i];
        if (i < foodOpen.size())
            if (engine::GameObject* food = foodOpen[i])
                Tint(food->GetComponent<engine::Image>(), locked, materialGray);
        if (i < foodCaseImage.size()) Tint(foodCaseImage[i], locked, materialGray);
        if (i < foodLock.size()) Show(foodLock[i], locked);
    }
}

void FeedController::AnimalButton() {
    PlaySound(SoundName::button_taped);
    ShowTabs(true);
    ShowAnimalMenu();
}

void FeedController::FoodButton() {
    PlaySound(SoundName::button_taped);
    ShowTabs(false);
    ShowFoodMenu();
}

// A locked or unknown type does nothing, not even a sound. The panel's static type is set before
// the panel is entered.
void FeedController::ShowAnimalPanel(int type) {
    if (!IsType(type) || OpenLevels() < unlockAnimalLevelValue[static_cast<size_t>(type)]) return;
    PlaySound(SoundName::button_taped);
    PanelAnimal::animalType = type;
    EnterPanel(PanelType::Animal);
}

// Cards are checked before room, and either refusal returns before anything is paid or counted.
void FeedController::BuyAnimal(int animalType) {
    if (!IsType(animalType)) return;
    PlaySound(SoundName::button_taped);
    const int price = animalPriceValue[static_cast<size_t>(animalType)];
    if (CardGold::Count() < price) {
        Toast(kNotEnoughCardsRow);
        return;
    }
    if (DataManager::GetAnimalAllCount() >= DataManager::GetFarmCapacity()) {
        EnterPanel(PanelType::ExpandFarm);
        return;
    }
    CardGold::SetCount(CardGold::Count() - price);
    // Read before the count goes up, so it is the new animal's index: with 2 owned, the new one is
    // 2.
    const int index = DataManager::GetAniCount(animalType);
    DataManager::ChangeAniCount(animalType, 1);
    AddAnimal(animalType, index);
    DataManager::ResetAnimalTime(animalType, index);
}

void FeedController::SellAnimal(int animalType) {
    if (!IsType(animalType)) return;
    PlaySound(SoundName::gold_coin_collect);
    // A sale pays a third of the price, rounded down: a price of 100 gives 33.
    CardGold::SetCount(CardGold::Count() + animalPriceValue[static_cast<size_t>(animalType)] / 3);
    DataManager::ChangeAniCount(animalType, -1);
    auto& list = animalList[static_cast<size_t>(animalType)];
    // Dead references go first, so that back() below is a living figure.
    std::erase_if(list, [](const engine::Ref<Animal>& ref) { return !ref; });
    if (list.empty()) return;
    // The last figure is the one sold, which leaves the indexes of the others unchanged.
    Animal* sold = list.back();
    list.pop_back();
    // Leaves the freed index marked hungry for the next animal that takes it.
    DataManager::SetAnimalHungry(animalType, sold->animalIndex, true);
    scene().Destroy(sold->gameObject());
}

// A locked food is ignored silently, while a food with no hungry animal explains itself with a
// toast.
void FeedController::BuyFood(int foodType) {
    if (!IsType(foodType) || OpenLevels() < unlockFoodLevelValue[static_cast<size_t>(foodType)]) return;
    if (!IsAnimalHungry(foodType)) {
        Toast(kNotHungryRow);
        return;
    }
    PlaySound(SoundName::button_taped);
    DoFeed(foodType);
}

// Feeds one animal per call, the last hungry one in the list. The counters rise only when an
// animal was really fed; the count per food is what FeedButton reads to retire its guiding hand.
// The unlock level isn't asked here, so feeds earned by video skip that test.
void FeedController::DoFeed(int foodType) {
    if (!IsType(foodType)) return;
    const auto& list = animalList[static_cast<size_t>(foodType)];
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Animal* figure = *it;
        if (!figure || figure->GetAnimalStatus() != AnimalStatus::Hungry) continue;
        figure->Feed();
        Store().SetInt(kFeedFishKey, Store().GetInt(kFeedFishKey, 0) + 1);
        const std::string times = kFeedTimesKey + std::to_string(foodType);
        Store().SetInt(times, Store().GetInt(times, 0) + 1);
        return;
    }
}

// A feed can be earned while no farm exists or before its figures are built. It is then queued,
// and Start hands it to DoFeed.
void FeedController::FeedByVideo(int foodType) {
    if (!IsType(foodType)) return;
    FeedController* farm = instance;
    if (farm && farm->started_) {
        farm->DoFeed(foodType);
        return;
    }
    videoFeed.push_back(foodType);
}

void FeedController::Collect() {
    PlaySound(SoundName::button_taped);
    for (Animal* figure : Figures())
        if (figure->GetAnimalStatus() == AnimalStatus::Collect) figure->Collect();
    // Called for its side effect: the hints are set anew after the collecting, and the answer is
    // dropped.
    ShoudShowTips();
}

// Repeated every second by Start, so the button appears within about a second of an animal
// becoming ready.
void FeedController::SetCollet() {
    bool any = false;
    for (Animal* figure : Figures())
        if (figure->GetAnimalStatus() == AnimalStatus::Collect) any = true;
    Show(collectButton, any);
}

// The waiting animals are placed all together or not at all. With room for 10, 8 owned and 3
// waiting, 11 is too many, so the expand panel opens and all 3 stay in the list for a later call.
void FeedController::AddAnimalBonus() {
    const std::vector<int> waiting = bonus.values();
    if (waiting.empty()) return;
    if (DataManager::GetFarmCapacity() <
        DataManager::GetAnimalAllCount() + static_cast<int>(waiting.size())) {
        // Opened once: when the expand panel itself places the animals it is already in front.
        PanelManager* panels = PanelManager::instance;
        bool shown = false;
        if (panels) {
            auto open = panels->panelList.find(PanelType::ExpandFarm);
            shown = open != panels->panelList.end() && panels->IsOpen(open->second);
        }
        if (!shown) EnterPanel(PanelType::ExpandFarm);
        return;
    }
    // Entries hold the type plus 1, so entry 1 adds an animal of type 0.
    for (int entry : waiting)
        if (IsType(entry - 1)) DataManager::ChangeAniCount(entry - 1, 1);
    bonus.clear();
}

// Both hints are hidden first and shown again as the figures demand. The first animal of a type
// that isn't producing speaks for the whole type, but different types can light both hints
// together. The result is true for a hungry animal even while the open food menu holds its hint
// back.
bool FeedController::ShoudShowTips() {
    Show(objCollectTip, false);
    Show(objFeedTip, false);
    bool any = false;
    for (const auto& list : animalList) {
        for (const auto& ref : list) {
            Animal* figure = ref;
            if (!figure) continue;
            const AnimalStatus status = figure->GetAnimalStatus();
            if (status == AnimalStatus::Producing) continue;
            if (status == AnimalStatus::Collect)
                Show(objCollectTip, true);
            else if (!isFeedMenuShown)
                Show(objFeedTip, true);
            any = true;
            break;
        }
    }
    return any;
}

// Gives the smallest remaining time in seconds: an interval of 10 minutes with 450 seconds passed
// leaves 150. Animals past their interval give zero or less, and with no figures kNoAnimalReady is
// returned.
int FeedController::GetMiniHungryTime() const {
    int least = kNoAnimalReady;
    for (int type = 0; type < kTypeCount; ++type) {
        const auto& list = animalList[static_cast<size_t>(type)];
        for (int index = 0; index < static_cast<int>(list.size()); ++index) {
            const int left = DataManager::collectInterval * 60 - DataManager::GetAnimalSeconds(type, index);
            least = std::min(least, left);
        }
    }
    return least;
}

// True as soon as one living figure of the type is hungry; an unknown type gives false. BuyFood
// and FeedButton both rely on this answer.
bool FeedController::IsAnimalHungry(int foodType) const {
    if (!IsType(foodType)) return false;
    for (const auto& ref : animalList[static_cast<size_t>(foodType)])
        if (Animal* figure = ref; figure && figure->GetAnimalStatus() == AnimalStatus::Hungry) return true;
    return false;
}
