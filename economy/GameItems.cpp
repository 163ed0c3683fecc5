/*
 * Pays out one reward item and drives the picture that stands for one. The payout is static and
 * touches no component state: it changes the coin balance or the matching model, then tells the
 * Android side. The picture side keeps the current kind in gameItem and redraws from it at start
 * and on each SetItem.
 */
#include "economy/GameItems.h"

#include <climits>
#include <string>

#include "boosters/BoosterModel.h"
#include "economy/LivesModel.h"
#include "economy/SystemPorting.h"
#include "engine/scene/CloneContext.h"
#include "foundation/DataManager.h"
#include "rewards/JackpotModle.h"

namespace {

constexpr int kFirstBoost = static_cast<int>(GameItem::Boost1);
constexpr int kLastBoost = static_cast<int>(GameItem::Boost10);
// Booster values as the booster bar and the saved counts number them: 0 to 6 the boosters, 7 the undo;
// the items past the undo name no booster.
constexpr int kUndoIndex = static_cast<int>(BoosterType::Undo);

void GrantBooster(int boosterType, int count) {
    // The booster model keeps its own tallies and passes the change on to the DataManager counts.
    if (boosterType >= 0 && boosterType <= kUndoIndex)
        BoosterModel::Instance().ChangeCount(static_cast<BoosterType>(boosterType), count, true);
}

}  // namespace

void GameItems::AddItem(GameItem item, int count) {
    const int value = static_cast<int>(item);
    if (value < 0 || value >= kGameItemCount) return;

    switch (item) {
        case GameItem::Gems:
            DataManager::ChangeGoldCount(count);
            SystemPorting::OnReward(std::string(SystemPorting::kItemChestCoin), count);
            return;
        // Negating INT_MIN does not fit an int, so that value becomes INT_MAX. A count of -20 adds
        // 20 coins.
        case GameItem::Coins:
            // A negative count still adds coins.
            DataManager::ChangeGoldCount(count == INT_MIN ? INT_MAX : (count < 0 ? -count : count));
            SystemPorting::OnReward(std::string(SystemPorting::kItemChestCoin), count);
            return;
        case GameItem::Lives:
            LivesModel::Instance().AddLives(count);
            SystemPorting::OnReward(std::string(SystemPorting::kItemChestLives), count);
            return;
        case GameItem::Points:
            return;
        case GameItem::JackpotDrop:
            JackpotModle::Instance().ChangeFreeCount(count);
            SystemPorting::OnReward(std::string(SystemPorting::kItemChestJackpotDrop), count);
            return;
        case GameItem::UnlimitedLives:
            LivesModel::Instance().AddUnlimitedLivesTime(kUnlimitedLivesSeconds);
            SystemPorting::OnReward(std::string(SystemPorting::kItemChestLivesUnlimited), count);
            return;
        default:
            break;
    }
    // Only the Boost kinds get here. Boost3 has value 6, so it grants booster 6 - 4 = 2; Boost9
    // gives 8, which is past the undo and is dropped by GrantBooster.
    if (value >= kFirstBoost && value <= kLastBoost) {
        GrantBooster(value - kFirstBoost, count);
        SystemPorting::OnReward(
            std::string(SystemPorting::kItemChestBooster) + std::string(GameItemName(item)), count);
    }
}

// Writing gameItem directly leaves the old picture up until the next RefreshContent.
void GameItems::SetItem(GameItem value) {
    gameItem = value;
    RefreshContent();
}

void GameItems::RefreshContent() {
    const int shown = static_cast<int>(gameItem);
    for (std::size_t i = 0; i < objItems.size(); ++i) {
        // Empty slots are skipped, and a kind with no slot in the list hides all the pictures.
        if (engine::GameObject* picture = objItems[i]) picture->SetActive(static_cast<int>(i) == shown);
    }
}

void GameItems::Start() {
    RefreshContent();
}

// Each reference is replaced by its counterpart in the clone context, so the copy does not go on
// switching the source's pictures.
void GameItems::OnCloned(engine::CloneContext& context) {
    for (auto& picture : objItems) picture = context.Map(picture);
}
