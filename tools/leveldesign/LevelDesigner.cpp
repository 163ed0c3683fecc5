/*
 * Designs playable levels: it draws a plan for a level number, turns the plan into a board of
 * coded cells, finds the stock size that gives the wanted share of winnable random deals, and
 * attaches solver-proven deals and a score target. Design drives the tries and calls DesignOnce,
 * which runs MakePlan, BuildData and StructuralProblem in that order before any deal is solved.
 * One seeded generator passes through planning and board building, so the same level, options and
 * try give the same result, and an added or removed draw shifts whatever is drawn after it. Table
 * cards are addressed by their index in creation order throughout.
 */
#include "tools/leveldesign/LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "board/CardValueCode.h"
#include "board/MapCellCode.h"
#include "foundation/DataManager.h"
#include "tools/leveldesign/LayoutShapes.h"

namespace {

// What a plan can ask for, which is not the same as a card type: BuildData turns KeyLock into key
// cards plus lock cards, and MossVine into moss plus vines, while the other kinds mostly place a
// single card type.
enum class Blocker {
    TableJoker,
    Bandage,
    KeyLock,
    MossVine,
    UpDown,
    Chain,
    Kelp,
    Leaf,
    MossUpDown,
    VineUpDown
};

// The level is matched exactly when a blocker is introduced, and compared with "less than" when
// MakePlan collects the kinds that later levels may mix. A kind therefore joins the mix one level
// after its introduction at the earliest.
struct Intro {
    int level;
    Blocker kind;
    const char* name;
};

// Each blocker is first shown alone, in a small level with a generous stock, none of them a hard level.
constexpr Intro Intros[] = {
    {8, Blocker::TableJoker, "jokers on the table"},
    {10, Blocker::Bandage, "bandages"},
    {21, Blocker::KeyLock, "keys and locks"},
    {27, Blocker::MossVine, "moss and vines"},
    {41, Blocker::UpDown, "turning ranks"},
    {48, Blocker::Chain, "chains"},
    {54, Blocker::Kelp, "kelp"},
    {65, Blocker::Leaf, "leaves"},
    {72, Blocker::MossUpDown, "moss with turning ranks"},
    {81, Blocker::VineUpDown, "vines with turning ranks"},
};

// The stock lies between these, the upper one times the table cards.
constexpr int MinStock = 6;
// DesignOnce multiplies this by the number of table cards to get the top of its stock search: a
// table of 30 cards allows a stock of up to 60.
constexpr double MaxStockRatio = 2.0;
// Tries at a level before giving up, each easier than the one before; random deals tried per
// designed deal.
constexpr int MaxRolls = 6;
// Applies to each deal entry separately. An entry that uses up its attempts fails the whole try,
// and Design goes on to the next one.
constexpr int DealAttempts = 150;
// Steps by which a level that beats its target with the smallest stock is made harder.
constexpr int MaxBoost = 2;
// Winnable deals compared for the first deal of a level that deals it at every start.
constexpr int FirstDealCandidates = 60;

// Goals and board features, first shown at these levels.
constexpr int FaceDownFrom = 4;
constexpr int LeftJokersFrom = 6;
constexpr int BlueFrom = 13;
constexpr int StreakFrom = 34;

// Gives each use of randomness in a level its own stream: purpose 1 + 100 * roll for plan and
// board, 2 for the sampled deals, 3 + 100 * roll for the designed deals. The arithmetic is
// unsigned, so large levels wrap around instead of overflowing.
std::uint32_t Seed(int level, int purpose) {
    return static_cast<std::uint32_t>(level) * 2654435761u + static_cast<std::uint32_t>(purpose) * 40503u +
           17u;
}

// Returns null for a level that introduces no blocker. The pointer leads into the constant table,
// so it stays valid for the whole run.
const Intro* IntroAt(int level) {
    for (const Intro& intro : Intros)
        if (intro.level == level) return &intro;
    return nullptr;
}

// Works in thousandths: p = 0.3 succeeds for draws 0 to 299. With p = 0 it is never true and with
// p = 1 always, yet both still use up one draw, which matters for the sequence that follows.
bool Chance(engine::Random& random, double p) {
    return random.Range(0, 1000) < static_cast<int>(p * 1000);
}

// Everything decided about a level before its board exists. MakePlan fills it, BuildData reads the
// board part, and DesignOnce reads the target share, the number of deals and the introduction
// text.
struct Plan {
    LayoutShapes::Shape shape;
    // Cards added on top of the shape's own places, so the table holds the shape's size plus this
    // number.
    int buried = 0;
    // The chance for each covered card; cards that lie free at the deal are dealt face up whatever
    // this says.
    double faceDown = 0;
    int gold = 1;
    int blue = 0;
    int combo = 0;
    int leftJokers = 0;
    // Kind and count, in placing order. What the count means depends on the kind: for keys and
    // locks it is the number of locks, for moss and vines the number of vines, and the keys or
    // moss come on top.
    std::vector<std::pair<Blocker, int>> blockers;
    int keyColours = 1;
    int mossGroups = 1;
    int kelpMax = 0;
    // The share of random deals that should be winnable, which DesignOnce meets by choosing the
    // stock size.
    double targetShare = 0.9;
    bool save = false;
    int deals = 3;
    std::string introduces;
    bool introLevel = false;
};

// Such a level gets one designed deal instead of three, and DesignOnce then searches for a lenient
// one, because the player meets the same deal at each start.
bool AlwaysFirstDeal(int level) {
    for (int l : DataManager::fixedAllTimeStage)
        if (l == level) return true;
    return false;
}

// The try number `roll` eases the plan and `boost` hardens it, both near the end, after the goals
// and blockers are drawn. Since `boost` is not part of the seed, a boosted plan starts from the
// same draws as the plain one of the same try and differs only by the boost.
Plan MakePlan(int level, engine::Random& random, int roll, int boost) {
    Plan plan;
    const bool hard = LevelDesigner::IsHard(level);
    const Intro* intro = IntroAt(level);
    // Progress from 0 at level 1 to 1 at level 500; only the target share below uses it.
    const double x = (level - 1) / 499.0;

    std::vector<std::string> shown;
    if (level == 1) shown.push_back("gold cards");
    if (level == FaceDownFrom) shown.push_back("face-down cards");
    if (level == LeftJokersFrom) shown.push_back("the left joker pile");
    if (level == BlueFrom) shown.push_back("blue cards");
    if (level == 17) shown.push_back("the save slot");
    if (level == StreakFrom) shown.push_back("the streak goal");
    if (intro) shown.push_back(intro->name);
    for (size_t i = 0; i < shown.size(); ++i) plan.introduces += (i ? ", " : "") + shown[i];
    // Level 1 has an introduction text but does not count as an introducing level; its size, goals
    // and target are settled by its own low-level rules.
    const bool introLevel = !shown.empty() && level > 1;
    plan.introLevel = introLevel;

    // Size: grows with the level, a little more on hard levels, kept small where something is new.
    double cards = 14 + 34 * std::pow(level / 500.0, 0.7) + (hard ? 3 : 0);
    // Caps the card total, buried cards included, before it is split below.
    if (introLevel) cards = std::min(cards, 24.0);
    const double buriedShare =
        level < 8 ? 0.0 : std::min(0.25, 0.04 + level / 1600.0) * (introLevel ? 0.5 : 1.0);
    // Buried cards are part of the total, not an addition to it. An ordinary level 100 aims at
    // about 25.0 cards with a buried share of 0.1025, so 3 cards are buried and a shape of about
    // 22 places is wanted.
    plan.buried = static_cast<int>(std::lround(cards * buriedShare));
    const int want = static_cast<int>(std::lround(cards)) - plan.buried;

    // The four levels with a scripted tutorial need a fixed shape, because TutorialCards and
    // TutorialValues name cards by their distance from the end of the creation order. Another
    // shape would put different cards at those positions.
    switch (level) {
        case 1:
            plan.shape = LayoutShapes::Peaks(3, 3, 0, 0);
            break;
        case 2:
            plan.shape = LayoutShapes::Peaks(2, 4, 0, 0);
            break;
        case 10:
        case 17:
            plan.shape = LayoutShapes::Peaks(3, 3, 0, 1);
            break;
        default: {
            const auto& all = LayoutShapes::Catalogue();
            std::vector<const LayoutShapes::Shape*> near;
            // Widens the accepted size difference from 3 in steps of 2 up to 39 and stops at the
            // first width with a match, so a close fit is preferred. The pick below needs at least
            // one shape within that range.
            for (int band = 3; near.empty() && band < 40; band += 2)
                for (const auto& s : all)
                    if (std::abs(static_cast<int>(s.order.size()) - want) <= band) near.push_back(&s);
            plan.shape = *near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
        }
    }
    // Buried cards would change the layers and the order of the cards, and the tutorial positions
    // with them.
    if (level == 1 || level == 2 || level == 10 || level == 17) plan.buried = 0;

    // Levels 1 to 3 have no face-down cards. Hard levels add 0.1 afterwards, which gives 0.95 at
    // most.
    plan.faceDown = level < FaceDownFrom ? 0.0
                    : level < 10         ? 0.35
                    : level < 30         ? 0.6
                    : level < 100        ? 0.75
                                         : 0.85;
    if (hard && level >= FaceDownFrom) plan.faceDown = std::min(1.0, plan.faceDown + 0.1);

    // Goals.
    if (level <= 5) {
        // For levels 1 and 2 the number only has to be above zero, because BuildData marks each
        // card of the lowest layer as gold there; the values match the number of peaks.
        plan.gold = level == 1 ? 3 : 2;
    } else {
        // The upper end of Range is exclusive, hence the + 1. Level 120 draws 1 to 4 gold cards,
        // and a hard one 2 to 5; the cap of 5 takes effect once the draw itself can reach 5.
        plan.gold = random.Range(1, std::min(5, 2 + level / 60) + 1) + (hard ? 1 : 0);
        plan.gold = std::min(plan.gold, 5);
    }
    if (level == BlueFrom) {
        plan.blue = 1;
    } else if (level > BlueFrom && !introLevel && Chance(random, hard ? 0.45 : 0.3)) {
        plan.blue = random.Range(1, 3);
    }
    // Gold and blue together never exceed 5, and gold comes first: with 5 gold cards no blue one
    // is left.
    plan.blue = std::min(plan.blue, 5 - plan.gold);
    if (level == StreakFrom) {
        plan.combo = 5;
    } else if (level > StreakFrom && !introLevel && Chance(random, hard ? 0.45 : 0.3)) {
        // Level 300 draws a streak of 5 to 9. At level 500 the draw could reach 11, which the cap
        // brings down to 10.
        plan.combo = std::min(10, 5 + random.Range(0, 2 + level / 100));
    }
    if (level >= LeftJokersFrom) {
        // After the introducing level, half the levels get no left joker, three in eight get one
        // and one in eight gets two. Hard levels then lose one.
        plan.leftJokers = level == LeftJokersFrom ? 1
                          : Chance(random, 0.5)   ? (Chance(random, 0.25) ? 2 : 1)
                                                  : 0;
        if (hard) plan.leftJokers = std::max(0, plan.leftJokers - 1);
    }
    plan.save = level >= 17 && level <= 20;

    // Blockers: a new kind alone; later levels mix the kinds already shown.
    plan.keyColours = level < 60 ? 1 : level < 150 ? 2 : level < 250 ? 3 : level < 350 ? 4 : 5;
    plan.mossGroups = level < 110 ? 1 : 2;
    if (intro) {
        plan.blockers.push_back({intro->kind, intro->kind == Blocker::TableJoker ? 1 : 3});
    } else if (!introLevel) {
        std::vector<Blocker> pool;
        // Only kinds introduced at an earlier level enter, so the pool is empty up to level 8 and
        // holds just table jokers at level 9.
        for (const Intro& i : Intros)
            if (i.level < level) pool.push_back(i.kind);
        int kinds = 0;
        // Inside this block `roll` is a draw from 0 to 99 and hides the parameter of the same
        // name. The easing further down uses the parameter, the try number, again.
        const int roll = random.Range(0, 100);
        if (level < 30)
            kinds = roll < 35 ? 0 : 1;
        else if (level < 100)
            kinds = roll < 15 ? 0 : roll < 70 ? 1 : 2;
        else
            kinds = roll < 5 ? 0 : roll < 40 ? 1 : roll < 80 ? 2 : 3;
        // From level 100 on the draw gives no kind in 5 of 100 cases, one in 35, two in 40 and
        // three in 20. A hard level gets one more, still at most three and never more than the
        // pool holds.
        if (hard) kinds = std::min(3, kinds + 1);
        kinds = std::min(kinds, static_cast<int>(pool.size()));
        for (int k = 0; k < kinds; ++k) {
            const int pick = random.Range(0, static_cast<int>(pool.size()));
            const Blocker kind = pool[static_cast<size_t>(pick)];
            // Removing the picked kind prevents it from being drawn twice, and the next draw uses
            // the shrunken pool size.
            pool.erase(pool.begin() + pick);
            // Level 160 gives 1 to 4 of a kind, or 2 to 5 on a hard level. Table jokers ignore
            // this and stay at one or two.
            int count = 1 + random.Range(0, 2 + level / 80) + (hard ? 1 : 0);
            if (kind == Blocker::TableJoker) count = 1 + random.Range(0, 2);
            plan.blockers.push_back({kind, std::min(count, 6)});
        }
    }
    // A level drawn again after a failed try is easier: fewer blockers, a shorter streak goal.
    if (roll > 0) {
        // Each step leaves at least one card per kind, and from the fourth try on only the first
        // kind remains. The blue limit falls from 2 on the second try to 1 on the third and fourth
        // and 0 on the last two.
        for (auto& [kind, count] : plan.blockers) count = std::max(1, count - roll);
        if (roll >= 3 && plan.blockers.size() > 1) plan.blockers.resize(1);
        if (plan.combo > 0) plan.combo = std::max(4, plan.combo - roll);
        if (roll >= 2) plan.gold = std::max(1, plan.gold - 1);
        plan.blue = std::min(plan.blue, std::max(0, 2 - roll / 2));
    }
    // A level made harder: more gold cards, deeper, and fewer left jokers.
    if (boost > 0 && level > 5 && !introLevel) {
        // Keeps gold and blue within 5 together even after the boost. Each boost step also buries
        // two more cards, so the table grows by up to four.
        plan.gold = std::min(5 - plan.blue, plan.gold + boost);
        plan.leftJokers = std::max(0, plan.leftJokers - boost);
        plan.buried += 2 * boost;
    }
    // Runs after the easing, so the limit stays 0 when kelp was dropped from the plan. Levels
    // below 150 draw 2 or 3, and levels from 300 on draw 2 to 5.
    for (const auto& [kind, count] : plan.blockers)
        if (kind == Blocker::Kelp) plan.kelpMax = 2 + random.Range(0, std::min(3, level / 150 + 1) + 1);

    plan.deals = AlwaysFirstDeal(level) ? 1 : 3;
    // Falls from 0.9 at level 1 to 0.48 at level 500, or 0.26 if that level is hard. Introducing
    // levels and the first five are lifted back to 0.9, even hard ones.
    double share = 0.9 - 0.42 * std::pow(x, 0.8);
    if (hard) share -= 0.22;
    if (introLevel || level <= 5) share = std::max(share, 0.9);
    plan.targetShare = std::clamp(share, 0.15, 0.9);
    return plan;
}

// The kinds and set-ups of a level's table cards, in creation order.
struct Assignment {
    std::vector<MapCellSetup> setup;
    std::vector<bool> faceDown;
    // Also set for the tutorial's cards, which keeps goals and blockers off them. From level 3 on,
    // BuildData clears it again for gold cards once the goals are placed, so that a blocker may
    // land on one.
    std::vector<bool> taken;  // carries a goal mark or a blocker already
};

// Tells which cards cannot be played at the start: those with a card in a higher layer, not
// necessarily the next one, that overlaps them.
std::vector<bool> CoveredAtDeal(const Layout& layout) {
    std::vector<bool> covered(layout.cells.size(), false);
    for (size_t i = 0; i < layout.cells.size(); ++i)
        for (size_t j = 0; j < layout.cells.size(); ++j) {
            const auto& a = layout.cells[i];
            const auto& b = layout.cells[j];
            // Cards are two cells wide and high, so they overlap when both distances are at most
            // 1. A card at row 3, column 4 is covered by a higher one at (4, 5), but not by one at
            // (5, 4).
            if (b.layer > a.layer && std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1)
                covered[i] = true;
        }
    return covered;
}

// above[i][j]: card j has to leave the table before card i can come free.
std::vector<std::vector<bool>> Above(const Layout& layout) {
    const size_t n = layout.cells.size();
    std::vector<std::vector<bool>> above(n, std::vector<bool>(n, false));
    // Creation order runs up the layers, so every card's coverers come after it: fill from the top.
    for (size_t i = n; i-- > 0;)
        for (size_t j = i + 1; j < n; ++j) {
            const auto& a = layout.cells[i];
            const auto& b = layout.cells[j];
            if (b.layer > a.layer && std::abs(a.row - b.row) <= 1 && std::abs(a.column - b.column) <= 1) {
                above[i][j] = true;
                // Row j is already complete, because the outer loop runs from the last card down,
                // so copying it in covers indirect blockers too. With A under B under C, B's row
                // holds C, and A's row gets B and, through B, also C.
                for (size_t k = 0; k < n; ++k)
                    if (above[j][k]) above[i][k] = true;
            }
        }
    return above;
}

// Cards the tutorial of a level names; they stay plain cards.
std::vector<int> TutorialCards(int level, int cards) {
    // Positions count back from the last card of the creation order, which lies in the top layer.
    // They must stay in step with the positions TutorialValues gives values to.
    switch (level) {
        case 1:
            return {cards - 1, cards - 2, cards - 3, cards - 4, cards - 5, cards - 6};
        case 2:
            return {cards - 1, cards - 2};
        case 10:
            return {cards - 1};
        case 17:
            return {cards - 1, cards - 5};
        default:
            return {};
    }
}

// Weighted draw over the cards not yet taken. With weights 1, 4, 0, 2 the total is 7: a roll of 0
// gives card 0, 1 to 4 give card 1, and 5 or 6 give card 3. If no card has any weight, it returns
// -1 without using up a draw.
int PickCard(engine::Random& random, const Assignment& a, const std::vector<int>& weights) {
    int total = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        if (!a.taken[i]) total += weights[i];
    if (total == 0) return -1;
    int roll = random.Range(0, total);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (a.taken[i] || weights[i] == 0) continue;
        if (roll < weights[i]) return static_cast<int>(i);
        roll -= weights[i];
    }
    return -1;
}

