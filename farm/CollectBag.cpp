/*
 * Gathers materials that fly into the bag and books them to the stock later. Enabling the
 * component empties the gathering and reads the current level's numbers from an XML file; each
 * Collect then records one material, animates it and pushes the bag's closing back.
 * AddMaterialToKeyValueStore writes what has been recorded, so it belongs once at the end of a
 * gathering, before the next enable empties the list. Faults of the file or the save are logged
 * and do not stop the bag.
 */
#include "farm/CollectBag.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/Preferences.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/util/Random.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/DataManager.h"
#include "foundation/ImageNum.h"
#include "foundation/LevelDataManager.h"

namespace {

constexpr const char* kTag = "CollectData";
// Far larger than the resource will ever be; a bigger file is not ours.
constexpr std::uintmax_t kMaxFileBytes = 4 * 1024 * 1024;

// Each fault of the resource is told once per run, however often the bag is shown.
void ReportOnce(const std::string& message) {
    static std::set<std::string> told;
    if (told.insert(message).second) engine::Log::Error(kTag, message);
}

// The result is a view into the caller's text and lives no longer than that text.
std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::filesystem::path CollectBag::ResourcePath() {
    return resourcePath.empty() ? std::filesystem::path(QB_RESOURCE_DIR) / kResourceFile : resourcePath;
}

// Pads to three digits: 7 gives Level007, 42 gives Level042 and 100 gives Level100. A negative
// number is not padded.
std::string CollectBag::ElementName(int level) {
    const std::string number = std::to_string(level);
    if (level >= 0 && level < 10) return "Level00" + number;
    if (level >= 10 && level < 100) return "Level0" + number;
    return "Level" + number;
}

bool CollectBag::ReadLevelList(std::string_view text, int level, std::vector<int>& list, std::string& error) {
    std::string xmlError;
    const auto document = engine::XmlDocument::Parse(text, &xmlError);
    if (!document) {
        error = "not an XML document: " + xmlError;
        return false;
    }
    const engine::XmlNode root = document->Child(kRootName);
    if (!root) {
        error = "the document element is not CollectData";
        return false;
    }
    const engine::XmlNode element = root.Child(ElementName(level));
    if (!element) return true;
    // Kept in a variable because the views below point into it.
    const std::string items = element.InnerText();
    std::string_view rest = items;
    if (Trim(rest).empty()) return true;
    while (true) {
        const size_t comma = rest.find(',');
        // At the last item comma is npos, and substr then takes all that is left.
        const std::string_view item = Trim(rest.substr(0, comma));
        int value = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // from_chars stops at the first character that does not fit, so the end check turns down
        // "12a", and ec reports a number too large for int. A trailing comma leaves an empty item:
        // "4,5," fails with 4 and 5 already in the list.
        if (item.empty() || ec != std::errc() || end != item.data() + item.size()) {
            error = ElementName(level) + " lists \"" + std::string(item) + "\", which is not a whole number";
            return false;
        }
        list.push_back(value);
        if (comma == std::string_view::npos) return true;
        rest.remove_prefix(comma + 1);
    }
}

void CollectBag::OnEnable() {
    LoadLevelList();
}

void CollectBag::LoadLevelList() {
    materialCollect.clear();
    collectMaterial.clear();
    const std::filesystem::path path = ResourcePath();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is checked before reading, so an oversized file is never loaded; a missing one
    // shows up through ec.
    if (ec || size > kMaxFileBytes) {
        ReportOnce("the material list " + path.string() + (ec ? " cannot be read" : " is too large") +
                   "; the bag gathers without it");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    if (!ReadLevelList(text, LevelDataManager::Instance().CurrentLevel(), collectMaterial, error))
        ReportOnce("the material list " + path.string() + ": " + error +
                   "; the bag gathers the items read so far");
}

void CollectBag::Collect(engine::Vector3 startPos, int material) {
    if (material <= 0) return;
    // The end is excluded, so the draw gives 1 to 17 and never the random marker itself.
    if (material >= kRandomNumber) material = engine::Random::Default().Range(1, kRandomNumber);

    if (engine::Image* bag = bagImage) {
        bag->SetSprite(bagSprite[1]);
        ImageNum::SetNativeSize(*bag);
    }
    // A pending close means the bag is already out, so only the first material of a run opens it.
    // The test has to precede CancelInvoke, after which no close would be pending. Each material
    // restarts the 1.5 seconds.
    if (!IsInvoking(kCloseCall)) BagOpen();
    CancelInvoke(kCloseCall);
    Invoke(kCloseCall, kCloseDelay, [this] { BagClose(); });

    if (engine::GameObject* flying = scene().CreateFromLayout(materialTemplate, gameObject())) {
        engine::Transform& t = flying->transform();
        t.SetLocalScale({kStartScale, kStartScale, kStartScale});
        t.SetPosition(startPos);
        if (auto* image = flying->GetComponent<engine::Image>())
            image->SetSprite(materialSprite[static_cast<size_t>(material - 1)]);
        flying->SetActive(true);
        const engine::Vector3 into =
            (bagPos ? bagPos->transform().position() : transform().position()) + engine::Vector3{0, 1, 0};
        engine::Tweens::Jump(t, into, startPos.y + 10, 1, kFlight);
        engine::Ref<engine::GameObject> self(flying);
        // Waits 0.5 seconds and runs 0.5, ending together with the one-second flight, and then
        // removes the object. The captured reference skips one that is already gone.
        engine::Tweens::Scale(t, kEndScale, kFlight - kGrowAt).SetDelay(kGrowAt).OnComplete([self] {
            if (engine::GameObject* go = self) go->scene().Destroy(go);
        });
    }
    // Recorded whether or not a flying object could be made; the numbers 1 to 17 are stored as 0
    // to 16.
    materialCollect.push_back(material - 1);
}

void CollectBag::AddMaterialToKeyValueStore() {
    const int level = LevelDataManager::Instance().CurrentLevel();
    engine::KeyValueStore& store = engine::Preferences::Store();
    // The mark and the materials land together, in one transaction.
    engine::KeyValueStore::Transaction adding(store);
    store.SetInt(kCollectedKey + std::to_string(level), 1);
    // One write per material: the stock moves by the whole gathering at once.
    std::map<int, int> units;
    // A gathering of 3, 5, 3 becomes two changes: material 3 by 2 and material 5 by 1.
    for (int material : materialCollect) ++units[material];
    for (const auto& [material, count] : units) DataManager::ChangeMaterialCount(material, count);
    if (!adding.Commit())
        ReportOnce("the materials of level " + std::to_string(level) + " could not be saved");
}

void CollectBag::BagOpen() {
    engine::Image* bag = bagImage;
    if (!bag) return;
    bag->SetSprite(bagSprite[1]);
    ImageNum::SetNativeSize(*bag);
    engine::Transform& t = bag->transform();
    // Ends a closing slide that is still running, which would otherwise pull the bag away against
    // this move.
    engine::Tweens::Kill(t);
    const engine::Vector3 open = bagPos ? bagPos->transform().position() : t.position();
    engine::Tweens::Move(t, open, kBagMove).SetEase(engine::Ease::Linear);
}

void CollectBag::BagClose() {
    engine::Image* bag = bagImage;
    if (!bag) return;
    bag->SetSprite(bagSprite[0]);
    ImageNum::SetNativeSize(*bag);
    engine::Transform& t = bag->transform();
    // Counted from bagPos when it is set, so closing ends at the same place even if the bag was
    // still sliding in.
    const engine::Vector3 open = bagPos ? bagPos->transform().position() : t.position();
    engine::Tweens::Move(t, open + engine::Vector3{kBagAway, 0, 0}, kBagMove);
}
