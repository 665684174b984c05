/*
 * Maps well coordinates onto a padded array: columns and rows are offset by 2, and half-rows go
 * through rowOf. Each access outside the array becomes a wall read or a dropped write.
 */
#include "board/WellGrid.h"

namespace {
bool inStorage(int storageColumn, int storageRow) {
    return storageColumn >= 0 && storageColumn < kStorageColumns && storageRow >= 0 &&
           storageRow < kStorageRows;
}
}  // namespace

int WellGrid::get(int column, int halfRow) const {
    // get(1, 4) has no cell, since (4 - 1) is odd, and gives 0; get(1, 5) reads row 2.
    if (!hasCell(column, halfRow)) {
        return 0;
    }
    return getRaw(column, rowOf(column, halfRow));
}

void WellGrid::set(int column, int halfRow, int value) {
    if (hasCell(column, halfRow)) {
        setRaw(column, rowOf(column, halfRow), value);
    }
}

int WellGrid::getRaw(int column, int row) const {
    // getRaw(-3, 0) checks storage column -1, which lies outside, so it answers kWallValue.
    if (!inStorage(column + 2, row + 2)) {
        return kWallValue;
    }
    return storage[column + 2][row + 2];
}

void WellGrid::setRaw(int column, int row, int value) { setAbsolute(column + 2, row + 2, value); }

void WellGrid::setAbsolute(int storageColumn, int storageRow, int value) {
    if (inStorage(storageColumn, storageRow)) {
        storage[storageColumn][storageRow] = value;
    }
}

void WellGrid::clear() {
    for (auto& column : storage) {
        for (int& cell : column) {
            cell = 0;
        }
    }
}
