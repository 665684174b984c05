/*
 * Drives the ranking display from update, which draws the headers and, from counter 0 on, one page
 * of five rows picked by the counter. Each thousand frames show one difficulty: places 1 to 5,
 * then places 6 to 10 from the 500th frame. Rows fly in one at a time through slideRowsIn, with
 * currentRow carrying the progress between frames. Near the end of each half page, all rows slide
 * right through slideRowsOut. fadeIn and fadeOut share fade, and fadeOut also advances the counter
 * in place of update.
 */
#include "scenes/ScoreDisplay.h"

#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/Manifest.h"
#include "shell/SceneId.h"
#include "shell/Sound.h"
#include "shell/Text.h"

namespace {

constexpr int kRows = 5;
// Each row descends as far as it travels to x 0, so the rows land at y 60, 80, 100, 120 and 140,
// and are drawn 25 lower.
constexpr ScoreDisplay::RowPos kStartPos[kRows] = {
    {-210, -150}, {220, -140}, {-230, -130}, {240, -120}, {-250, -110},
};
constexpr int kBlendAlpha = 1;

// The slide-in step by the row's x. The two sides differ on purpose between
// 20 and 28 pixels: a row from the left steps 5 there, one from the right 3.
int slideInStep(int x) {
    // No step carries a row past 0: from the left, -4 steps to -2 and -20 to -15, and the last
    // pixels go one at a time.
    if (x > 61)
        return 5;
    if (x >= 29)
        return 4;
    if (x >= 13)
        return 3;
    if (x >= 4)
        return 2;
    if (x >= 1)
        return 1;
    if (x >= -3)
        return 1;
    if (x >= -12)
        return 2;
    if (x >= -19)
        return 3;
    if (x >= -28)
        return 5;
    if (x >= -61)
        return 4;
    return 5;
}

int slideOutStep(int x) {
    // The step grows with row 0's distance right of its place: 1 near 0, up to 16 from x 64.
    if (x < 8)
        return 1;
    if (x < 16)
        return 2;
    if (x < 32)
        return 4;
    if (x < 64)
        return 8;
    return 16;
}

}  // namespace

ScoreDisplay::ScoreDisplay()
    : Mode(), fade(0), exitRequested(0), rowPos{}, table(), mode(0), modeName(kDifficultyNames[0]) {
    resetRows();
    currentRow = 0;
    speed = 0;
    page = 0;
    exitRequested = 0;
    fade = 0;
    // 51 frames of fade-in, counters -51 to -1, take fade from 0 to 255.
    counter = -51;
}

void ScoreDisplay::update() {
    playBgm(BgmId::Score);
    graphics->setSourceRect(0, 0, 320, 240);
    graphics->draw(images[img(ImageId::ScoreBg)], 0.0f, 0.0f, true, 255, 255, 255, 255);

    int font = images[img(ImageId::Font16)];
    drawTextEx(64, 10, graphics, font, 16, 16, -2, "Score Ranking");
    drawTextEx(40, 60, graphics, font, 16, 16, -4, "Name");
    drawTextEx(96, 60, graphics, font, 16, 16, -6, "Score");
    drawTextEx(156, 60, graphics, font, 16, 16, -6, "Level");
    drawTextEx(212, 60, graphics, font, 16, 16, -4, "Time");

    if (counter < 0) {
        fadeIn();
    }
    if (counter == 0) {
        fade = 254;
    }
    if (counter >= 0) {
        if (counter % 500 == 0) {
            resetRows();
        }
        // At exactly 3000 the name and mode stay those of "MASTER".
        if (counter <= 2999 || counter > 3000) {
            mode = counter <= 2999 ? counter / 1000 : 3;
            modeName = kDifficultyNames[mode];
        }
        // Rows are reset at each 500-frame boundary.
        if (counter % 1000 == 0) {
            page = 0;
        } else if (counter % 500 == 0) {
            page = 5;
        }
        drawRow(page);
        int m = 1000 * mode;
        // The last 99 frames of each half page; with mode 1 these are counters 1401 to 1499 and
        // 1901 to 1999.
        if ((counter > m + 400 && counter < m + 500) || (counter > m + 900 && counter < m + 1000)) {
            slideRowsOut();
        } else {
            currentRow = slideRowsIn(currentRow);
        }
    }
    if ((input->get(0, InputKind::Pressed) & bit(InputBit::Button1)) != 0) {
        exitRequested = 1;
    }
    // A press during the fade-in holds fade where it is, since fadeIn adds 5 and fadeOut takes 5
    // in the same frame; counter 0 then sets it to 254.
    if (exitRequested != 0 || counter >= 3900) {
        counter = fadeOut();
    } else {
        counter += 1;
    }
}

void ScoreDisplay::resetRows() {
    for (int i = 0; i < kRows; ++i) {
        rowPos[i] = kStartPos[i];
    }
    currentRow = 0;
    speed = 0;
}

int ScoreDisplay::slideRowsIn(int row) {
    RowPos& pos = rowPos[row];
    // A row in place costs one frame before the next row starts. After row 4 it wraps to 0, so
    // rows already in place are revisited without moving.
    if (pos.x == 0) {
        speed = 0;
        return row + 1 == kRows ? 0 : row + 1;
    }
    int s = slideInStep(pos.x);
    speed = s;
    // Rows 0, 2 and 4 come from the left, rows 1 and 3 from the right.
    if (row % 2 == 0) {
        pos.x += s;
    } else {
        pos.x -= s;
    }
    pos.y += s;
    return row;
}

void ScoreDisplay::slideRowsOut() {
    int s = slideOutStep(rowPos[0].x);
    speed = s;
    for (RowPos& pos : rowPos) {
        pos.x += s;
    }
}

void ScoreDisplay::drawRow(int firstPlace) {
    int font = images[img(ImageId::Font16)];
    drawTextEx(110, 40, graphics, font, 16, 16, -2, "%s", modeName);
    for (int i = 0; i < kRows; ++i) {
        const ScoreEntry& entry = table.entries[mode][firstPlace + i];
        int x = rowPos[i].x;
        int y = rowPos[i].y + 25;
        char time[12];
        drawTextEx(x + 8, y, graphics, font, 16, 16, -6, "%2d", firstPlace + i + 1);
        drawTextEx(x + 40, y, graphics, font, 16, 16, -2, "%s", entry.name);
        drawTextEx(x + 96, y, graphics, font, 16, 16, -6, "%d", entry.score);
        drawTextEx(x + 164, y, graphics, font, 16, 16, -6, "%4d", entry.level);
        drawTextEx(x + 212, y, graphics, font, 16, 16, -6, "%s", formatTime(entry.time, time));
    }
}

void ScoreDisplay::fadeIn() {
    graphics->setSourceRect(0, 0, 320, 240);
    // The blend mode stays set after the scene.
    graphics->setBlend(kBlendAlpha);
    graphics->draw(images[img(ImageId::Blank)], 0.0f, 0.0f, true, 255 - fade, 255, 255, 255);
    fade += 5;
}

int ScoreDisplay::fadeOut() {
    graphics->setSourceRect(0, 0, 320, 240);
    graphics->setBlend(kBlendAlpha);
    graphics->draw(images[img(ImageId::Blank)], 0.0f, 0.0f, true, 255 - fade, 255, 255, 255);
    fade -= 5;
    // From 254 this takes 51 frames; fade is -1 on the last of them.
    if (fade <= 0) {
        *sceneRequest = static_cast<int>(SceneId::Title);
    }
    counter += 1;
    return counter;
}
