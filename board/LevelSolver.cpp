/*
 * Models a level as plain states and rules, and searches them depth first for a winning line.
 * Create turns a level and one deal into fixed cards, masks and goals; Start makes the opening
 * state, and the Apply functions change a state in place or refuse the move. Judge then says
 * whether the level is won, dead or goes on. Play runs a given line through these rules and scores
 * it, while Solve plays the opening and hands the state to LevelSolverSearch. Cards, masks and the
 * removed bits share one index, the creation order.
 */
#include "board/LevelSolver.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>

#include "board/CardValueCode.h"
#include "board/ClearingPoints.h"
#include "board/MapCellCode.h"
#include "engine/util/InvariantNumber.h"

namespace {

constexpr int JokerValue = CardValueCode::JokerValue;
// The value of a card a leaf added: its rank is not known, so only a joker fits it.
constexpr int BlankValue = -100;
// Lies outside the ranks 0 to 12 and differs from BlankValue, because a blank card can be parked
// as well.
constexpr int NoSavedCard = -1000;

// Ranks 0 to 12 form a ring: neighbours differ by 1, and 12 next to 0 differs by 12. Equal ranks
// do not fit. The joker test comes first, so a joker fits a blank too.
bool Fits(int value, int open) {
    if (value == JokerValue || open == JokerValue) return true;
    if (value == BlankValue || open == BlankValue) return false;
    const int d = std::abs(value - open);
    return d == 1 || d == 12;
}

// A card set is two 64-bit words: card 70 is word 70 >> 6 = 1, bit 70 & 63 = 6.
void SetBit(std::uint64_t (&mask)[2], int i) {
    mask[i >> 6] |= std::uint64_t{1} << (i & 63);
}
bool HasBit(const std::uint64_t (&mask)[2], int i) {
    return (mask[i >> 6] >> (i & 63)) & 1u;
}
bool AnyLeft(const std::uint64_t (&mask)[2], const std::uint64_t (&removed)[2]) {
    return (mask[0] & ~removed[0]) != 0 || (mask[1] & ~removed[1]) != 0;
}
bool AllGone(const std::uint64_t (&mask)[2], const std::uint64_t (&removed)[2]) {
    return !AnyLeft(mask, removed);
}
bool Empty(const std::uint64_t (&mask)[2]) {
    return mask[0] == 0 && mask[1] == 0;
}

// Brings a card value into four bits for the search key; 15 stays free for an empty save slot.
int ValueCode(int value) {
    if (value == JokerValue) return 13;
    if (value == BlankValue) return 14;
    return value;
}

}  // namespace

// One position of the game, a plain value that can be copied to try a move. The bits of removed go
// by card index, those of stripped by bandage number; value is the open card and saved the parked
// one. The counts leaves, gold, blue and tableLeft follow from removed, so whatever sets a removed
// bit must update them too.
struct LevelSolver::State {
    std::uint64_t removed[2]{};
    std::uint64_t stripped = 0;
    int stockIndex = 0;
    int blanks = 0;
    int left = 0;
    int value = BlankValue;
    int streak = 0;
    bool goalMet = false;
    int kelp = 0;
    int saved = NoSavedCard;
    int leaves = 0;
    int gold = 0;
    int blue = 0;
    int tableLeft = 0;

    // Cards drawn so far, which decides how far the up-down cards have turned. The blanks drawn
    // are those added less those left: 3 stock cards, one leaf and 2 blanks left give 3 + 5 - 2 =
    // 6.
    int Draws() const { return stockIndex + leaves * 5 - blanks; }
};

// ---- Moves as text ----

std::string SolverMove::ToString() const {
    switch (kind) {
        case Kind::TapTable:
            return "tap " + std::to_string(layer) + "," + std::to_string(row) + "," + std::to_string(column);
        case Kind::DrawStock:
            return "draw";
        case Kind::TapLeftJoker:
            return "joker";
        case Kind::UseSaveSlot:
            return "save";
    }
    return "draw";
}

