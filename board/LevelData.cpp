/*
 * Reads a level from XML text, writes it back as XML, judges whether it can be played and derives
 * card counts, positions and deals from it. Parse settles the structure and the size limits and
 * stops at the first fault, giving no level and a reason. It does not run Problem, which is a
 * separate pass over a filled level that weighs the values against each other, such as list
 * lengths against the table cards. ToXml writes the separators Parse splits on: commas inside
 * lists, bars between pairs or between hand and table, percent signs between deals. The queries at
 * the end recompute from the fields on each call, so nothing needs refreshing after an edit.
 */
#include "board/LevelData.h"

#include <charconv>
#include <cmath>

#include "board/CardValueCode.h"
#include "board/MapCellCode.h"
#include "engine/util/InvariantNumber.h"
#include "engine/xml/XmlDocument.h"

namespace {

using engine::InvariantNumber;

// Direct comparison does not depend on the C locale and accepts negative char values, which
// std::isspace does not.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Returns a view into the same storage, so it lives no longer than the text passed in. Text made
// only of white space comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Pieces of `text` between separators; "a,,b" gives an empty middle piece and "" gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into `text`, not copies, so callers keep the source string in a named
    // variable for as long as they use the pieces.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Returns false so that a caller can report and leave in one statement. A null reason means the
// caller does not want the text, and it is dropped.
bool Fail(std::string* reason, std::string text) {
    if (reason) *reason = std::move(text);
    return false;
}

// Leaves `out` untouched on failure, whether the element is missing or its text is not an integer.
// It checks no range; the caller does that.
bool ReadInt(const engine::XmlNode& root, const char* name, int& out, std::string* reason) {
    const engine::XmlNode node = root.Child(name);
    if (!node) return Fail(reason, std::string("the element ") + name + " is missing");
    const auto value = InvariantNumber::ParseInt(node.InnerText());
    if (!value) return Fail(reason, std::string(name) + " is not an integer");
    out = *value;
    return true;
}

// Both ends count as inside.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// Appends to `out` as it goes, so a bad piece leaves the numbers before it in the list. Parse
// throws the whole level away in that case.
bool ReadIntList(std::string_view text, std::vector<int>& out) {
    for (std::string_view piece : Split(text, ',')) {
        const auto value = InvariantNumber::ParseInt(piece);
        if (!value) return false;
        out.push_back(*value);
    }
    return true;
}

// std::to_chars without a precision writes the shortest text that reads back as the same float,
// such as 0.1 rather than 0.100000001, and it ignores the locale, so the decimal mark is a point.
// 32 characters are ample for a float in that form. No terminating zero is written, hence the
// append by end pointer.
void AppendNumber(std::string& out, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void AppendList(std::string& out, const std::vector<int>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out.push_back(',');
        out += std::to_string(values[i]);
    }
}

// The text goes in without XML escaping. That holds because ToXml passes only numbers, separators,
// white space and the word Random.
void AppendElement(std::string& out, const char* name, const std::string& text) {
    out += "  <";
    out += name;
    out += '>';
    out += text;
    out += "</";
    out += name;
    out += ">\n";
}

}  // namespace

