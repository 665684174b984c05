#include "SoundCatalogue.h"

namespace SoundCatalogue {

const std::vector<PackSound>& all() {
    using R = EffectRank;
    static const std::vector<PackSound> kSounds = {
        {"se/arrival.wav", R::Reward, false, false, false},
        {"se/cursor.wav", R::Menu, false, false, false},
        {"se/decide.wav", R::Menu, false, false, false},
        {"se/erese_combo.wav", R::Reward, false, false, false},
        {"se/erese.wav", R::Reward, false, false, false},
        {"se/fix.wav", R::Play, false, false, false},
        {"se/quorvel.wav", R::Play, false, false, false},
        {"se/levelup.wav", R::Reward, false, false, false},
        {"se/spin.wav", R::Play, false, false, false},
        {"se/shutout.wav", R::Other, false, false, false},
        {"bgm/title.mp3", R::None, true, true, false},
        {"bgm/modeselect.mp3", R::None, true, true, false},
        {"bgm/soloplay.mp3", R::None, true, true, true},
        {"bgm/gameover.mp3", R::None, true, true, false},
        {"bgm/multiplay.mp3", R::None, true, true, true},
        {"bgm/clear.mp3", R::None, true, false, false},
        {"bgm/score.mp3", R::None, true, true, false},
        // Also the effect of a grade rise and of a won match.
        {"bgm/hiscore.mp3", R::Other, true, false, false},
        {"bgm/solo_over200.mp3", R::None, true, true, true},
        {"bgm/solo_over400.mp3", R::None, true, true, true},
        {"bgm/solo_over600.mp3", R::None, true, true, true},
        {"bgm/solo_over800.mp3", R::None, true, true, true},
        {"bgm/solo_over900.mp3", R::None, true, true, true},
    };
    return kSounds;
}

const char* rankName(EffectRank rank) {
    switch (rank) {
        case EffectRank::Menu:
            return "menu";
        case EffectRank::Play:
            return "play";
        case EffectRank::Reward:
            return "reward";
        case EffectRank::Other:
            return "other";
        case EffectRank::None:
            break;
    }
    return "";
}

}  // namespace SoundCatalogue
