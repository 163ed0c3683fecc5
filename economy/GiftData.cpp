/*
 * Turns the gift rule XML into typed settings, all or nothing. Init supplies the path,
 * InitFromFile checks the size and loads the text, and InitFromText parses it into a scratch
 * GiftData that replaces the current settings only after the last element has been read. The
 * reading helpers return false and leave a message at a fault, so the chained reads stop there. A
 * failed load puts back the defaults, even over settings read earlier.
 */
#include "economy/GiftData.h"

#include <climits>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/util/InvariantNumber.h"
#include "engine/xml/XmlDocument.h"
#include "foundation/DataManager.h"

namespace {

constexpr const char* kTag = "GiftData";
// The rule file is a few kilobytes; anything near this is not it.
constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;
// A condition no player can meet: more open levels than there are levels.
constexpr int kUnreachableLevel = DataManager::stageMax + 1;

// Keeps empty pieces and returns at least one: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece, so callers may use the first piece unchecked. The pieces are views into
// the caller's text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The zeros give a grant that indexes the bonus list enough entries even if no file was read. The
// single UnlockLevel condition asks for one level more than exist.
GiftData::GiftPackData DefaultPack(GiftType type) {
    GiftData::GiftPackData pack;
    pack.giftType = type;
    pack.bonus.assign(static_cast<std::size_t>(GiftData::GrantEntryCount(type)), 0);
    pack.triggerValues = {{kUnreachableLevel}};
    pack.triggerTypes = {{GiftData::TriggerType::UnlockLevel}};
    return pack;
}

// Reads the elements of the resource; the first fault stops it with a message naming the element.
class Reader {
public:
    // Holds a message only after one of the methods below has returned false.
    std::string error;

    bool Child(engine::XmlNode parent, const std::string& path, std::string_view name, engine::XmlNode& out) {
        out = parent.Child(name);
        if (out) return true;
        error = path + "/" + std::string(name) + " is missing";
        return false;
    }

    bool Text(engine::XmlNode parent, const std::string& path, std::string_view name, std::string& out) {
        engine::XmlNode node;
        if (!Child(parent, path, name, node)) return false;
        out = node.InnerText();
        return true;
    }

    // Writes the result only on success, so a failed read leaves the previous value in place.
    bool Int(engine::XmlNode parent, const std::string& path, std::string_view name, int& out) {
        std::string text;
        if (!Text(parent, path, name, text)) return false;
        const auto value = engine::InvariantNumber::ParseInt(text);
        if (!value) {
            error = path + "/" + std::string(name) + " is not a whole number: \"" + text + "\"";
            return false;
        }
        out = *value;
        return true;
    }

    bool IntList(engine::XmlNode parent, const std::string& path, std::string_view name,
                 std::vector<int>& out) {
        std::string text;
        if (!Text(parent, path, name, text)) return false;
        out.clear();
        // On a bad item the list keeps the numbers read before it; InitFromText then discards the
        // whole scratch object.
        for (std::string_view item : Split(text, ',')) {
            const auto value = engine::InvariantNumber::ParseInt(item);
            if (!value) {
                error = path + "/" + std::string(name) + " has an item that is not a whole number: \"" +
                        std::string(item) + "\"";
                return false;
            }
            out.push_back(*value);
        }
        return true;
    }

    // Fills the pack step by step and may leave it half read on failure, so it must be given a
    // pack that can be thrown away.
    bool Pack(engine::XmlNode root, GiftType type, GiftData::GiftPackData& pack) {
        const std::string path = "GiftData/" + std::string(GiftTypeName(type));
        engine::XmlNode node;
        if (!Child(root, "GiftData", GiftTypeName(type), node)) return false;
        pack.giftType = type;
        if (!Text(node, path, "Price", pack.price)) return false;
        if (!Int(node, path, "Time", pack.time)) return false;
        if (!IntList(node, path, "Bonus", pack.bonus)) return false;
        const auto needed = static_cast<std::size_t>(GiftData::GrantEntryCount(type));
        // Extra entries are accepted, missing ones are not: a JokerPack with 5 entries fails
        // because its grant reads 6.
        if (pack.bonus.size() < needed) {
            error = path + "/Bonus holds " + std::to_string(pack.bonus.size()) +
                    " entries, its grant reads " + std::to_string(needed);
            return false;
        }
        std::string trigger;
        if (!Text(node, path, "Trigger", trigger)) return false;
        std::string triggerError;
        if (!GiftData::ParseTrigger(trigger, pack.triggerValues, pack.triggerTypes, &triggerError)) {
            error = path + "/Trigger: " + triggerError;
            return false;
        }
        return true;
    }
};

}  // namespace

