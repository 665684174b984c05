// The full rows found by one lock, waiting for their collapse: pushed bottom
// row first, popped top row first. Four places: one lock fills at most four.
#pragma once

class LineStack {
public:
    LineStack() {}

    void clear();
    // A fifth row is dropped.
    void push(int row);
    // The row pushed last; -1 on an empty stack.
    int pop();
    int size() const { return count; }

    int rows[4];
    int count;
};