// On success `reason` is left as it was, so the returned optional, not the text, tells whether the
// parse worked.
std::optional<LevelData> LevelData::Parse(std::string_view xml, std::string* reason) {
    std::string xmlError;
    const auto document = engine::XmlDocument::Parse(xml, &xmlError);
    if (!document) {
        Fail(reason, "not an XML document (" + xmlError + ")");
        return std::nullopt;
    }
    const engine::XmlNode root = document->Child("LevelData");
    if (!root) {
        Fail(reason, "the root element is not LevelData");
        return std::nullopt;
    }

    LevelData level;
    // The chain stops at the first element that fails, so the reason names that one. The save flag
    // and the two targets get no range check here; Problem covers them.
    if (!ReadInt(root, "handCardCount", level.handCardCount, reason) ||
        !ReadInt(root, "bossCardCount", level.bossCardCount, reason) ||
        !ReadInt(root, "isUseSave", level.isUseSave, reason) ||
        !ReadInt(root, "targetScore", level.targetScore, reason) ||
        !ReadInt(root, "targetCombo", level.targetCombo, reason) ||
        !ReadInt(root, "kelpMax", level.kelpMax, reason))
        return std::nullopt;
    if (!InRange(level.handCardCount, 0, MaxHandCards)) {
        Fail(reason, "handCardCount " + std::to_string(level.handCardCount) + " is outside 0 to " +
                         std::to_string(MaxHandCards));
        return std::nullopt;
    }
    if (!InRange(level.bossCardCount, 0, MaxBossCards)) {
        Fail(reason, "bossCardCount " + std::to_string(level.bossCardCount) + " is outside 0 to " +
                         std::to_string(MaxBossCards));
        return std::nullopt;
    }
    if (!InRange(level.kelpMax, 0, MaxKelp)) {
        Fail(reason,
             "kelpMax " + std::to_string(level.kelpMax) + " is outside 0 to " + std::to_string(MaxKelp));
        return std::nullopt;
    }

    // The grid: its size first, so nothing is allocated for a size out of bounds.
    const engine::XmlNode sizeNode = root.Child("mapSize");
    if (!sizeNode) {
        Fail(reason, "the element mapSize is missing");
        return std::nullopt;
    }
    const std::string sizeText = sizeNode.InnerText();
    const auto sizePieces = Split(sizeText, ',');
    if (sizePieces.size() != 3) {
        Fail(reason, "mapSize does not hold three numbers");
        return std::nullopt;
    }
    // Each side is checked before it is multiplied in, and the product is held in a long long. A
    // mapSize of 2,3,4 gives 24 cells, the count of numbers the map must then supply.
    long long cells = 1;
    for (int i = 0; i < 3; ++i) {
        const auto side = InvariantNumber::ParseInt(sizePieces[i]);
        if (!side || !InRange(*side, 1, MaxGridSide)) {
            Fail(reason, "mapSize side " + std::to_string(i + 1) + " is not a number from 1 to " +
                             std::to_string(MaxGridSide));
            return std::nullopt;
        }
        level.mapSize[i] = *side;
        cells *= *side;
    }
    if (cells > MaxGridCells) {
        Fail(reason, "mapSize asks for " + std::to_string(cells) + " cells, more than " +
                         std::to_string(MaxGridCells));
        return std::nullopt;
    }
    const engine::XmlNode mapNode = root.Child("map");
    if (!mapNode) {
        Fail(reason, "the element map is missing");
        return std::nullopt;
    }
    const std::string mapText = mapNode.InnerText();
    const auto mapPieces = Split(mapText, ',');
    // Surplus numbers are tolerated: only the first `cells` pieces are read, and whatever follows
    // them is ignored.
    if (mapPieces.size() < static_cast<size_t>(cells)) {
        Fail(reason, "map holds " + std::to_string(mapPieces.size()) + " numbers for " +
                         std::to_string(cells) + " cells");
        return std::nullopt;
    }
    level.map.reserve(static_cast<size_t>(cells));
    for (long long i = 0; i < cells; ++i) {
        // The piece is not trimmed here, so the line breaks and indents that ToXml puts between
        // numbers reach ParseInt with the digits.
        const auto code = InvariantNumber::ParseInt(mapPieces[static_cast<size_t>(i)]);
        if (!code) {
            Fail(reason, "map number " + std::to_string(i + 1) + " is not an integer");
            return std::nullopt;
        }
        level.map.push_back(*code);
    }

    const engine::XmlNode posNode = root.Child("cardPos");
    if (!posNode) {
        Fail(reason, "the element cardPos is missing");
        return std::nullopt;
    }
    const std::string posText = posNode.InnerText();
    const auto posPieces = Split(posText, '|');
    // Splitting an empty text still gives one piece, so fewer than two pieces is taken as no
    // positions and the list stays empty. With "10,20|30,40" there are two pieces and two
    // positions.
    if (posPieces.size() >= 2) {
        level.cardPos.reserve(posPieces.size());
        for (size_t i = 0; i < posPieces.size(); ++i) {
            const auto xy = Split(posPieces[i], ',');
            const auto x = xy.size() == 2 ? InvariantNumber::ParseFloat(xy[0]) : std::nullopt;
            const auto y = xy.size() == 2 ? InvariantNumber::ParseFloat(xy[1]) : std::nullopt;
            if (!x || !y) {
                Fail(reason, "cardPos pair " + std::to_string(i + 1) + " is not two numbers");
                return std::nullopt;
            }
            level.cardPos.emplace_back(*x, *y);
        }
    }

    const engine::XmlNode angleNode = root.Child("cardAngle");
    if (!angleNode) {
        Fail(reason, "the element cardAngle is missing");
        return std::nullopt;
    }
    const std::string angleText = angleNode.InnerText();
    const auto anglePieces = Split(angleText, ',');
    // The same rule as for cardPos: fewer than two pieces leaves the list empty.
    if (anglePieces.size() >= 2) {
        level.cardAngle.reserve(anglePieces.size());
        for (size_t i = 0; i < anglePieces.size(); ++i) {
            const auto angle = InvariantNumber::ParseFloat(anglePieces[i]);
            if (!angle) {
                Fail(reason, "cardAngle number " + std::to_string(i + 1) + " is not a number");
                return std::nullopt;
            }
            level.cardAngle.push_back(*angle);
        }
    }

    const engine::XmlNode fixedNode = root.Child("fixedCard");
    if (!fixedNode) {
        Fail(reason, "the element fixedCard is missing");
        return std::nullopt;
    }
    const std::string fixedText = fixedNode.InnerText();
    // Without this test a blank element would split into one empty piece and add a deal to the
    // list.
    if (!Trim(fixedText).empty()) {
        const auto entries = Split(fixedText, '%');
        level.fixedCard.reserve(entries.size());
        for (size_t k = 0; k < entries.size(); ++k) {
            const std::string_view entry = Trim(entries[k]);
            // A blank or Random entry still adds its untouched deal, which keeps the later entries
            // at their attempt numbers. For example "1,2|3,4,5%Random" gives a first deal with
            // hand 1,2 and table 3,4,5, then a second with both lists empty.
            LevelDeal deal;
            if (!entry.empty() && entry != "Random") {
                const auto lists = Split(entry, '|');
                if (lists.size() != 2 || !ReadIntList(lists[0], deal.hand) ||
                    !ReadIntList(lists[1], deal.table)) {
                    Fail(reason, "fixedCard entry " + std::to_string(k + 1) +
                                     " is not two lists of integers joined by |");
                    return std::nullopt;
                }
            }
            level.fixedCard.push_back(std::move(deal));
        }
    }

    // The one optional element: when it is absent, scale stays unset and ToXml leaves it out
    // again.
    if (const engine::XmlNode scaleNode = root.Child("scale")) {
        const auto value = InvariantNumber::ParseFloat(scaleNode.InnerText());
        if (!value) {
            Fail(reason, "scale is not a number");
            return std::nullopt;
        }
        level.scale = *value;
    }
    return level;
}