std::optional<GiftData::TriggerType> GiftData::TriggerTypeFromName(std::string_view name) {
    // The index in the name table becomes the enum value, so the table must stay in the order of
    // TriggerType.
    for (std::size_t i = 0; i < kTriggerTypeNames.size(); ++i)
        if (kTriggerTypeNames[i] == name) return static_cast<TriggerType>(i);
    return std::nullopt;
}

// Has to stay in step with the code that grants each pack: Pack refuses shorter bonus lists and
// DefaultPack sizes its zeros by it. A value outside the enumeration gives 0.
int GiftData::GrantEntryCount(GiftType type) {
    switch (type) {
        case GiftType::StarterPack:
            return 2;
        case GiftType::ProgressBooster:
            return 5;
        case GiftType::ExtraCoins:
            return 3;
        case GiftType::FireworkBlast:
            return 2;
        case GiftType::LivesBundle:
            return 2;
        case GiftType::SeasonGift:
            return 9;
        case GiftType::JokerPack:
            return 6;
    }
    return 0;
}

GiftData::GiftData()
    : starterPack(DefaultPack(GiftType::StarterPack)),
      progressBooster(DefaultPack(GiftType::ProgressBooster)),
      extraCoins(DefaultPack(GiftType::ExtraCoins)),
      fireworkBlast(DefaultPack(GiftType::FireworkBlast)),
      livesBundle(DefaultPack(GiftType::LivesBundle)),
      seasonGift(DefaultPack(GiftType::SeasonGift)),
      jokerPack(DefaultPack(GiftType::JokerPack)) {
    // The struct defaults of 0 would be easy thresholds to reach, so the "off" state needs the
    // highest values instead.
    piggyBankData.fullCount = INT_MAX;
    piggyBankData.canBuyCount = INT_MAX;
    collectCardBonus.showLevel = kUnreachableLevel;
}

// The pointer leads into this object, so it lasts only as long as the object does, and a later
// load changes what it shows.
const GiftData::GiftPackData* GiftData::GetPack(GiftType type) const {
    switch (type) {
        case GiftType::StarterPack:
            return &starterPack;
        case GiftType::ProgressBooster:
            return &progressBooster;
        case GiftType::ExtraCoins:
            return &extraCoins;
        case GiftType::FireworkBlast:
            return &fireworkBlast;
        case GiftType::LivesBundle:
            return &livesBundle;
        case GiftType::SeasonGift:
            return &seasonGift;
        case GiftType::JokerPack:
            return &jokerPack;
    }
    return nullptr;
}

GiftData::GiftPackData* GiftData::MutablePack(GiftType type) {
    // The cast removes only the const that as_const added; this method itself needs a non-const
    // object.
    return const_cast<GiftPackData*>(std::as_const(*this).GetPack(type));
}

std::filesystem::path GiftData::ResourcePath() {
    return std::filesystem::path(QB_RESOURCE_DIR) / kResourceFile;
}

bool GiftData::Init() {
    return InitFromFile(ResourcePath());
}

bool GiftData::InitFromFile(const std::filesystem::path& path) {
    std::error_code ec;
    // With an error code passed in, a missing file is reported through ec instead of an exception.
    // The size is then meaningless, which is why ec is tested before it, here and in the message
    // below.
    const auto size = std::filesystem::file_size(path, ec);
    std::string text;
    if (!ec && size <= kMaxFileBytes) {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) ec = std::make_error_code(std::errc::io_error);
    }
    if (ec || size > kMaxFileBytes) {
        *this = GiftData();
        engine::Log::Error(kTag,
                           "the rule file " + path.string() +
                               (ec ? " cannot be read" : " is too large to be the rule file") +
                               "; no pack is offered, the gold piggy bank and the card-bonus meter stay off");
        return false;
    }
    return InitFromText(text);
}

