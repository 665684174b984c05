// Records which rectangles the scenes cut from the game's pictures, and how
// they are drawn, while a test plays: every distinct (image slot,
// rectangle) with the blends it was drawn with.
#pragma once

#include <map>
#include <tuple>

#include "SceneRig.h"
#include "shell/Application.h"
#include "shell/Manifest.h"

// How a cut is drawn: the bits CutRecorder::cuts() keeps for each cut.
enum class CutBlend : int { Opaque = 1, Alpha = 2, Additive = 4 };

struct CutKey {
    int slot;  // of the application's image table
    Rect rect;
    bool operator<(const CutKey& o) const {
        return std::tie(slot, rect.x, rect.y, rect.w, rect.h) <
               std::tie(o.slot, o.rect.x, o.rect.y, o.rect.w, o.rect.h);
    }
};

class CutRecorder {
public:
    // Has the kit record the cuts of app's drawing from now on, until the
    // kit ends. Cuts of images not loaded by the application (a test's own)
    // count as slot -1.
    void watch(const Application& app);
    // Adds the cuts the kit recorded since watch; before the kit ends.
    void collect();
    // Every cut collected, each with its CutBlend bits.
    const std::map<CutKey, int>& cuts() const { return cuts_; }

private:
    std::map<int, int> slotOfHandle_;
    std::map<CutKey, int> cuts_;
};