// Writes the fields as they stand without checking them, so a level that Problem objects to can
// still be written.
std::string LevelData::ToXml() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<LevelData>\n";
    AppendElement(out, "handCardCount", std::to_string(handCardCount));
    AppendElement(out, "bossCardCount", std::to_string(bossCardCount));
    AppendElement(out, "isUseSave", std::to_string(isUseSave));
    AppendElement(out, "targetScore", std::to_string(targetScore));
    AppendElement(out, "targetCombo", std::to_string(targetCombo));
    AppendElement(out, "kelpMax", std::to_string(kelpMax));
    AppendElement(
        out, "mapSize",
        std::to_string(mapSize[0]) + "," + std::to_string(mapSize[1]) + "," + std::to_string(mapSize[2]));

    // One grid row per line, a blank line between layers.
    std::string grid = "\n";
    for (int l = 0; l < Layers(); ++l) {
        for (int r = 0; r < Rows(); ++r) {
            grid += "    ";
            for (int c = 0; c < Columns(); ++c) {
                grid += std::to_string(Cell(l, r, c));
                // No comma follows the last cell, since splitting would turn it into an extra
                // empty piece. Commas do run on across rows and layers, so the first number of a
                // second layer is preceded by two line breaks and the indent.
                const bool last = l == Layers() - 1 && r == Rows() - 1 && c == Columns() - 1;
                if (!last) grid += ',';
            }
            grid += '\n';
        }
        if (l + 1 < Layers()) grid += '\n';
    }
    grid += "  ";
    AppendElement(out, "map", grid);

    std::string pos;
    for (size_t i = 0; i < cardPos.size(); ++i) {
        if (i > 0) pos += '|';
        AppendNumber(pos, cardPos[i].x);
        pos += ',';
        AppendNumber(pos, cardPos[i].y);
    }
    AppendElement(out, "cardPos", pos);
    std::string angles;
    for (size_t i = 0; i < cardAngle.size(); ++i) {
        if (i > 0) angles += ',';
        AppendNumber(angles, cardAngle[i]);
    }
    AppendElement(out, "cardAngle", angles);

    std::string fixed;
    for (size_t k = 0; k < fixedCard.size(); ++k) {
        if (k > 0) fixed += '%';
        // Random deals are written as the word, so the entry keeps its place in the list.
        if (fixedCard[k].IsRandom()) {
            fixed += "Random";
            continue;
        }
        AppendList(fixed, fixedCard[k].hand);
        fixed += '|';
        AppendList(fixed, fixedCard[k].table);
    }
    AppendElement(out, "fixedCard", fixed);
    if (scale) {
        std::string text;
        AppendNumber(text, *scale);
        AppendElement(out, "scale", text);
    }
    out += "</LevelData>\n";
    return out;
}