std::optional<SolverMove> SolverMove::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text == "draw") return Draw();
    if (text == "joker") return Joker();
    if (text == "save") return Save();
    if (!text.starts_with("tap ")) return std::nullopt;
    text.remove_prefix(4);
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const size_t comma = text.find(',');
        // The first two numbers need a comma after them and the third must have none, so "tap 1,2"
        // fails at its second number and "tap 1,2,3,4" at its third.
        if ((i < 2) != (comma != std::string_view::npos)) return std::nullopt;
        const auto value = engine::InvariantNumber::ParseInt(text.substr(0, comma));
        if (!value) return std::nullopt;
        parts[i] = *value;
        if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
    }
    return Tap(parts[0], parts[1], parts[2]);
}

// ---- The model ----

std::optional<LevelSolver> LevelSolver::Create(const LevelData& level, const std::vector<int>& stock,
                                               const std::vector<int>& table, std::string* reason) {
    auto fail = [&](std::string text) {
        if (reason) *reason = std::move(text);
        return std::nullopt;
    };
    // Start draws a card without asking, so an empty stock would be read past its end.
    if (level.handCardCount < 1) return fail("the stock is empty, so the first draw has no card");
    if (static_cast<int>(stock.size()) != level.handCardCount)
        return fail("the deal gives " + std::to_string(stock.size()) + " stock values for " +
                    std::to_string(level.handCardCount) + " stock cards");
    const int count = level.TableCardCount();
    if (static_cast<int>(table.size()) != count)
        return fail("the deal gives " + std::to_string(table.size()) + " table values for " +
                    std::to_string(count) + " table cards");
    if (count > MaxTableCards) return fail("more than " + std::to_string(MaxTableCards) + " table cards");
    // The search key has six bits for the streak, enough for 63.
    if (level.targetCombo > 63) return fail("a streak goal above 63");
    if (level.kelpMax > 99) return fail("a kelp limit above 99");

    LevelSolver solver;
    for (int value : stock) {
        // Unlike the table, the stock takes no joker code: such a value fails the deal.
        if (value < 0 || value > 12)
            return fail("stock value " + std::to_string(value) + " is not a plain rank");
        solver.stockValues.push_back(value);
    }
    solver.bossCards = level.bossCardCount;
    solver.targetCombo = level.targetCombo;
    solver.goldGoal = level.TargetCard();
    solver.blueGoal = level.BlueCardCount();
    solver.kelpMax = level.kelpMax;

    // Cards in creation order, with the index of each cell's card for the covering.
    std::vector<int> cellCard(level.map.size(), -1);
    int bandages = 0;
    for (int l = 0; l < level.Layers(); ++l)
        for (int r = 0; r < level.Rows(); ++r)
            for (int c = 0; c < level.Columns(); ++c) {
                const int code = level.Cell(l, r, c);
                if (code == MapCellCode::Empty) continue;
                const auto setup = MapCellCode::Setup(code);
                if (!setup || setup->cardType == CardType::Hand)
                    return fail("cell (" + std::to_string(l) + "," + std::to_string(r) + "," +
                                std::to_string(c) + ") holds code " + std::to_string(code) +
                                ", which the model does not cover");
                // Empty cells take no index, so this counts cards and not cells. The same number
                // picks the card's designed value and its bit in the masks, so the loops must keep
                // the order layer, row, column.
                const int index = static_cast<int>(solver.cards.size());
                const int valueCode = table[static_cast<size_t>(index)];
                Card card;
                card.layer = l;
                card.row = r;
                card.column = c;
                card.type = setup->cardType;
                card.isGold = setup->isGold;
                card.isBlue = setup->isBlue;
                card.group = setup->specialValue;
                card.upDownValue = setup->upDownValue;
                // A designed value turns a joker cell into a plain card, and 1000 makes any card a joker.
                if (card.type == CardType::Joker) card.type = CardType::Normal;
                if (valueCode == CardValueCode::Joker) {
                    // The joker type replaces the cell's own, so a leaf, key or vine dealt this
                    // way enters no type mask and has no blocker. Its gold and blue marks stay and
                    // still count for the goals.
                    card.type = CardType::Joker;
                    card.rank = JokerValue;
                } else if (valueCode >= 0 && valueCode <= 12) {
                    card.rank = valueCode;
                } else {
                    return fail("table value " + std::to_string(valueCode) + " is not a rank or a joker");
                }
                card.turns = card.type == CardType::UpDown || card.type == CardType::MossUpDown ||
                             card.type == CardType::VineUpDown;
                if (card.type == CardType::Bandage) {
                    // The stripped bandages are kept as one bit each in a single 64-bit word.
                    if (bandages == MaxBandages) return fail("more than 64 bandages");
                    card.bandage = bandages++;
                }
                if (card.isGold) SetBit(solver.goldMask, index);
                if (card.isBlue) SetBit(solver.blueMask, index);
                switch (card.type) {
                    case CardType::Leaf:
                        SetBit(solver.leafMask, index);
                        break;
                    case CardType::Chain:
                        SetBit(solver.chainMask, index);
                        break;
                    case CardType::Kelp:
                        SetBit(solver.kelpMask, index);
                        break;
                    case CardType::Key:
                        SetBit(solver.keyMask[card.group], index);
                        break;
                    case CardType::Moss:
                    case CardType::MossUpDown:
                        // Both kinds of moss share the group's mask, since a vine waits for all of
                        // them.
                        SetBit(solver.mossMask[card.group], index);
                        break;
                    default:
                        break;
                }
                cellCard[(static_cast<size_t>(l) * level.Rows() + r) * level.Columns() + c] = index;
                solver.cards.push_back(card);
            }

    // A card is covered while any card of a higher layer sits in one of the nine cells around it.
    solver.coversCount.assign(solver.cards.size(), 0);
    for (size_t i = 0; i < solver.cards.size(); ++i) {
        Card& card = solver.cards[i];
        for (int l = card.layer + 1; l < level.Layers(); ++l)
            for (int r = card.row - 1; r <= card.row + 1; ++r)
                for (int c = card.column - 1; c <= card.column + 1; ++c) {
                    // Without this test a column of -1 or one past the end would land in a
                    // neighbouring row of the flat list.
                    if (r < 0 || c < 0 || r >= level.Rows() || c >= level.Columns()) continue;
                    const int other =
                        cellCard[(static_cast<size_t>(l) * level.Rows() + r) * level.Columns() + c];
                    if (other < 0) continue;
                    SetBit(card.cover, other);
                    // The reverse count, how many cards the other one holds down, serves the move
                    // order of the search.
                    ++solver.coversCount[static_cast<size_t>(other)];
                }
    }
    return solver;
}