// Gold codes exist for these kinds only.
bool HasGoldCode(CardType type) {
    // Jokers, keys and the three kinds with turning ranks fall to the default. Both the placing of
    // blockers and the final writing of the cells ask here, so a gold mark is not combined with a
    // kind outside this list.
    switch (type) {
        case CardType::Normal:
        case CardType::Bandage:
        case CardType::Lock:
        case CardType::Moss:
        case CardType::Vine:
        case CardType::Chain:
        case CardType::Kelp:
        case CardType::Leaf:
            return true;
        default:
            return false;
    }
}

// Places things in a fixed order, each step respecting the ones before: tutorial cards are
// reserved, then blue cards, gold cards and blockers are placed, and last the cells are coded.
// `layout` and `shapeName` are results as well, and `layout` lists the cards in the order the
// later steps index them.
LevelData BuildData(int level, const Plan& plan, engine::Random& random, Layout& layout,
                    std::string& shapeName) {
    const LayoutShapes::Shape shape = LayoutShapes::Bury(plan.shape, plan.buried, random);
    layout = LayoutShapes::Build(shape);
    shapeName = layout.name;
    const int n = static_cast<int>(layout.cells.size());
    const std::vector<bool> covered = CoveredAtDeal(layout);
    const std::vector<std::vector<bool>> above = Above(layout);

    Assignment a;
    a.setup.assign(static_cast<size_t>(n), MapCellSetup{CardType::Normal});
    a.faceDown.assign(static_cast<size_t>(n), false);
    a.taken.assign(static_cast<size_t>(n), false);
    std::vector<bool> gold(static_cast<size_t>(n), false);
    for (int t : TutorialCards(level, n)) a.taken[static_cast<size_t>(t)] = true;

    // Gold cards lie deep: covered cards and low layers weigh more, more so as the levels rise.
    std::vector<int> depth(static_cast<size_t>(n));
    // In a layout of 5 layers above level 5, a covered card in the lowest layer weighs 1 + 3 + 4 =
    // 8 and a free card in the top layer 1. Up to level 5 only being covered counts, 4 against 1.
    for (int i = 0; i < n; ++i)
        depth[static_cast<size_t>(i)] =
            1 + (covered[static_cast<size_t>(i)] ? 3 : 0) +
            (level > 5 ? (layout.layers - 1 - layout.cells[static_cast<size_t>(i)].layer) : 0);
    // Blue cards first: a gold card must not lie above one, or taking it could finish the gold goal
    // while that blue card is still out of reach, which loses the level.
    std::vector<int> even(static_cast<size_t>(n), 1);
    for (int b = 0; b < plan.blue; ++b) {
        const int card = PickCard(random, a, even);
        if (card < 0) break;
        a.setup[static_cast<size_t>(card)].isBlue = true;
        a.taken[static_cast<size_t>(card)] = true;
    }
    // A weight of 0 shuts a card out of PickCard entirely, so no gold card is drawn among those
    // that have to leave before a blue one.
    for (int i = 0; i < n; ++i)
        for (int b = 0; b < n; ++b)
            if (a.setup[static_cast<size_t>(b)].isBlue &&
                above[static_cast<size_t>(b)][static_cast<size_t>(i)])
                depth[static_cast<size_t>(i)] = 0;
    if (level <= 2) {
        // The apexes.
        for (int i = 0; i < n; ++i)
            if (layout.cells[static_cast<size_t>(i)].layer == 0 && plan.gold > 0) {
                gold[static_cast<size_t>(i)] = true;
                a.taken[static_cast<size_t>(i)] = true;
            }
    } else {
        for (int g = 0; g < plan.gold; ++g) {
            const int card = PickCard(random, a, depth);
            // Fewer gold cards than planned are accepted when no card with weight is left.
            if (card < 0) break;
            gold[static_cast<size_t>(card)] = true;
            a.taken[static_cast<size_t>(card)] = true;
        }
    }
    // Gold cards may carry a blocker that has a gold code; blue cards never do.
    for (int i = 0; i < n; ++i)
        if (gold[static_cast<size_t>(i)] && level > 2) a.taken[static_cast<size_t>(i)] = false;

    // Places one blocker card. `weightOf` scales each card's chance (0 rules it out); blockers the
    // streak opens (chains, kelp) and the blocker a level shows first go on free cards more often.
    auto place = [&](CardType type, int special, int upDown, bool goldAllowed, auto weightOf) {
        // The weights are rebuilt for each card placed, since every placement takes a card away.
        // Most callers ignore the returned index; -1 only means that one blocker fewer is on the
        // board.
        std::vector<int> weights(static_cast<size_t>(n), 1);
        const bool preferFree = plan.introLevel || type == CardType::Chain || type == CardType::Kelp;
        for (int i = 0; i < n; ++i) {
            int& w = weights[static_cast<size_t>(i)];
            if (preferFree && !covered[static_cast<size_t>(i)]) w = 4;
            // The zeros come after the preference for free cards so that they win over it: a free
            // blue card would otherwise keep its weight of 4.
            if (a.setup[static_cast<size_t>(i)].isBlue) w = 0;
            if (gold[static_cast<size_t>(i)] && !(goldAllowed && HasGoldCode(type))) w = 0;
            w *= weightOf(i);
        }
        const int card = PickCard(random, a, weights);
        if (card < 0) return -1;
        MapCellSetup& s = a.setup[static_cast<size_t>(card)];
        s.cardType = type;
        s.specialValue = special;
        s.upDownValue = upDown;
        s.usesKelpMax = type == CardType::Kelp;
        a.taken[static_cast<size_t>(card)] = true;
        return card;
    };
    auto anywhere = [](int) { return 1; };
    // Not a card that has to go before one of `below` can come free.
    auto notAbove = [&](const std::vector<int>& below) {
        // The returned function outlives this call, so it keeps its own copy of the list, while
        // the matrix is only referred to because it lives as long as BuildData runs.
        return [&above, below](int i) {
            for (int b : below)
                if (above[static_cast<size_t>(b)][static_cast<size_t>(i)]) return 0;
            return 1;
        };
    };
    // Looks at the cards as placed so far, so it also finds moss that another kind of the same
    // plan put down in this group, with or without turning ranks.
    auto mossOf = [&](int group) {
        std::vector<int> cards;
        for (int i = 0; i < n; ++i) {
            const auto& s = a.setup[static_cast<size_t>(i)];
            if ((s.cardType == CardType::Moss || s.cardType == CardType::MossUpDown) &&
                s.specialValue == group)
                cards.push_back(i);
        }
        return cards;
    };

    // Kinds are placed in plan order, and a card given to one is taken for the next, so later
    // kinds get what is left.
    for (const auto& [kind, count] : plan.blockers) {
        switch (kind) {
            case Blocker::TableJoker:
                for (int i = 0; i < count; ++i) place(CardType::Joker, 0, 0, false, anywhere);
                break;
            case Blocker::Bandage:
                for (int i = 0; i < count; ++i) place(CardType::Bandage, 0, 0, true, anywhere);
                break;
            case Blocker::KeyLock: {
                // Keys first, then locks spread over the colours in play, never on a card that has to go
                // before a key of its colour.
                const int colours = std::min(plan.keyColours, std::max(1, count - 1));
                // Keeps first + c between 0 and 4: with two colours `first` is at most 3, which
                // uses colours 3 and 4.
                const int first = random.Range(0, 5 - colours + 1);
                std::vector<std::vector<int>> keys(static_cast<size_t>(colours));
                for (int c = 0; c < colours; ++c) {
                    const int key = place(CardType::Key, first + c, 0, false, anywhere);
                    if (key >= 0) keys[static_cast<size_t>(c)].push_back(key);
                }
                // Goes round the colours: three locks in two colours get the first, the second and
                // the first again. A colour whose key found no place gets no lock, since nothing
                // on the table would open it.
                for (int i = 0; i < count; ++i) {
                    const int c = i % colours;
                    if (keys[static_cast<size_t>(c)].empty()) continue;
                    place(CardType::Lock, first + c, 0, true, notAbove(keys[static_cast<size_t>(c)]));
                }
                break;
            }
            case Blocker::MossVine: {
                const int group = random.Range(0, plan.mossGroups);
                // Half as many moss cards as vines, but at least one: a count of 3 gives one moss
                // and three vines, a count of 6 three and six.
                const int moss = std::max(1, count / 2);
                for (int i = 0; i < moss; ++i) place(CardType::Moss, group, 0, true, anywhere);
                // Collected only after all the moss is down, so that each vine keeps clear of
                // every moss card of its group.
                const std::vector<int> mosses = mossOf(group);
                if (mosses.empty()) break;
                for (int i = 0; i < count; ++i) place(CardType::Vine, group, 0, true, notAbove(mosses));
                break;
            }
            case Blocker::UpDown:
                for (int i = 0; i < count; ++i)
                    place(CardType::UpDown, 0, random.Range(0, 2), false, anywhere);
                break;
            case Blocker::Chain:
                // Chains and kelp stop at three cards and leaves at two, even when the plan asks
                // for up to six.
                for (int i = 0; i < std::min(count, 3); ++i)
                    place(CardType::Chain, MapCellCode::ChainStart, 0, true, anywhere);
                break;
            case Blocker::Kelp:
                for (int i = 0; i < std::min(count, 3); ++i) place(CardType::Kelp, 0, 0, true, anywhere);
                break;
            case Blocker::Leaf:
                for (int i = 0; i < std::min(count, 2); ++i) place(CardType::Leaf, 0, 0, true, anywhere);
                break;
            case Blocker::MossUpDown: {
                // Moss under a vine of its group would keep that vine shut for good.
                const int group = random.Range(0, plan.mossGroups);
                // Finds vines that earlier kinds placed. When the vines come later instead, their
                // own placement avoids this moss through mossOf, so either order keeps the moss
                // out from under them.
                std::vector<int> vines;
                for (int i = 0; i < n; ++i) {
                    const auto& s = a.setup[static_cast<size_t>(i)];
                    if ((s.cardType == CardType::Vine || s.cardType == CardType::VineUpDown) &&
                        s.specialValue == group)
                        vines.push_back(i);
                }
                auto notBelowVine = [&above, vines](int i) {
                    for (int v : vines)
                        if (above[static_cast<size_t>(i)][static_cast<size_t>(v)]) return 0;
                    return 1;
                };
                for (int i = 0; i < count; ++i)
                    place(CardType::MossUpDown, group, random.Range(0, 2), false, notBelowVine);
                break;
            }
            case Blocker::VineUpDown: {
                const int group = random.Range(0, plan.mossGroups);
                // Their moss first, without which the vines never open.
                if (mossOf(group).empty()) place(CardType::Moss, group, 0, true, anywhere);
                const std::vector<int> mosses = mossOf(group);
                if (mosses.empty()) break;
                for (int i = 0; i < count; ++i)
                    place(CardType::VineUpDown, group, random.Range(0, 2), false, notAbove(mosses));
                break;
            }
        }
    }
    // The last card was reserved by TutorialCards, so nothing else was placed on it; this bandage
    // comes on top of the planned ones.
    if (level == 10) {
        // The bandage the tutorial has the player tap first.
        a.setup[static_cast<size_t>(n - 1)] = MapCellSetup{CardType::Bandage};
    }

    LevelData data;
    data.mapSize = {layout.layers, layout.rows, layout.columns};
    // Cells are stored layer by layer, then row by row. With 10 rows and 12 columns, layer 1, row
    // 2, column 3 is at (1 * 10 + 2) * 12 + 3 = 147. Cells without a card stay 0.
    data.map.assign(static_cast<size_t>(layout.layers) * layout.rows * layout.columns, 0);
    for (int i = 0; i < n; ++i) {
        MapCellSetup s = a.setup[static_cast<size_t>(i)];
        s.isGold = gold[static_cast<size_t>(i)] && HasGoldCode(s.cardType);
        if (s.cardType == CardType::Kelp) s.specialValue = 0;
        // The draw is made only for covered cards; a free card is face up without using one.
        const bool down = covered[static_cast<size_t>(i)] && Chance(random, plan.faceDown);
        const auto code = MapCellCode::Find(s, down);
        const auto& cell = layout.cells[static_cast<size_t>(i)];
        data.map[(static_cast<size_t>(cell.layer) * layout.rows + cell.row) * layout.columns + cell.column] =
            code.value_or(down ? 2 : 1);
    }
    data.bossCardCount = plan.leftJokers;
    data.isUseSave = plan.save ? 1 : 0;
    data.targetCombo = plan.combo;
    data.kelpMax = plan.kelpMax;
    return data;
}

