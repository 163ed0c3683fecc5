#pragma once
// The material bag: gathers kitchen materials one by one as they fly into it, sliding into view while it
// receives, and adds the gathered materials to the kitchen's stock in one step. Each showing starts a new
// gathering and reads the current level's list from the "CollectData" resource.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "farm/CookMaterial.h"

class CollectBag : public engine::Component {
public:
    static constexpr const char* kResourceFile = "CollectData.xml";
    static constexpr const char* kRootName = "CollectData";
    static constexpr const char* kCollectedKey = "CollectMaterial";
    static constexpr const char* kCloseCall = "BagClose";
    static constexpr float kCloseDelay = 1.5f;
    static constexpr float kBagMove = 0.5f;
    static constexpr float kBagAway = -15;
    static constexpr float kFlight = 1.0f;
    static constexpr float kGrowAt = 0.5f;
    static constexpr float kStartScale = 100;
    static constexpr float kEndScale = 50;
    // Material numbers: 0 gathers nothing, 1 to 17 the material one less, from here on a random one.
    static constexpr int kRandomNumber = 18;

    // The gathered materials since the bag was last shown, in arrival order.
    std::vector<int> materialCollect;
    // The numbers the resource lists for the current level.
    std::vector<int> collectMaterial;

    // Set in the layout.
    engine::Ref<engine::Image> bagImage;
    engine::Ref<engine::GameObject> bagPos;
    std::array<std::string, 2> bagSprite;
    std::array<std::string, kCookMaterialCount> materialSprite;
    // The layout a flying material is made from.
    std::string materialTemplate;

    // Where the resource is read from; tests point it elsewhere.
    static inline std::filesystem::path resourcePath;
    static std::filesystem::path ResourcePath();

    // The element of a level: Level001 to Level099, then Level100 and on.
    static std::string ElementName(int level);
    // Reads the list of a level from the resource's text into `list`, as far as it is well formed.
    // Returns false with a description in `error` when the document or an item is at fault; a level
    // without an element is no fault and gives an empty list.
    static bool ReadLevelList(std::string_view text, int level, std::vector<int>& list, std::string& error);

    void OnEnable() override;

    // Gathers one material flying in from a world point.
    void Collect(engine::Vector3 startPos, int material);
    // Adds the gathered materials to the stock and marks the level collected, in one saved step.
    void AddMaterialToKeyValueStore();
    void BagOpen();
    void BagClose();

private:
    void LoadLevelList();
};