bool LevelSolver::SaveSlotFree(int levelNumber, const LevelData& level) {
    // The slot shows from level 16 on and has to be bought from level 21 on.
    return level.UsesSave() && levelNumber >= 16 && levelNumber <= 20;
}

std::vector<SolverMove> LevelSolver::TutorialOpening(int level, const LevelData& data) {
    // The table cards in creation order, to name the tutorial's cards by their cells. Each step lifts
    // the last table card (the fourth-last in level 17's last steps) or the stock or the save slot.
    std::vector<SolverMove> taps;
    for (int l = 0; l < data.Layers(); ++l)
        for (int r = 0; r < data.Rows(); ++r)
            for (int c = 0; c < data.Columns(); ++c)
                if (data.Cell(l, r, c) != MapCellCode::Empty) taps.push_back(SolverMove::Tap(l, r, c));
    const int n = static_cast<int>(taps.size());
    // Counts from the end of the full list, which does not shrink as cards go: with 20 cards
    // tap(5) is index 15, the fourth-last card once index 19 has been lifted.
    auto tap = [&](int fromEnd) { return taps[static_cast<size_t>(n - fromEnd)]; };
    // The furthest reach is tap(6), so with fewer cards the index could fall below 0.
    if (n < 6) return {};
    switch (level) {
        case 1:
            return {tap(1), tap(2), tap(3), tap(4), tap(5), tap(6)};
        case 2:
            return {tap(1), tap(2), SolverMove::Draw()};
        case 10:
            return {tap(1)};
        case 17:
            return {SolverMove::Save(), tap(1), SolverMove::Save(), tap(5)};
        default:
            return {};
    }
}

// ---- The rules ----

int LevelSolver::RankAt(int card, int draws) const {
    const Card& c = cards[static_cast<size_t>(card)];
    if (!c.turns || c.rank == JokerValue) return c.rank;
    const int step = c.upDownValue == 0 ? draws : -draws;
    // A remainder of a negative number is negative or 0 in C++, so 13 is added before the second
    // one: rank 2 going down after 5 draws gives -3, then 10. The draw in Start counts too, so at
    // the first move a turning card is already one step from its dealt rank.
    return (((c.rank + step) % 13) + 13) % 13;
}