// Blockers that can never open, whatever the ranks: every key of a colour under one of its locks, a
// moss card under a vine of its group, a vine without moss, a gold card over a blue card.
std::optional<std::string> StructuralProblem(const Layout& layout, const LevelData& data) {
    // Judges the coded cells rather than the plan, so it sees what the level really contains. The
    // set-ups are read in layout order, which lets them share indices with the matrix.
    const auto above = Above(layout);
    std::vector<MapCellSetup> setups;
    for (const auto& cell : layout.cells)
        setups.push_back(*MapCellCode::Setup(data.Cell(cell.layer, cell.row, cell.column)));
    const size_t n = setups.size();
    auto is = [&](size_t i, CardType t, int group) {
        return setups[i].cardType == t && setups[i].specialValue == group;
    };
    for (int colour = 0; colour < 5; ++colour) {
        bool locks = false, freeKey = false;
        for (size_t i = 0; i < n; ++i) locks |= is(i, CardType::Lock, colour);
        if (!locks) continue;
        // One key outside all locks of its colour is enough for the colour to pass, even if others
        // lie under such a lock. Moss is judged more strictly below: a single moss card under a
        // vine of its group rejects the board.
        for (size_t k = 0; k < n; ++k) {
            if (!is(k, CardType::Key, colour)) continue;
            bool underLock = false;
            for (size_t j = 0; j < n; ++j) underLock |= above[k][j] && is(j, CardType::Lock, colour);
            freeKey |= !underLock;
        }
        if (!freeKey) return "every key of colour " + std::to_string(colour) + " lies under one of its locks";
    }
    // Two groups suffice, because a plan never uses more than that.
    for (int group = 0; group < 2; ++group) {
        bool vines = false, moss = false;
        for (size_t i = 0; i < n; ++i) {
            const bool vine = is(i, CardType::Vine, group) || is(i, CardType::VineUpDown, group);
            const bool isMoss = is(i, CardType::Moss, group) || is(i, CardType::MossUpDown, group);
            vines |= vine;
            moss |= isMoss;
            if (!isMoss) continue;
            for (size_t j = 0; j < n; ++j)
                if (above[i][j] && (is(j, CardType::Vine, group) || is(j, CardType::VineUpDown, group)))
                    return "moss of group " + std::to_string(group) + " lies under a vine of its group";
        }
        if (vines && !moss) return "vines of group " + std::to_string(group) + " have no moss";
    }
    for (size_t b = 0; b < n; ++b)
        if (setups[b].isBlue)
            for (size_t g = 0; g < n; ++g)
                if (above[b][g] && setups[g].isGold) return std::string("a gold card lies over a blue card");
    return std::nullopt;
}

