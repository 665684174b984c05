/*
 * Keeps row numbers in a fixed four-slot array whose top is count; clear also zeroes the slots.
 */
#include "board/LineStack.h"

void LineStack::clear() {
    count = 0;
    for (int& row : rows) {
        row = 0;
    }
}

void LineStack::push(int row) {
    if (count < 4) {
        rows[count] = row;
        count += 1;
    }
}

int LineStack::pop() {
    if (count <= 0) {
        return -1;
    }
    count -= 1;
    return rows[count];
}
