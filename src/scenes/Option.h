// The option screen: player 0 chooses the window size for the next start
// ("320*240", "640*480" or full screen) and saves it with "  OK  " or leaves
// with "Cancel"; both lead back to the title menu.
#pragma once

#include "shell/Mode.h"

class Option : public Mode {
public:
    // Reads the current choice from the settings file as it now stands.
    Option();
    void update() override;

    // Writes the choice ("FullScreen" and "Zoom" of section "Window").
    void save();
    // Saves when asked to, then requests the title menu.
    void close(bool saveChoice);

    // 0 "320*240", 1 "640*480", 2 full screen.
    int windowSize;
    // 0 the window size, 1 "  OK  ", 2 "Cancel".
    int row;
};