// Gives a neighbouring rank, up or down with equal chance. Adding 12 modulo 13 is one step down,
// so 0 leads to 1 or 12, and 12 leads to 0 or 11.
int Fit(engine::Random& random, int value) {
    const int step = random.Range(0, 2) == 0 ? 1 : 12;
    return (value + step) % 13;
}

// The values a tutorial's first deal must have, and the moves it makes the player play.
struct TutorialDeal {
    std::vector<std::pair<int, int>> stock;  // stock index, value
    std::vector<std::pair<int, int>> table;  // table index, value
};

// Only forces the values the script needs; the caller writes them over a random deal. One value is
// drawn even for levels without a script, whose lists come back empty.
TutorialDeal TutorialValues(int level, int cards, engine::Random& random) {
    TutorialDeal t;
    const int a = random.Range(0, 13);
    switch (level) {
        case 1:
        case 2: {
            t.stock.push_back({0, a});
            int v = a;
            const int steps = level == 1 ? 6 : 2;
            // Each card fits the one before it, starting from the first stock card: a stock value
            // of 5 may give 6, 7, 6, 5, 4, 3 for the last six cards, counted from the end.
            for (int k = 1; k <= steps; ++k) {
                v = Fit(random, v);
                t.table.push_back({cards - k, v});
            }
            break;
        }
        case 10:
            t.stock.push_back({0, a});
            t.table.push_back({cards - 1, Fit(random, a)});
            break;
        // Two stock cards each get a partner: the last table card fits the second stock card, and
        // the fifth from the end fits the first.
        case 17: {
            const int b = random.Range(0, 13);
            t.stock.push_back({0, a});
            t.stock.push_back({1, b});
            t.table.push_back({cards - 1, Fit(random, b)});
            t.table.push_back({cards - 5, Fit(random, a)});
            break;
        }
        default:
            break;
    }
    return t;
}

