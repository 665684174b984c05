/*
 * Deals piece numbers by drawing entries from kit::rand until a drawn entry's count reaches its
 * limit.
 */
#include "board/PieceRandomizer.h"

#include "kit/base/CRand.h"

PieceRandomizer::PieceRandomizer() : last(0) {
    for (int k = 0; k < 10; ++k) {
        entries[k] = RandomizerEntry{k, 6};
    }
}

int PieceRandomizer::next() {
    for (;;) {
        int k = kit::rand() % 10;
        last = k;
        RandomizerEntry& entry = entries[k];
        entry.count += 1;
        // Entry 0 starts at 6 with limit 7, so its first hit deals piece 0; entry 5 needs three
        // hits.
        int limit = entry.id == 0 ? 7 : entry.id == 2 ? 8 : 9;
        if (entry.count == limit) {
            entry.count = 0;
            return entry.id;
        }
    }
}
