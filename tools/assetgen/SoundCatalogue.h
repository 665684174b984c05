// Every sound file of the pack (as the manifest, shell/Manifest.h, names
// them) with the part it plays in the game: which files are effects and how
// they rank, which are tunes, looped or played once, and which tunes sound
// under play (and so under the effects of play).
#pragma once

#include <string>
#include <vector>

// The order of loudness the effects keep: the sounds of play stand over the
// in-game music, the rewards over them, the menu sounds under every reward.
enum class EffectRank { None, Menu, Play, Reward, Other };

struct PackSound {
    std::string path;   // under the game folder
    EffectRank effect;  // None for a file that is only a tune
    bool tune;
    bool looped;
    bool inGame;  // a tune heard under the effects of play
};

namespace SoundCatalogue {

const std::vector<PackSound>& all();
const char* rankName(EffectRank rank);

}  // namespace SoundCatalogue