int CardCount(const LevelData& data) {
    return data.TableCardCount();
}

// Takes its own copy because it sorts. An even number of values averages the middle two: 3, 1, 8,
// 4 gives 3.5. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

bool LevelDesigner::IsHard(int level) {
    for (int l : DataManager::hardLevel)
        if (l == level) return true;
    return false;
}

void LevelDesigner::RandomDeal(const LevelData& data, engine::Random& random, std::vector<int>& stock,
                               std::vector<int>& table) {
    // The table first, then the stock in draw order: a deal with a longer stock from the same seed keeps
    // the same table and the same first draws, so winnable deals stay winnable as the stock grows.
    stock.clear();
    table.clear();
    // Follows the map order, which is the creation order, so table indices here match those of the
    // layout and of the tutorial values. Empty cells use no draw.
    for (int code : data.map) {
        if (code == MapCellCode::Empty) continue;
        const auto setup = MapCellCode::Setup(code);
        // Drawn for jokers too and then dropped, so whether a card is a joker does not shift the
        // ranks of the cards after it.
        const int rank = random.Range(0, 13);
        table.push_back(setup && setup->cardType == CardType::Joker ? CardValueCode::Joker : rank);
    }
    for (int i = 0; i < data.handCardCount; ++i) stock.push_back(random.Range(0, 13));
}

