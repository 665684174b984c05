/*
 * Each guard swaps its note into one shared atomic and restores the one it replaced on exit, so
 * nested guards unwind.
 */
#include "kit/base/WaitNote.h"

namespace kit {

std::atomic<const char*> WaitNote::note_{nullptr};

WaitNote::WaitNote(const char* what) noexcept : previous_(note_.exchange(what, std::memory_order_relaxed)) {}

WaitNote::~WaitNote() { note_.store(previous_, std::memory_order_relaxed); }

}  // namespace kit