bool LevelSolver::IsCovered(const State& s, int card) const {
    const Card& c = cards[static_cast<size_t>(card)];
    return (c.cover[0] & ~s.removed[0]) != 0 || (c.cover[1] & ~s.removed[1]) != 0;
}

// Whether the card's blocker lets it be taken now (the match aside).
bool LevelSolver::CanTake(const State& s, int card) const {
    const Card& c = cards[static_cast<size_t>(card)];
    switch (c.type) {
        // A lock opens for good once any key of its colour has been taken.
        case CardType::Lock:
            return (keyMask[c.group][0] & s.removed[0]) != 0 || (keyMask[c.group][1] & s.removed[1]) != 0;
        case CardType::Vine:
        case CardType::VineUpDown:
            // An empty mask would also pass as all gone, hence the first test: a vine whose group
            // has no moss stays shut for the whole level.
            return !Empty(mossMask[c.group]) && AllGone(mossMask[c.group], s.removed);
        case CardType::Chain:
            // An ordinary draw sets the streak to 0, so four cards must be taken in one run before
            // the chain. The draw behind a bandage does not break that run.
            return s.streak >= 4;
        case CardType::Kelp:
            // The counter falls by one with each card taken and rises by one with each draw, up to
            // kelpMax. With a kelpMax of 3, three cards taken straight after the start bring it to
            // 0, and one draw shuts the kelp again.
            return s.kelp == 0;
        default:
            return true;
    }
}

// The board's search for a playable table card, which decides a level's end once stock and left pile
// are empty: it also counts cards that fit the parked card.
bool LevelSolver::Playable(const State& s) const {
    const int draws = s.Draws();
    for (int i = 0; i < TableCards(); ++i) {
        // Blockers are judged with the streak and kelp counter as they stand, so a chain at streak
        // 2 does not count as playable.
        if (HasBit(s.removed, i) || IsCovered(s, i) || !CanTake(s, i)) continue;
        const int rank = RankAt(i, draws);
        if (Fits(rank, s.value) || (s.saved != NoSavedCard && Fits(rank, s.saved))) return true;
    }
    return false;
}

namespace {

// A stock draw: leaf cards on top first, then the dealt stock.
void Draw(LevelSolver::State& s, const std::vector<int>& stock, int kelpMax, int streak) {
    // The caller must have ruled out an empty stock with StockEmpty. It also chooses the new
    // streak: 0 breaks the run, and a bandage passes the current one to keep it.
    if (s.blanks > 0) {
        --s.blanks;
        s.value = BlankValue;
    } else {
        s.value = stock[static_cast<size_t>(s.stockIndex++)];
    }
    s.streak = streak;
    s.kelp = std::min(kelpMax, s.kelp + 1);
}

bool StockEmpty(const LevelSolver::State& s, const std::vector<int>& stock) {
    return s.blanks == 0 && s.stockIndex >= static_cast<int>(stock.size());
}

}  // namespace

bool LevelSolver::ApplyTap(State& s, int card, int* points) const {
    // The refusals come before the first change, so a false return leaves the state as it was. The
    // negative index, FindCard's answer for an unknown cell, has to be caught before it reaches
    // HasBit.
    if (card < 0 || HasBit(s.removed, card) || IsCovered(s, card) || !CanTake(s, card)) return false;
    const Card& c = cards[static_cast<size_t>(card)];
    const int rank = RankAt(card, s.Draws());
    if (!Fits(rank, s.value)) return false;

    if (c.type == CardType::Bandage && !((s.stripped >> c.bandage) & 1u)) {
        // The bandage comes off; the card stays and a stock card is drawn with the streak kept.
        s.stripped |= std::uint64_t{1} << c.bandage;
        // With the stock gone the bandage still comes off and the open card stays. This tap adds
        // nothing to streak or score; the card itself needs a second tap and must fit what is open
        // by then.
        if (!StockEmpty(s, stockValues)) Draw(s, stockValues, kelpMax, s.streak);
        return true;
    }

    SetBit(s.removed, card);
    --s.tableLeft;
    if (c.bandage >= 0) s.stripped &= ~(std::uint64_t{1} << c.bandage);
    ++s.streak;
    // Once met, the goal stays met, although a later draw sets the streak back to 0.
    if (!s.goalMet && s.streak >= targetCombo) s.goalMet = true;
    s.kelp = std::max(0, s.kelp - 1);
    // The open card keeps the rank it had when taken; an up-down card turns no further from here.
    s.value = rank;
    const int goldBefore = s.gold;
    if (c.isBlue) ++s.blue;
    if (c.isGold) ++s.gold;
    if (c.type == CardType::Leaf) {
        // Raising both together leaves Draws() unchanged, +5 and -5, so the up-down cards turn
        // when the blanks are drawn and not when they are added.
        ++s.leaves;
        s.blanks += 5;
    }
    if (points) {
        // Looked at after this card is counted, so the first blue card already doubles its own
        // points. A plain card at streak 3 gives 50 * 3 + 50 = 200, or 400 with a blue; the second
        // gold card gives 500 * 1 + 1000 = 1500, or 3000.
        const bool blue = s.blue > 0;
        if (c.isGold)
            *points = blue ? 1000 * goldBefore + 2000 : 500 * goldBefore + 1000;
        else
            *points = blue ? 100 * s.streak + 100 : 50 * s.streak + 50;
    }
    return true;
}