// Starts from a full random deal and lays the given values over its front. A deal that lists fewer
// cards leaves the rest random, and surplus values are ignored.
void LevelDesigner::CompleteDeal(const LevelData& data, const LevelDeal& deal, engine::Random& random,
                                 std::vector<int>& stock, std::vector<int>& table) {
    RandomDeal(data, random, stock, table);
    for (size_t i = 0; i < deal.hand.size() && i < stock.size(); ++i) stock[i] = deal.hand[i];
    for (size_t i = 0; i < deal.table.size() && i < table.size(); ++i) table[i] = deal.table[i];
}

DealSample LevelDesigner::SampleRandom(const LevelData& data, int level, int samples, std::uint32_t seed,
                                       long long nodeLimit) {
    DealSample result;
    std::vector<double> times;
    LevelSolver::Options options;
    options.nodeLimit = nodeLimit;
    options.saveSlot = LevelSolver::SaveSlotFree(level, data);
    for (int i = 0; i < samples; ++i) {
        // Each sample has its own seed, so sample i has the same table and the same first stock
        // cards at every stock size. DesignOnce relies on this when it compares sizes.
        engine::Random random(seed + static_cast<std::uint32_t>(i) * 7919u);
        std::vector<int> stock, table;
        RandomDeal(data, random, stock, table);
        const auto solver = LevelSolver::Create(data, stock, table);
        if (!solver) continue;
        const SolverResult r = solver->Solve(options);
        // Counted only once a solver exists; deals it cannot be created for are left out. An
        // unknown verdict stays in the sample count but does not add to the winnable ones.
        ++result.samples;
        if (r.verdict == SolverVerdict::Winnable) ++result.winnable;
        if (r.verdict == SolverVerdict::Unknown) ++result.unknown;
        times.push_back(r.milliseconds);
    }
    result.medianMilliseconds = Median(times);
    return result;
}

