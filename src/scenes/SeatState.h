#pragma once

// What a multi-player seat is doing; the text each state shows is in
// PlayerSlot::update.
enum class SeatState : int {
    Ready = 0,    // "READY?": waiting for the player to join
    Joined = 1,   // " OK!": plays in the match that the next countdown starts
    Enter = 2,    // "ENTER?": sits out the match that is running
    Wait = 3,     // "WAIT...": has asked to join the next match
    Playing = 4,  // plays the running match
    Lost = 5,     // "YOU LOSE": its well topped out (or the match ended with no winner)
    Won = 6,      // "YOU WIN!": was the last seat playing
};
