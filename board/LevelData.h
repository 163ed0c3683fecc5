#pragma once
// One level file, parsed: the layered grid of table cards, the stock and left-joker counts, the goals,
// free positions and rotations, the board scale and the designed deals. Reads and writes the plain XML
// (root element LevelData); the enciphered form is EncryptData's, the file access LevelLoader's.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/LevelDeal.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class LevelData {
public:
    // Bounds a file must keep; checked before the grid or any list is allocated.
    static constexpr int MaxGridSide = 64;
    static constexpr int MaxGridCells = 16384;
    static constexpr int MaxHandCards = 500;
    static constexpr int MaxBossCards = 50;
    static constexpr int MaxKelp = 99;
    // What a board can show and play: the designed levels use at most about 50 table cards, no scale
    // and no free positions; anything far beyond these is a damaged or hostile file.
    static constexpr int MaxTableCards = 80;
    static constexpr float MinScale = 0.25f;
    static constexpr float MaxScale = 4.0f;
    static constexpr float MaxPosition = 20.0f;
    static constexpr float MaxAngle = 360.0f;
    static constexpr int MaxTargetScore = 1'000'000;

    int handCardCount = 0;
    int bossCardCount = 0;
    // 1 slides the save slot in; any other value does not.
    int isUseSave = 0;
    int targetScore = 0;
    // The streak goal; 0 means none.
    int targetCombo = 0;
    int kelpMax = 0;
    // Layers, rows, columns.
    std::array<int, 3> mapSize{};
    // The cell codes, layer by layer, row by row, column by column.
    std::vector<int> map;
    // Free positions and rotations of the table cards, in creation order; each list is empty unless the
    // file gives at least two entries.
    std::vector<engine::Vector2> cardPos;
    std::vector<float> cardAngle;
    // The designed deals, one per attempt.
    std::vector<LevelDeal> fixedCard;
    // The board scale when the file gives one (0 also means computed from the layout).
    std::optional<float> scale;

    // Parses the plain XML. Nothing when the text is no XML document with a LevelData root, an element
    // other than `scale` is missing, a number is malformed or a size is out of bounds; `reason` says which.
    static std::optional<LevelData> Parse(std::string_view xml, std::string* reason = nullptr);
    // The plain XML of this level, in the layout Parse reads.
    std::string ToXml() const;
    // Why this record cannot make a board: no table card or more than MaxTableCards, no stock card for
    // the board's own first draw, a cell or value code the game does not know, a stock card's code on
    // the table, fewer positions, rotations or designed table values than table cards, a scale,
    // position, rotation, score or streak target or save-slot flag out of its range. Nothing when it can.
    std::optional<std::string> Problem() const;

    int Layers() const { return mapSize[0]; }
    int Rows() const { return mapSize[1]; }
    int Columns() const { return mapSize[2]; }
    int Cell(int layer, int row, int column) const {
        return map[(static_cast<size_t>(layer) * Rows() + row) * Columns() + column];
    }
    // Cells holding a card, which are all but the empty ones.
    int TableCardCount() const;
    // The gold-card goal: the number of gold cells.
    int TargetCard() const;
    // The blue-card goal: the blue cells, cut so that gold and blue together ask for at most 5 (which
    // leaves it at or below 0 when there are more than 5 gold cells).
    int BlueCardCount() const;
    bool UsesSave() const { return isUseSave == 1; }
    float MapScale() const { return scale.value_or(0.0f); }
    // cardPos and cardAngle as board vectors: (x, y, 0) and (0, 0, a).
    std::vector<engine::Vector3> TableCardPos() const;
    std::vector<engine::Vector3> TableCardAngle() const;
    // The deal of attempt `attempt` (counted from 1); nothing for a random deal.
    const LevelDeal* DealForAttempt(int attempt) const;
};