// Outer loop: easier tries after a failure. Inner loop: harder versions of a try that came out too
// easy. It returns the first success, or the last try's failure with its problem text.
LevelDesign LevelDesigner::Design(int level, const Options& options) {
    LevelDesign design;
    for (int roll = 0; roll < MaxRolls; ++roll) {
        // A level that beats its target even with the smallest stock is made harder first.
        for (int boost = 0; boost <= MaxBoost; ++boost) {
            LevelDesign attempt = DesignOnce(level, options, roll, boost);
            if (!attempt.ok) {
                // Only a failure of the plain version replaces the result. If the plain version
                // works but is too easy and its first boost fails, the plain design is kept and
                // returned.
                if (boost == 0) design = attempt;
                break;
            }
            design = attempt;
            if (!attempt.tooEasy) break;
        }
        if (design.ok) return design;
    }
    return design;
}

LevelDesign LevelDesigner::DesignOnce(int level, const Options& options, int roll, int boost) {
    LevelDesign design;
    design.level = level;
    design.hard = IsHard(level);
    // Leaves `boost` out, so a boosted attempt hardens the same plan instead of drawing an
    // unrelated one.
    engine::Random random(Seed(level, 1 + 100 * roll));
    const Plan plan = MakePlan(level, random, roll, boost);
    design.introduces = plan.introduces;

    Layout layout;
    LevelData data = BuildData(level, plan, random, layout, design.shape);
    design.data = data;
    if (const auto problem = StructuralProblem(layout, data)) {
        design.problem = *problem;
        return design;
    }
    const int n = CardCount(data);

    // Stock: the smallest at which the share of winnable random deals reaches the level's target. The
    // share only grows with the stock (see RandomDeal), so a bisection finds it. A level that misses the
    // target even with the largest stock is drawn again, easier, unless it is the last try.
    std::map<int, DealSample> measured;
    // Solving many deals is costly, so each stock size is sampled once. The returned reference
    // stays valid while other sizes are added, since std::map does not move its elements.
    // Measuring also changes data.handCardCount, which has to be set again after the search.
    auto measure = [&](int size) -> const DealSample& {
        auto found = measured.find(size);
        if (found != measured.end()) return found->second;
        data.handCardCount = size;
        return measured[size] = SampleRandom(data, level, options.samples, Seed(level, 2), options.nodeLimit);
    };
    auto reaches = [&](int size) { return measure(size).WinnableShare() >= plan.targetShare - 1e-9; };
    int low = MinStock - 1;
    int high = std::max(MinStock, static_cast<int>(std::lround(n * MaxStockRatio)));
    // On the last try a board below its target is still accepted with the largest stock, provided
    // at least one sampled deal was winnable.
    if (reaches(high)) {
        // `high` is a size that reached the target at every step, and `low` one that missed it or
        // lies below the minimum. They close in until they are neighbours, so `high` ends as the
        // smallest size that reaches it.
        while (high - low > 1) {
            const int mid = (low + high) / 2;
            if (mid >= MinStock && reaches(mid))
                high = mid;
            else
                low = mid;
        }
    } else if (roll + 1 < MaxRolls || measure(high).winnable == 0) {
        design.problem = "random deals reach a winnable share of only " +
                         std::to_string(measure(high).WinnableShare()) + " with the largest stock";
        return design;
    }
    int stock = high;
    data.handCardCount = stock;
    design.random = measure(stock);
    // A target of 0.6 has to be exceeded by more than 0.15, so above 0.75, at the minimum stock.
    // With a target of 0.9 the limit would be 1.05, which no share reaches, so introducing levels
    // are not boosted.
    design.tooEasy = stock == MinStock && design.random.WinnableShare() > plan.targetShare + 0.15;

    // Designed deals, each proven winnable; the first one of a tutorial level fits its script.
    LevelSolver::Options solveOptions;
    solveOptions.nodeLimit = options.nodeLimit;
    solveOptions.saveSlot = LevelSolver::SaveSlotFree(level, data);
    engine::Random dealRandom(Seed(level, 3 + 100 * roll));
    for (int entry = 0; entry < plan.deals; ++entry) {
        const bool scripted = entry == 0;
        // Makes the solver begin with the tutorial's moves, so a deal is accepted only if it can
        // be won after following the script.
        solveOptions.opening =
            scripted ? LevelSolver::TutorialOpening(level, data) : std::vector<SolverMove>{};
        for (int attempt = 0; attempt < DealAttempts; ++attempt) {
            std::vector<int> handValues, tableValues;
            RandomDeal(data, dealRandom, handValues, tableValues);
            if (scripted) {
                const TutorialDeal t = TutorialValues(level, n, dealRandom);
                // Safe to index only because the stock has at least MinStock cards and the script
                // uses the first two at most.
                for (auto [i, v] : t.stock) handValues[static_cast<size_t>(i)] = v;
                for (auto [i, v] : t.table) tableValues[static_cast<size_t>(i)] = v;
            }
            const auto solver = LevelSolver::Create(data, handValues, tableValues);
            if (!solver) break;
            const SolverResult r = solver->Solve(solveOptions);
            if (r.verdict != SolverVerdict::Winnable) continue;
            data.fixedCard.push_back(LevelDeal{handValues, tableValues});
            // Kept at the same index as its deal in fixedCard; the score target below relies on
            // the first pair.
            design.lines.push_back(r.line);
            break;
        }
        if (static_cast<int>(data.fixedCard.size()) != entry + 1) {
            design.problem = "no winnable designed deal found for entry " + std::to_string(entry + 1);
            design.data = data;
            return design;
        }
    }

    // A level that deals its first deal at every start gets the deal, among a few winnable ones, that
    // needs the fewest stock cards, so it is won with cards to spare.
    if (AlwaysFirstDeal(level)) {
        // Tries stock sizes upwards, cutting the hand to its first `size` cards, and returns the
        // first that is winnable, or upTo + 1 if none is. `upTo` must not exceed the length of the
        // hand.
        auto fewestFor = [&](const LevelDeal& deal, int upTo) {
            for (int size = MinStock; size <= upTo; ++size) {
                LevelData shorter = data;
                shorter.handCardCount = size;
                const std::vector<int> hand(deal.hand.begin(), deal.hand.begin() + size);
                const auto solver = LevelSolver::Create(shorter, hand, deal.table);
                if (solver->Solve(solveOptions).verdict == SolverVerdict::Winnable) return size;
            }
            return upTo + 1;
        };
        LevelDeal best = data.fixedCard[0];
        int bestStock = fewestFor(best, stock);
        solveOptions.opening = LevelSolver::TutorialOpening(level, data);
        for (int candidate = 0; candidate < FirstDealCandidates; ++candidate) {
            std::vector<int> handValues, tableValues;
            RandomDeal(data, dealRandom, handValues, tableValues);
            const TutorialDeal t = TutorialValues(level, n, dealRandom);
            for (auto [i, v] : t.stock) handValues[static_cast<size_t>(i)] = v;
            for (auto [i, v] : t.table) tableValues[static_cast<size_t>(i)] = v;
            const LevelDeal deal{handValues, tableValues};
            // Only sizes below the best so far are worth solving. With a best of 9 it tries 6, 7
            // and 8 and returns 9 if all fail, which does not replace the best. Once the best is
            // 6, further candidates cost no solving.
            const int needs = fewestFor(deal, bestStock - 1);
            if (needs < bestStock) {
                best = deal;
                bestStock = needs;
            }
        }
        data.fixedCard[0] = best;
        // The stored line belongs to the replaced deal, so the new one is solved again with the
        // full stock before its score is taken.
        const auto solver = LevelSolver::Create(data, best.hand, best.table);
        design.lines[0] = solver->Solve(solveOptions).line;
    }

    const auto solver = LevelSolver::Create(data, data.fixedCard[0].hand, data.fixedCard[0].table);
    // Played with the same save slot setting it was solved with, so that the line's moves mean the
    // same thing.
    data.targetScore = ScoreTarget(solver->Play(design.lines[0], solveOptions.saveSlot).finalScore);

    design.data = data;
    for (int code : data.map)
        if (code != MapCellCode::Empty && MapCellCode::IsBack(code)) ++design.faceDown;
    design.blockers = CountBlockers(data);
    // Counts from 1, so a design that worked on the first try reports 1.
    design.rolls = roll + 1;
    design.ok = true;
    return design;
}