bool LevelSolver::ApplyDraw(State& s) const {
    if (StockEmpty(s, stockValues)) return false;
    Draw(s, stockValues, kelpMax, 0);
    return true;
}

// A joker is not a draw: streak and kelp counter stay, and up-down cards do not turn.
bool LevelSolver::ApplyJoker(State& s) const {
    if (s.left == 0) return false;
    --s.left;
    s.value = JokerValue;
    return true;
}

// Works in two directions. A parked card becomes the open card again at no cost to streak or
// stock. With the slot free, the open card is parked and a stock card drawn, which ends the streak
// and is refused when no card is left to draw.
bool LevelSolver::ApplySave(State& s) const {
    if (s.saved != NoSavedCard) {
        s.value = s.saved;
        s.saved = NoSavedCard;
        return true;
    }
    if (StockEmpty(s, stockValues)) return false;
    // Must come before Draw, which overwrites the open card.
    s.saved = s.value;
    Draw(s, stockValues, kelpMax, 0);
    return true;
}

int LevelSolver::FindCard(int layer, int row, int column) const {
    for (int i = 0; i < TableCards(); ++i) {
        const Card& c = cards[static_cast<size_t>(i)];
        if (c.layer == layer && c.row == row && c.column == column) return i;
    }
    return -1;
}

bool LevelSolver::Apply(State& s, const SolverMove& move, int* points) const {
    // Cleared first, so a refused move and a move without points both report 0.
    if (points) *points = 0;
    switch (move.kind) {
        case SolverMove::Kind::TapTable:
            return ApplyTap(s, FindCard(move.layer, move.row, move.column), points);
        case SolverMove::Kind::DrawStock:
            return ApplyDraw(s);
        case SolverMove::Kind::TapLeftJoker:
            return ApplyJoker(s);
        case SolverMove::Kind::UseSaveSlot:
            return ApplySave(s);
    }
    return false;
}

// The board's decision after a move. For the search, Dead also covers positions from which the streak
// goal is out of reach, which the board only finds out later.
LevelSolver::Outcome LevelSolver::Judge(const State& s, bool prune) const {
    // Nothing is won before the streak goal is met, even with enough gold and blue taken. Once it
    // is met, a complete gold count with blue still short ends the level, so the last gold card
    // has to wait for the blue ones.
    if (s.goalMet) {
        if (s.blue >= blueGoal && s.gold >= goldGoal) return Outcome::Win;
        if (s.gold >= goldGoal) return Outcome::Dead;
    } else if (prune && s.streak + s.tableLeft < targetCombo) {
        // Each card left can add at most one to the streak: streak 2 with 5 cards left reaches 7,
        // too few for a goal of 8.
        return Outcome::Dead;
    }
    if (StockEmpty(s, stockValues) && s.left == 0 && !Playable(s)) return Outcome::Dead;
    return Outcome::Continue;
}

LevelSolver::State LevelSolver::Start() const {
    State s;
    s.left = bossCards;
    // The counter starts at its limit, so the opening draw below does not raise it.
    s.kelp = kelpMax;
    s.tableLeft = TableCards();
    s.goalMet = targetCombo <= 0;
    // The board's own first draw when the goal banner closes.
    Draw(s, stockValues, kelpMax, 0);
    return s;
}

