// The multi-player scene from its first frame (SceneRig, in a scratch folder
// of its own) for four players: the keyboard is player 0, headless joypads
// 0 to 2 serve players 1 to 3 (Button1 on pad button 0), as the settings
// file it writes says. With the steps to the entry and into play, and ways
// to make a seat's well lock, clear rows or top out.
#pragma once

#include <cstdint>
#include <vector>

#include "SceneRig.h"
#include "scenes/MultiPlay.h"

// Frames of the scene before its first entry frame: the start frame and 33
// frames of fade-in.
constexpr int kFramesBeforeEntry = 34;

// A seat's label, texts and icons are placed relative to its origin.
inline int seatX(int seat) { return 80 * seat; }
constexpr int kSeatY = 16;

class MultiRig : public SceneRig {
public:
    // seedTicks: the tick count that seeds the generator.
    explicit MultiRig(std::uint32_t seedTicks = 4242u);

    MultiPlay& match() { return *scene<MultiPlay>(); }
    PlayerSlot& seat(int i) { return match().seats[i]; }
    bool inMultiPlay() const { return currentScene() == static_cast<int>(SceneId::MultiPlay); }
    int matchState() { return match().state; }
    int counter() { return match().counter; }

    // From the scene's first frame to its first entry frame.
    void toEntry() { frames(kFramesBeforeEntry); }
    // From the scene's first frame: the players join early in the first
    // entry, which then ends (all four must answer) or runs out, and the
    // countdown runs to the first frame of play.
    void toPlay(const std::vector<int>& players);

    // A well stacked to the top, without a full row (column 6 empty): the
    // next piece tops out.
    void stackToTop(int s) {
        fillRows(seat(s).ctrl, 0, 19, [](int column, int) { return column != 6 ? 2 : 0; });
    }
    // Empties the visible well and the hidden row.
    void emptyWell(int s) {
        fillRows(seat(s).ctrl, -1, 19, [](int, int) { return 0; });
    }
    // Rows waiting in a seat's garbage queue.
    int queued(int s);
    // SceneRig::lockOverRows for seat s (steered by player s), the rows of
    // colour 2.
    void lockOverRows(int s, int rows);
    // lockOverRows, then the frame in which the seat reads the lock.
    void clearingLock(int s, int rows);
};