bool GiftData::InitFromText(std::string_view text) {
    // Starts from the defaults and collects everything read; this object stays untouched until the
    // outcome is known.
    GiftData read;
    Reader reader;
    std::string xmlError;
    const auto document = engine::XmlDocument::Parse(text, &xmlError);
    engine::XmlNode root;
    bool ok = true;
    if (!document) {
        reader.error = "not an XML document: " + xmlError;
        ok = false;
    } else if (root = document->Child("GiftData"); !root) {
        reader.error = "the document element is not GiftData";
        ok = false;
    }
    // Gift types run from 1 to 7, so MutablePack never returns null here. Testing ok in the loop
    // condition keeps the message of the first faulty pack.
    for (int value = 1; ok && value <= kGiftTypeCount; ++value) {
        const auto type = static_cast<GiftType>(value);
        ok = reader.Pack(root, type, *read.MutablePack(type));
    }
    engine::XmlNode piggy;
    // The && chain skips the remaining reads after a fault, so a missing root is never searched
    // and the first message is not overwritten.
    ok = ok && reader.Child(root, "GiftData", "PiggyBank", piggy) &&
         reader.Text(piggy, "GiftData/PiggyBank", "Price", read.piggyBankData.price) &&
         reader.Int(piggy, "GiftData/PiggyBank", "FullCount", read.piggyBankData.fullCount) &&
         reader.Int(piggy, "GiftData/PiggyBank", "CanBuyCount", read.piggyBankData.canBuyCount) &&
         reader.IntList(piggy, "GiftData/PiggyBank", "Trigger", read.piggyBankData.trigger);
    engine::XmlNode cardBonus;
    ok = ok && reader.Child(root, "GiftData", "CardBonus", cardBonus) &&
         reader.Int(cardBonus, "GiftData/CardBonus", "ShowLevel", read.collectCardBonus.showLevel) &&
         reader.Int(cardBonus, "GiftData/CardBonus", "ReduceCardCountLevel",
                    read.collectCardBonus.reduceCardCountLevel) &&
         reader.Int(cardBonus, "GiftData/CardBonus", "CanBonusCount", read.collectCardBonus.canBonusCount);

    if (!ok) {
        *this = GiftData();
        engine::Log::Error(kTag,
                           "the rule file GiftData is damaged: " + reader.error +
                               "; no pack is offered, the gold piggy bank and the card-bonus meter stay off");
        return false;
    }
    *this = std::move(read);
    return true;
}

// For "PassCount-3|GoldLessThan-100%UnlockLevel-20" the text yields the groups {PassCount 3,
// GoldLessThan 100} and {UnlockLevel 20}; after the reversal UnlockLevel 20 is group 0. The
// results are built in local lists, so the caller's lists keep their contents on failure.
bool GiftData::ParseTrigger(std::string_view text, std::vector<std::vector<int>>& values,
                            std::vector<std::vector<TriggerType>>& types, std::string* error) {
    std::vector<std::vector<int>> readValues;
    std::vector<std::vector<TriggerType>> readTypes;
    for (std::string_view group : Split(text, '%')) {
        // These references stay valid for the whole inner loop, because the outer lists grow only
        // at the start of the next group.
        std::vector<int>& groupValues = readValues.emplace_back();
        std::vector<TriggerType>& groupTypes = readTypes.emplace_back();
        for (std::string_view condition : Split(group, '|')) {
            // Only the first two pieces count, so "PassCount-3-9" reads as 3. A negative value
            // cannot be written, since its minus sign would be taken as a separator.
            const std::vector<std::string_view> pieces = Split(condition, '-');
            const std::string_view name = Trim(pieces[0]);
            const auto type = TriggerTypeFromName(name);
            // Dropping the unknown condition would leave its group easier to meet. An empty name
            // also lands here, so an empty rule becomes one unreachable condition. Whatever value
            // follows the name is not looked at.
            if (!type) {
                groupTypes.push_back(TriggerType::UnlockLevel);
                groupValues.push_back(kUnreachableLevel);
                continue;
            }
            const auto value =
                pieces.size() > 1 ? engine::InvariantNumber::ParseInt(pieces[1]) : std::nullopt;
            if (!value) {
                // The caller may pass null when it does not want the message.
                if (error) {
                    *error = pieces.size() > 1
                                 ? "the value of " + std::string(name) + " is not a whole number: \"" +
                                       std::string(pieces[1]) + "\""
                                 : std::string(name) + " has no value";
                }
                return false;
            }
            groupTypes.push_back(*type);
            groupValues.push_back(*value);
        }
    }
    // The last group of the text is tried first.
    values.assign(readValues.rbegin(), readValues.rend());
    // Both lists are reversed alike, so a condition and its value keep the same group and
    // position.
    types.assign(readTypes.rbegin(), readTypes.rend());
    return true;
}