int LevelSolver::ClearingScore(const State& s) const {
    int points = 0;
    for (int i = 0; i < TableCards(); ++i)
        if (!HasBit(s.removed, i))
            points += cards[static_cast<size_t>(i)].type == CardType::Joker ? ClearingPoints::tableJoker
                                                                            : ClearingPoints::tableCard;
    // Blanks left count as stock cards: 20 stock cards with 12 drawn and 3 blanks left make 8 + 3
    // = 11. The open card and a parked one earn nothing.
    const int stockLeft = std::max(0, static_cast<int>(stockValues.size()) - s.stockIndex) + s.blanks;
    return points + stockLeft * ClearingPoints::stockCard + s.left * ClearingPoints::leftJoker;
}

SolverReplay LevelSolver::Play(const std::vector<SolverMove>& line, bool saveSlot) const {
    SolverReplay replay;
    State s = Start();
    for (size_t i = 0; i < line.size(); ++i) {
        int points = 0;
        const bool allowed = line[i].kind != SolverMove::Kind::UseSaveSlot || saveSlot;
        // A move after the win is refused too, so a line has to stop at its winning move.
        if (replay.won || !allowed || !Apply(s, line[i], &points)) {
            replay.legal = false;
            replay.failedAt = static_cast<int>(i);
            replay.reason =
                replay.won ? "the level was already won" : "move " + line[i].ToString() + " is refused";
            return replay;
        }
        replay.score += points;
        // Judged without the streak bound, so a line runs on for as long as the board itself would
        // let it.
        const Outcome outcome = Judge(s, false);
        if (outcome == Outcome::Win) {
            replay.won = true;
            replay.finalScore = replay.score + ClearingScore(s);
        }
        // Only a move after the end is an error; a line that dies on its last move is simply not
        // won.
        if (outcome == Outcome::Dead && i + 1 < line.size()) {
            replay.legal = false;
            replay.failedAt = static_cast<int>(i + 1);
            replay.reason = "the level ended before move " + line[i + 1].ToString();
            return replay;
        }
    }
    return replay;
}

// ---- The search ----

namespace {

// A packed position. Keys are compared in full, so two positions with the same hash are still told
// apart.
struct Key {
    std::uint64_t a = 0, b = 0, c = 0, d = 0;
    bool operator==(const Key&) const = default;
};

// Open addressing over keys whose `d` always has its top bit set, so a zero `d` marks a free slot.
class KeySet {
public:
    explicit KeySet(size_t expected) {
        // The size must be a power of two, because Place uses size - 1 as a mask. For 4096
        // expected keys it doubles from 1024 to 8192.
        size_t capacity = 1024;
        while (capacity < expected * 2) capacity <<= 1;
        slots.assign(capacity, Key{});
    }
    // False when the key was there already.
    bool Insert(const Key& key) {
        // At most half the slots are filled, so the probing in Place meets a free slot and ends.
        // With 8192 slots the table grows before the 4097th key.
        if ((count + 1) * 2 > slots.size()) Grow();
        return Place(slots, key);
    }

private:
    static size_t Hash(const Key& k) {
        std::uint64_t h = k.a * 0x9E3779B97F4A7C15ull;
        h ^= (k.b + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= (k.c + 0x85EBCA77C2B2AE63ull) * 0x165667B19E3779F9ull;
        h ^= (k.d + 0x27D4EB2F165667C5ull) * 0x94D049BB133111EBull;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return static_cast<size_t>(h);
    }
    bool Place(std::vector<Key>& table, const Key& key) {
        const size_t mask = table.size() - 1;
        for (size_t i = Hash(key) & mask;; i = (i + 1) & mask) {
            if (table[i].d == 0) {
                table[i] = key;
                ++count;
                return true;
            }
            if (table[i] == key) return false;
        }
    }
    void Grow() {
        std::vector<Key> bigger(slots.size() * 2, Key{});
        // Place counts each key it puts in, so the count starts over.
        count = 0;
        for (const Key& k : slots)
            if (k.d != 0) Place(bigger, k);
        slots.swap(bigger);
    }
    std::vector<Key> slots;
    size_t count = 0;
};

}  // namespace

class LevelSolverSearch {
public:
    using State = LevelSolver::State;

