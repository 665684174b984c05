// The hexagonal well with its walls. Column c has a cell at half-row h when
// h - odd(c) is even; that cell lies in row (h - odd(c)) / 2. Odd columns sit
// half a cell lower than their even neighbours. Storage covers columns -2..14
// and rows -2..21; the play area is columns 0..12, rows -1..19 (row -1 being
// the hidden row above the visible well).
#pragma once

constexpr int kStorageColumns = 17;
constexpr int kStorageRows = 24;
constexpr int kWallValue = 11;

class WellGrid {
public:
    WellGrid() {}

    // 0 when the half-row does not exist in the column (the position names
    // no cell). A position beyond the storage is never read: it answers the
    // wall's value, so every test counts it as blocked.
    int get(int column, int halfRow) const;
    // Writes the cell that get reads; nothing when it does not exist or lies
    // beyond the storage.
    void set(int column, int halfRow, int value);
    // By column and row; beyond the storage getRaw answers the wall's value
    // and the writes do nothing.
    int getRaw(int column, int row) const;
    void setRaw(int column, int row, int value);
    void setAbsolute(int storageColumn, int storageRow, int value);
    void clear();

    static bool hasCell(int column, int halfRow) { return ((halfRow - (column & 1)) & 1) == 0; }
    static int rowOf(int column, int halfRow) { return (halfRow - (column & 1)) / 2; }
    static int halfRowOf(int column, int row) { return 2 * row + (column & 1); }

    int storage[kStorageColumns][kStorageRows];
};