// Returns the first objection found, or nullopt when there is none. The order matters: the table
// card count is settled first because the combo limit and the list lengths below are measured
// against it.
std::optional<std::string> LevelData::Problem() const {
    const int cards = TableCardCount();
    if (cards == 0) return std::string("the grid holds no table card");
    if (cards > MaxTableCards)
        return "the grid holds " + std::to_string(cards) + " table cards, more than " +
               std::to_string(MaxTableCards);
    if (isUseSave != 0 && isUseSave != 1) return "isUseSave " + std::to_string(isUseSave) + " is neither 0 nor 1";
    if (targetScore < 0 || targetScore > MaxTargetScore)
        return "targetScore " + std::to_string(targetScore) + " is outside 0 to " + std::to_string(MaxTargetScore);
    // With 20 table cards and 10 in the stock, a combo target from 0 to 30 passes.
    if (targetCombo < 0 || targetCombo > cards + handCardCount)
        return "targetCombo " + std::to_string(targetCombo) + " is outside 0 to the " +
               std::to_string(cards + handCardCount) + " cards of the level";
    // An unset scale and a scale of 0 both pass; other values must lie between the limits. The
    // comparison is written as "not inside" so that NaN, which fails every ordering test, is
    // reported too.
    if (scale && *scale != 0 && !(*scale >= MinScale && *scale <= MaxScale))
        return "scale " + std::to_string(*scale) + " is outside " + std::to_string(MinScale) + " to " +
               std::to_string(MaxScale);
    // Negated for the same reason as the scale: a NaN coordinate is reported instead of slipping
    // through.
    for (size_t i = 0; i < cardPos.size(); ++i)
        if (!(std::fabs(cardPos[i].x) <= MaxPosition && std::fabs(cardPos[i].y) <= MaxPosition))
            return "cardPos pair " + std::to_string(i + 1) + " lies off the board";
    for (size_t i = 0; i < cardAngle.size(); ++i)
        if (!(std::fabs(cardAngle[i]) <= MaxAngle))
            return "cardAngle number " + std::to_string(i + 1) + " is outside -360 to 360";
    // The board draws the first stock card itself when the level starts.
    if (handCardCount < 1) return std::string("the stock is empty, so the first draw has no card");
    for (int l = 0; l < Layers(); ++l)
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Columns(); ++c)
                if (!MapCellCode::IsKnown(Cell(l, r, c)) || Cell(l, r, c) == MapCellCode::Hand)
                    return "cell (" + std::to_string(l) + "," + std::to_string(r) + "," + std::to_string(c) +
                           ") holds the code " + std::to_string(Cell(l, r, c)) + ", which no table card has";
    // An empty list is accepted, but a list that is given must cover the table cards. Extra
    // positions pass.
    if (!cardPos.empty() && cardPos.size() < static_cast<size_t>(cards))
        return "cardPos gives " + std::to_string(cardPos.size()) + " positions for " + std::to_string(cards) +
               " table cards";
    if (!cardAngle.empty() && cardAngle.size() < static_cast<size_t>(cards))
        return "cardAngle gives " + std::to_string(cardAngle.size()) + " rotations for " +
               std::to_string(cards) + " table cards";
    for (size_t k = 0; k < fixedCard.size(); ++k) {
        const LevelDeal& deal = fixedCard[k];
        if (deal.IsRandom()) continue;
        const std::string entry = "fixedCard entry " + std::to_string(k + 1);
        // The length rule applies to the table list only; the values of both lists must be known
        // codes.
        if (deal.table.size() < static_cast<size_t>(cards))
            return entry + " gives " + std::to_string(deal.table.size()) + " table values for " +
                   std::to_string(cards) + " table cards";
        for (int value : deal.hand)
            if (!CardValueCode::IsKnown(value))
                return entry + " holds the unknown value code " + std::to_string(value);
        for (int value : deal.table)
            if (!CardValueCode::IsKnown(value))
                return entry + " holds the unknown value code " + std::to_string(value);
    }
    return std::nullopt;
}