    LevelSolverSearch(const LevelSolver& solver, const LevelSolver::Options& options)
        : solver(solver), options(options), visited(4096) {
        chainCards = !Empty(solver.chainMask);
    }

    bool Search(const State& s) {
        // Past the limit no further position is opened. The flag tells this apart from a search
        // that ran to its end and found nothing.
        if (++nodes > options.nodeLimit) {
            aborted = true;
            return false;
        }
        // A win ends the whole search, so a position met before has failed or been cut off and
        // needs no second look.
        if (!visited.Insert(MakeKey(s))) return false;

        // Table taps first, the cards that hold most others down before the rest; a gold card that would
        // end the level while blue cards are missing comes last.
        int taps[LevelSolver::MaxTableCards];
        int tapCount = 0;
        const int draws = s.Draws();
        for (int i = 0; i < solver.TableCards(); ++i) {
            if ((s.removed[i >> 6] >> (i & 63)) & 1u) continue;
            if (solver.IsCovered(s, i) || !solver.CanTake(s, i)) continue;
            if (!Fits(solver.RankAt(i, draws), s.value)) continue;
            taps[tapCount++] = i;
        }
        std::sort(taps, taps + tapCount, [&](int x, int y) { return Priority(s, x) > Priority(s, y); });

        for (int t = 0; t < tapCount; ++t)
            if (TryMove(s, SolverMove::Tap(0, 0, 0), taps[t])) return true;
        if (aborted) return false;
        if (options.saveSlot && TryMove(s, SolverMove::Save(), -1)) return true;
        if (aborted) return false;
        if (TryMove(s, SolverMove::Draw(), -1)) return true;
        if (aborted) return false;
        // A left joker on a joker changes nothing but the pile.
        if (s.value != JokerValue && s.left > 0 && TryMove(s, SolverMove::Joker(), -1)) return true;
        return false;
    }

    // Both are held by reference and must outlive the search.
    const LevelSolver& solver;
    const LevelSolver::Options& options;
    KeySet visited;
    // The moves from the start of the search to the current position. A failed branch takes its
    // move off again; after a win the winning line is left here.
    std::vector<SolverMove> path;
    std::vector<SolverTriedLine> tried;
    long long nodes = 0;
    bool aborted = false;
    bool chainCards = false;

private:
    bool TryMove(const State& s, SolverMove move, int card) {
        // Each move works on its own copy, so nothing has to be undone when a branch fails.
        State next = s;
        bool applied = false;
        if (card >= 0) {
            applied = solver.ApplyTap(next, card, nullptr);
            const auto& c = solver.cards[static_cast<size_t>(card)];
            // The cell is filled in from the card index, so the cell numbers the caller passed do
            // not matter.
            move = SolverMove::Tap(c.layer, c.row, c.column);
        } else if (move.kind == SolverMove::Kind::UseSaveSlot) {
            applied = solver.ApplySave(next);
        } else if (move.kind == SolverMove::Kind::DrawStock) {
            applied = solver.ApplyDraw(next);
        } else {
            applied = solver.ApplyJoker(next);
        }
        if (!applied) return false;
        const auto outcome = solver.Judge(next, true);
        if (outcome == LevelSolver::Outcome::Dead) {
            if (static_cast<int>(tried.size()) < options.keepTried) {
                // The second field tells a line that the board itself would end from one given up
                // only because of the streak bound.
                SolverTriedLine line{path, solver.Judge(next, false) == LevelSolver::Outcome::Dead};
                line.line.push_back(move);
                tried.push_back(std::move(line));
            }
            return false;
        }
        path.push_back(move);
        if (outcome == LevelSolver::Outcome::Win || Search(next)) return true;
        path.pop_back();
        return false;
    }

    int Priority(const State& s, int card) const {
        const auto& c = solver.cards[static_cast<size_t>(card)];
        // The covering count is that of the full deal and does not drop as cards go. A blue card
        // over 2 others gets 8 + 16 = 24; a gold one over 3 gets 12 + 8 = 20 once the blue goal is
        // met, but 12 - 64 = -52 before.
        int p = solver.coversCount[static_cast<size_t>(card)] * 4;
        if (c.isBlue) p += 16;
        if (c.isGold) p += s.blue >= solver.blueGoal ? 8 : -64;
        return p;
    }

