// The first scene of every run: the logo slides down while it brightens,
// holds, and darkens away; any input held by player 0 cuts the hold short.
// Then it asks for the title menu.
#pragma once

#include "shell/Mode.h"

class Logo : public Mode {
public:
    // The states of Mode::state.
    enum State : int {
        FadeIn = 0,  // slides down while it brightens
        Hold = 1,
        FadeOut = 2,
    };

    Logo();
    void update() override;

    // Vertical position of the logo while it fades in; set on the scene's
    // first frame.
    float y = 0.0f;
};
