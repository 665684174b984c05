#include "scenes/Option.h"

#include <string>

#include "kit/Kit.h"
#include "shell/Graphics.h"
#include "shell/ImageId.h"
#include "shell/Input.h"
#include "shell/Manifest.h"
#include "shell/SceneId.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "shell/Text.h"

namespace {

struct SizeChoice {
    const char* label;  // "FullScrean" is the screen's own spelling
    int x;
    const char* fullScreen;
    const char* zoom;
};
constexpr SizeChoice kSizes[3] = {
    {"320*240", 75, "0", "1"},
    {"640*480", 150, "0", "2"},
    {"FullScrean", 225, "1", "0"},
};

constexpr int kSizeY = 70;

}  // namespace

Option::Option() {
    // The settings as the file now stands: only the first character of
    // "FullScreen" and "Zoom" counts here.
    const Settings settings = readSettings();
    windowSize = 0;
    row = 0;
    if (settings.fullScreenFirstCharValue == 1) {
        windowSize = 2;
    } else if (settings.fullScreenFirstCharValue == 0) {
        if (settings.zoomFirstCharValue == 1) {
            windowSize = 0;
        } else if (settings.zoomFirstCharValue == 2) {
            windowSize = 1;
        }
    }
}

void Option::update() {
    playBgm(BgmId::None);
    graphics->setSourceRect(0, 0, 320, 240);
    graphics->setScale(1.0f, 1.0f);
    graphics->draw(images[img(ImageId::LogoBg)], 0.0f, 0.0f, true, 255, 255, 255, 255);

    int gray = images[img(ImageId::FontGray)];
    drawText(20, 50, graphics, gray, "WindowSize");
    for (const SizeChoice& size : kSizes) {
        drawText(size.x, kSizeY, graphics, gray, "%s", size.label);
    }
    drawText(150, 195, graphics, gray, "  OK  ");
    drawText(150, 210, graphics, gray, "Cancel");

    int repeat = input->get(0, InputKind::Repeat);
    if ((repeat & bit(InputBit::Up)) != 0) {
        row -= 1;
    }
    if ((repeat & bit(InputBit::Down)) != 0) {
        row += 1;
    }
    if (row > 2) {
        row = 0;
    }
    if (row < 0) {
        row = 2;
    }
    if (row == 0) {
        if ((repeat & bit(InputBit::Left)) != 0) {
            windowSize -= 1;
        }
        if ((repeat & bit(InputBit::Right)) != 0) {
            windowSize += 1;
        }
        if (windowSize > 2) {
            windowSize = 0;
        }
        if (windowSize < 0) {
            windowSize = 2;
        }
    }
    if (row == 1 && (repeat & bit(InputBit::Button1)) != 0) {
        close(true);
    }
    if (row == 2 && (repeat & bit(InputBit::Button1)) != 0) {
        close(false);
    }

    int font = images[img(ImageId::Font)];
    if (row == 0) {
        drawText(20, 50, graphics, font, "WindowSize");
        drawText(kSizes[windowSize].x, kSizeY, graphics, font, "%s", kSizes[windowSize].label);
    }
    if (row == 1) {
        drawText(150, 195, graphics, font, "  OK  ");
    }
    if (row == 2) {
        drawText(150, 210, graphics, font, "Cancel");
    }
}

void Option::save() {
    // Both keys go into the file in one replacement, so that it never holds
    // one new value beside one old one. A failed write is only reported: the
    // screen returns to the title all the same and the next start uses
    // whatever the file holds.
    const SizeChoice& size = kSizes[windowSize];
    std::string why;
    if (!writeWindowSettings(size.fullScreen, size.zoom, &why)) {
        std::string text = std::string("settings file ") + kSettingsFile + " could not be written (" + why +
                           "); the window size stays as it was";
        kit::report(text.c_str());
    }
}

void Option::close(bool saveChoice) {
    if (saveChoice) {
        save();
    }
    *sceneRequest = static_cast<int>(SceneId::Title);
}
