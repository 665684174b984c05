// The first scene of every run: the logo slides down while it brightens,
// holds, and darkens away; any input held by player 0 cuts the hold short.
// Then it asks for the title menu.
#pragma once

#include "shell/Mode.h"

class Logo : public Mode {
public:
    Logo();
    void update() override;

    // Vertical position of the logo while it slides in (state 0); set on the
    // scene's first frame.
    float y = 0.0f;
};
