/*
 * Builds, once, the list of the pack's sound files from the manifest tables, tagging each with its
 * effect rank, whether it is a tune, whether it loops, and whether it sounds under play. rankOf
 * maps effect ids to ranks, inGame picks the tunes of play, and effectRankOfFile lets a tune whose
 * file is also an effect's keep that effect's rank.
 */
#include "SoundCatalogue.h"

#include <cstring>

#include "shell/Manifest.h"

namespace SoundCatalogue {

namespace {

EffectRank rankOf(SeId id) {
    switch (id) {
        case SeId::Cursor:
        case SeId::Decide:
            return EffectRank::Menu;
        case SeId::Fix:
        case SeId::Quorvel:
        case SeId::Spin:
            return EffectRank::Play;
        case SeId::Arrival:
        case SeId::EraseCombo:
        case SeId::Erase:
        case SeId::LevelUp:
            return EffectRank::Reward;
        // These two have no rank of their own and fall through to Other.
        case SeId::ShutOut:
        case SeId::HiScore:  // the grade rise and the won match
            break;
    }
    return EffectRank::Other;
}

// The tunes heard under the sounds of play.
bool inGame(BgmId id) {
    switch (id) {
        case BgmId::SoloPlay:
        case BgmId::MultiPlay:
        case BgmId::SoloOver200:
        case BgmId::SoloOver400:
        case BgmId::SoloOver600:
        case BgmId::SoloOver800:
        case BgmId::SoloOver900:
            return true;
        default:
            return false;
    }
}

// The effect whose file this is, if any.
EffectRank effectRankOfFile(const char* path) {
    // The first effect whose file matches gives the rank; None means no effect uses this file.
    for (int i = 0; i < kSeCount; ++i) {
        if (std::strcmp(kSeFiles[i], path) == 0) {
            return rankOf(static_cast<SeId>(i));
        }
    }
    return EffectRank::None;
}

}  // namespace

const std::vector<PackSound>& all() {
    // The effects, then the tunes, each file once: an effect that is a
    // tune's file stands with the tune.
    static const std::vector<PackSound> kSounds = [] {
        std::vector<PackSound> sounds;
        for (int i = 0; i < kSeCount; ++i) {
            // Effects that are music files are left out here, so each appears once, among the
            // tunes.
            if (!isMusicFile(kSeFiles[i])) {
                sounds.push_back(
                    {inGameFolder(kSeFiles[i]), rankOf(static_cast<SeId>(i)), false, false, false});
            }
        }
        for (int i = 0; i < kBgmCount; ++i) {
            const BgmFile& tune = kBgmFiles[i];
            // Tunes without a file are skipped.
            if (tune.path != nullptr) {
                sounds.push_back({inGameFolder(tune.path), effectRankOfFile(tune.path), true, !tune.once,
                                  inGame(static_cast<BgmId>(i))});
            }
        }
        return sounds;
    }();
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
    // None, the rank of a file that is only a tune, gives an empty name.
    return "";
}

}  // namespace SoundCatalogue
