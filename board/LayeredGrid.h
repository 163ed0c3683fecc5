#pragma once
// A box of cells addressed by layer, row and column, all counted from 0: the board's grid of cell
// codes and, with the same shape, the grid of the cards dealt into those cells.
#include <cstddef>
#include <vector>

template <class T>
class LayeredGrid {
public:
    LayeredGrid() = default;
    // Negative sizes make an empty grid.
    LayeredGrid(int layers, int rows, int columns, const T& fill = T{}) {
        if (layers > 0 && rows > 0 && columns > 0) {
            layers_ = layers;
            rows_ = rows;
            columns_ = columns;
            cells_.assign(static_cast<size_t>(layers) * rows * columns, fill);
        }
    }

    int Layers() const { return layers_; }
    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool Empty() const { return cells_.empty(); }

    bool Contains(int layer, int row, int column) const {
        return layer >= 0 && layer < layers_ && row >= 0 && row < rows_ && column >= 0 && column < columns_;
    }
    // The caller keeps to Contains; out-of-range cells are not checked.
    T& At(int layer, int row, int column) { return cells_[Index(layer, row, column)]; }
    const T& At(int layer, int row, int column) const { return cells_[Index(layer, row, column)]; }

    // The 0 x 0 x 0 grid of the time between levels.
    void Clear() {
        layers_ = rows_ = columns_ = 0;
        cells_.clear();
    }

private:
    size_t Index(int layer, int row, int column) const {
        return (static_cast<size_t>(layer) * rows_ + row) * columns_ + column;
    }

    int layers_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<T> cells_;
};
