#pragma once
// Reward items: the grant of one item to the player with its report to the Android side, and the icon
// that shows one item kind by activating its picture among one object per kind.
#include <vector>

#include "economy/GameItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class GameItems : public engine::CloneableComponent<GameItems> {
public:
    // An unlimited-lives item grants this much, whatever its count.
    static constexpr int kUnlimitedLivesSeconds = 900;

    // Grants `count` of `item` and reports it with the count as passed. A value outside the
    // enumeration, and Points, grant and report nothing.
    static void AddItem(GameItem item, int count);

    // One picture object per GameItem value, set in the layout.
    std::vector<engine::Ref<engine::GameObject>> objItems;
    GameItem gameItem = GameItem::Gems;

    GameItem GetItem() const { return gameItem; }
    void SetItem(GameItem value);
    // Shows the picture of gameItem and hides every other one.
    void RefreshContent();

    void Start() override;
    void OnCloned(engine::CloneContext& context) override;
};