// Counts whatever is not Empty, unknown codes included, which is why Problem checks the codes of
// the cells separately.
int LevelData::TableCardCount() const {
    int count = 0;
    for (int code : map)
        if (code != MapCellCode::Empty) ++count;
    return count;
}

int LevelData::TargetCard() const {
    int count = 0;
    for (int code : map)
        if (MapCellCode::IsGold(code)) ++count;
    return count;
}

// Blue and gold together are held to 5, with gold counted first: 3 gold and 4 blue cells give 2,
// while 1 gold and 2 blue give 2 unchanged.
int LevelData::BlueCardCount() const {
    int blue = 0;
    for (int code : map)
        if (MapCellCode::IsBlue(code)) ++blue;
    const int gold = TargetCard();
    if (blue + gold > 5) blue = 5 - gold;
    return blue;
}

// Lifts the positions into 3D at z 0, in file order; an empty list gives an empty result.
std::vector<engine::Vector3> LevelData::TableCardPos() const {
    std::vector<engine::Vector3> out;
    out.reserve(cardPos.size());
    for (const auto& p : cardPos) out.emplace_back(p.x, p.y, 0.0f);
    return out;
}

// Each angle goes into the z component, a turn within the plane of the board.
std::vector<engine::Vector3> LevelData::TableCardAngle() const {
    std::vector<engine::Vector3> out;
    out.reserve(cardAngle.size());
    for (float a : cardAngle) out.emplace_back(0.0f, 0.0f, a);
    return out;
}

// Attempts count from 1, so attempt 1 reads the first entry. Null means there is no fixed deal,
// either because the number is outside the list or because the entry is random. The pointer refers
// into fixedCard and becomes invalid when that list is changed or the level is destroyed.
const LevelDeal* LevelData::DealForAttempt(int attempt) const {
    if (attempt < 1 || attempt > static_cast<int>(fixedCard.size())) return nullptr;
    const LevelDeal& deal = fixedCard[static_cast<size_t>(attempt - 1)];
    return deal.IsRandom() ? nullptr : &deal;
}
