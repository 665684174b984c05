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

    // Fills the rows of a seat's well (all 13 cells when full, else all but
    // column 6).
    void fillRows(int s, int firstRow, int lastRow, bool full, int colour = 2);
    // A well stacked to the top, without a full row: the next piece tops out.
    void stackToTop(int s) { fillRows(s, 0, 19, false); }
    // Empties the visible well and the hidden row.
    void emptyWell(int s) { fillRows(s, -1, 19, true, 0); }
    // Rows waiting in a seat's garbage queue.
    int queued(int s);
    // Makes seat s lock its falling piece at the bottom of the well with the
    // given number of full rows standing at the top of the well, so that the
    // lock clears exactly that many rows; returns when the well is in its
    // locked state, before the frame in which the seat reads the lock. Other
    // seats keep their input.
    void lockOverRows(int s, int rows);
    // lockOverRows, then the frame in which the seat reads the lock.
    void clearingLock(int s, int rows);
};