// A final score of 10000 gives about 4839, rounded to 4800; the bar is then full at 16000 and the
// line lands at 0.625 of it. Results below 500 are raised to 500.
int LevelDesigner::ScoreTarget(int finalScore) {
    // The star bar is full at 10/3 of the target; the designed line lands at 0.62 of it, in the second
    // star's band (0.54 to 0.78), so a plain win earns two stars and a third asks for a better line.
    const double target = finalScore * 0.3 / 0.62;
    return std::max(500, static_cast<int>(std::lround(target / 100.0)) * 100);
}

// Replays how the first deal would be won and gives its score. There is no value if that deal is
// absent or random, if no solver can be made, or if no win is found within the node limit. The
// fixed seed makes values the deal leaves open come out the same on every call.
std::optional<int> LevelDesigner::FirstLineFinalScore(int level, const LevelData& data, long long nodeLimit) {
    if (data.fixedCard.empty() || data.fixedCard[0].IsRandom()) return std::nullopt;
    engine::Random random(1000u);
    std::vector<int> stock, table;
    CompleteDeal(data, data.fixedCard[0], random, stock, table);
    const auto solver = LevelSolver::Create(data, stock, table);
    if (!solver) return std::nullopt;
    LevelSolver::Options options;
    options.nodeLimit = nodeLimit;
    options.saveSlot = LevelSolver::SaveSlotFree(level, data);
    options.opening = LevelSolver::TutorialOpening(level, data);
    const SolverResult result = solver->Solve(options);
    if (result.verdict != SolverVerdict::Winnable) return std::nullopt;
    return solver->Play(result.line, options.saveSlot).finalScore;
}

// Joins the goals that are above zero, for example "gold:3;streak:5", or gives "none" if there are
// none.
std::string LevelDesigner::GoalsText(const LevelData& data) {
    std::string text;
    auto add = [&](const char* name, int value) {
        if (value <= 0) return;
        if (!text.empty()) text += ';';
        text += std::string(name) + ":" + std::to_string(value);
    };
    add("gold", data.TargetCard());
    add("blue", data.BlueCardCount());
    add("streak", data.targetCombo);
    return text.empty() ? "none" : text;
}

// Counts by card type alone, so gold or face-down versions add to the same entry. Kinds that do
// not occur have no entry, and plain cards are not counted.
std::map<std::string, int> LevelDesigner::CountBlockers(const LevelData& data) {
    std::map<std::string, int> counts;
    for (int code : data.map) {
        const auto setup = MapCellCode::Setup(code);
        if (!setup) continue;
        switch (setup->cardType) {
            case CardType::Joker:
                ++counts["joker"];
                break;
            case CardType::Bandage:
                ++counts["bandage"];
                break;
            case CardType::Key:
                ++counts["key"];
                break;
            case CardType::Lock:
                ++counts["lock"];
                break;
            case CardType::Moss:
                ++counts["moss"];
                break;
            case CardType::Vine:
                ++counts["vine"];
                break;
            case CardType::UpDown:
                ++counts["updown"];
                break;
            case CardType::Chain:
                ++counts["chain"];
                break;
            case CardType::Kelp:
                ++counts["kelp"];
                break;
            case CardType::Leaf:
                ++counts["leaf"];
                break;
            case CardType::MossUpDown:
                ++counts["mossupdown"];
                break;
            case CardType::VineUpDown:
                ++counts["vineupdown"];
                break;
            default:
                break;
        }
    }
    return counts;
}
