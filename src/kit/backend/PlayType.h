// How a sound plays: once from its start, or looped from its start.
#pragma once

namespace kit {

enum class PlayType { Once = 1, Loop = 3 };

}  // namespace kit
