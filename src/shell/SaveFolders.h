// The folders the game saves into: its settings in the working folder, its
// rankings in "./Data". A copy run where this process may not write (an
// installed copy, a read-only medium, another user's folder) plays all the
// same; it says so once at start, so that the player knows why nothing is
// kept, and every failed save then keeps the old file and says so again.
#pragma once

// One line on standard error and in the kit's log naming what cannot be
// saved and why; nothing when both folders can be written.
void reportUnsavableFolders();
