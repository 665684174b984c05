// Placeholder input: no keys, no joypads.
#include <cstring>

#include "kit/KitInternal.h"

namespace kit {
void readKeyboard(char keys[256]) { std::memset(keys, 0, 256); }
int joypadSlots() { return 0; }
bool joypadAnswers(int) { return false; }
bool pollJoypad(int) { return false; }
int joypadMask(int) { return 0; }
namespace detail {
void startInput(Backend) {}
void endInput() {}
}  // namespace detail
}  // namespace kit
