// The ranking display: the four rankings as eight pages of five rows that
// fly in one after another, stay, and slide out to the right, all run by the
// frame counter, which starts at -51 (the fade-in). A press of Button1, or
// the counter reaching 3900, starts the fade-out back to the title menu.
#pragma once

#include "scenes/ScoreTable.h"
#include "shell/Mode.h"

class ScoreDisplay : public Mode {
public:
    ScoreDisplay();
    void update() override;

    // Every row back to its start position; currentRow and speed 0.
    void resetRows();
    // Moves row r one step toward its place; returns the row to move next.
    int slideRowsIn(int row);
    // Moves all rows one step to the right.
    void slideRowsOut();
    // The difficulty's name and the five rows of places page..page + 4.
    void drawRow(int page);
    void fadeIn();
    // Returns the counter after adding one to it.
    int fadeOut();

    struct RowPos {
        int x;
        int y;
    };

    // The blank overlay is drawn with alpha 255 - fade.
    int fade;
    // 1 once Button1 was pressed.
    int exitRequested;
    RowPos rowPos[5];
    ScoreTable table;
    // The row that the slide-in moves.
    int currentRow;
    // The step in pixels of the last slide move.
    int speed;
    // 0 "EASY", 1 "NORMAL", 2 "MASTER", 3 "DEATH"; set from counter 0 on.
    int mode;
    // First place of the page: 0 or 5.
    int page;
    const char* modeName;
};