    Key MakeKey(const State& s) const {
        // Positions that play on alike should share a key, so the streak is cut at the highest
        // value that still matters: the streak goal until it is met, 4 while a chain is left,
        // otherwise 0. With the goal met and a chain left, streaks of 6 and 9 both become 4.
        int cap = 0;
        if (!s.goalMet) cap = std::max(cap, solver.targetCombo);
        if (chainCards && AnyLeft(solver.chainMask, s.removed)) cap = std::max(cap, 4);
        const int streak = std::min(s.streak, cap);
        // With no kelp card left the counter decides nothing, so it is dropped from the key.
        const int kelp = AnyLeft(solver.kelpMask, s.removed) ? s.kelp : 0;
        const int saved = s.saved == NoSavedCard ? 15 : ValueCode(s.saved);
        Key key;
        key.a = s.removed[0];
        key.b = s.removed[1];
        key.c = s.stripped;
        // Leaves, gold, blue and the table count are left out because the removed bits determine
        // them. A new state field that affects play has to be added here, or the search would take
        // different positions for the same one.
        key.d = static_cast<std::uint64_t>(s.stockIndex) | static_cast<std::uint64_t>(s.blanks) << 10 |
                static_cast<std::uint64_t>(s.left) << 18 |
                static_cast<std::uint64_t>(ValueCode(s.value)) << 26 |
                static_cast<std::uint64_t>(streak) << 30 | static_cast<std::uint64_t>(s.goalMet) << 36 |
                static_cast<std::uint64_t>(kelp) << 37 | static_cast<std::uint64_t>(saved) << 44 |
                std::uint64_t{1} << 63;
        return key;
    }
};

SolverResult LevelSolver::Solve(const Options& options) const {
    const auto started = std::chrono::steady_clock::now();
    SolverResult result;
    auto finish = [&](SolverVerdict verdict) {
        result.verdict = verdict;
        result.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        return result;
    };
    // The key has 10 bits for the stock index, up to 1023, and 8 bits for the left pile, up to
    // 255. Larger values would spill into the next field and mix up positions.
    if (stockValues.size() >= 1024 || bossCards > 255 || cards.size() > MaxTableCards) {
        result.reason = "the deal is larger than the search can hold";
        return finish(SolverVerdict::Unsupported);
    }

    State s = Start();
    for (size_t i = 0; i < options.opening.size(); ++i) {
        const SolverMove& move = options.opening[i];
        const bool allowed = move.kind != SolverMove::Kind::UseSaveSlot || options.saveSlot;
        if (!allowed || !Apply(s, move, nullptr)) {
            result.reason = "opening move " + std::to_string(i + 1) + " (" + move.ToString() + ") is refused";
            return finish(SolverVerdict::Unwinnable);
        }
        result.line.push_back(move);
        const Outcome outcome = Judge(s, true);
        // A win counts only on the last opening move; an earlier one leaves moves that can no
        // longer be played and falls to the next test.
        if (outcome == Outcome::Win && i + 1 == options.opening.size())
            return finish(SolverVerdict::Winnable);
        if (outcome != Outcome::Continue) {
            result.reason = "the level ends during the opening, at move " + std::to_string(i + 1);
            return finish(SolverVerdict::Unwinnable);
        }
    }

    LevelSolverSearch search(*this, options);
    const bool won = search.Search(s);
    result.nodes = search.nodes;
    // Must run before the winning path is appended: here result.line is still just the opening,
    // which each tried line needs in front to be playable from Start.
    for (SolverTriedLine& tried : search.tried) {
        tried.line.insert(tried.line.begin(), result.line.begin(), result.line.end());
        result.tried.push_back(std::move(tried));
    }
    // Tested before the aborted flag, because the taps still waiting when the limit is hit are
    // tried nonetheless and one of them may win at once.
    if (won) {
        result.line.insert(result.line.end(), search.path.begin(), search.path.end());
        return finish(SolverVerdict::Winnable);
    }
    result.line.clear();
    // A search that was cut off proves nothing about the deal, so only one that ran to its end may
    // answer Unwinnable.
    return finish(search.aborted ? SolverVerdict::Unknown : SolverVerdict::Unwinnable);
}
