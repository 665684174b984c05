// Every file the game reads or writes, by name, and the names of its
// difficulties: the one list that the game loads from and that
// tools/assetgen makes the files from. Paths are as the game opens them,
// relative to its working folder.
#pragma once

#include <cstddef>
#include <cstring>

#include "shell/ImageId.h"
#include "shell/Sound.h"

// ---- Images ----
struct ImageFile {
    ImageId slot;
    const char* path;
};
// The 28 images, in the order the game loads them, each into its slot of the
// image table.
inline constexpr ImageFile kImageFiles[] = {
    {ImageId::Rank, "./image/rank.bmp"},           {ImageId::Blank, "./image/blank.bmp"},
    {ImageId::Font, "./image/font.bmp"},           {ImageId::FontEx, "./image/font_ex.bmp"},
    {ImageId::Blocks, "./image/blocks.bmp"},       {ImageId::Logo, "./image/logo.bmp"},
    {ImageId::Title, "./image/title.bmp"},         {ImageId::Words, "./image/words.bmp"},
    {ImageId::Frame, "./image/frame.bmp"},         {ImageId::FontBig, "./image/font_big.bmp"},
    {ImageId::WhiteFont, "./image/whitefont.bmp"}, {ImageId::FontGray, "./image/font_gray.bmp"},
    {ImageId::LogoBg, "./image/logobg.bmp"},       {ImageId::ScoreBg, "./image/scorebg.bmp"},
    {ImageId::Font16, "./image/font16.bmp"},       {ImageId::Multi, "./image/multi.bmp"},
    {ImageId::Bg00, "./image/bg00.bmp"},           {ImageId::Bg01, "./image/bg01.bmp"},
    {ImageId::Bg02, "./image/bg02.bmp"},           {ImageId::Bg03, "./image/bg03.bmp"},
    {ImageId::Bg04, "./image/bg04.bmp"},           {ImageId::Bg05, "./image/bg05.bmp"},
    {ImageId::Bg06, "./image/bg06.bmp"},           {ImageId::Bg07, "./image/bg07.bmp"},
    {ImageId::Bg08, "./image/bg08.bmp"},           {ImageId::Bg09, "./image/bg09.bmp"},
    {ImageId::Bg10, "./image/bg10.bmp"},           {ImageId::Bg11, "./image/bg11.bmp"},
};
static_assert(sizeof kImageFiles / sizeof kImageFiles[0] == 28, "28 images are loaded");

// The picture file loaded into a slot of the image table
// ("./image/rank.bmp"), or null for a slot nothing is loaded into.
constexpr const char* imageFilePath(int slot) {
    for (const ImageFile& file : kImageFiles) {
        if (static_cast<int>(file.slot) == slot) {
            return file.path;
        }
    }
    return nullptr;
}

// ---- Sounds ----
// The effects by SeId, loaded in this order. The grade rise's and the won
// match's effect is the high-score tune's file, loaded a second time.
inline constexpr const char* kSeFiles[kSeCount] = {
    "./se/arrival.wav", "./se/cursor.wav",  "./se/decide.wav",   "./se/erese_combo.wav",
    "./se/erese.wav",   "./se/fix.wav",     "./se/quorvel.wav",  "./se/levelup.wav",
    "./se/spin.wav",    "./se/shutout.wav", "./bgm/hiscore.mp3",
};

struct BgmFile {
    const char* path;  // nullptr: the slot holds no music
    bool once;         // played once; otherwise looped
};
// The music by BgmId, loaded in this order.
inline constexpr BgmFile kBgmFiles[kBgmCount] = {
    {"./bgm/title.mp3", false},
    {"./bgm/modeselect.mp3", false},
    {"./bgm/soloplay.mp3", false},
    {"./bgm/gameover.mp3", false},
    {nullptr, false},
    {"./bgm/multiplay.mp3", false},
    {"./bgm/clear.mp3", true},
    {"./bgm/score.mp3", false},
    {"./bgm/hiscore.mp3", true},
    {"./bgm/solo_over200.mp3", false},
    {"./bgm/solo_over400.mp3", false},
    {"./bgm/solo_over600.mp3", false},
    {"./bgm/solo_over800.mp3", false},
    {"./bgm/solo_over900.mp3", false},
};

// Whether a path is one of the music files (as the high-score effect's is).
inline bool isMusicFile(const char* path) {
    for (const BgmFile& tune : kBgmFiles) {
        if (tune.path != nullptr && std::strcmp(tune.path, path) == 0) {
            return true;
        }
    }
    return false;
}

// ---- Game data, read in this order ----
inline constexpr const char* kRotationFile = "./Data/rotation.dat";
inline constexpr const char* kPieceFile = "./Data/blockdef.dat";
inline constexpr const char* kGradeFile = "./Data/grade.dat";

// ---- Difficulties ("modes"), by number ----
constexpr int kDifficulties = 4;
inline constexpr const char* kDifficultyNames[kDifficulties] = {"EASY", "NORMAL", "MASTER", "DEATH"};
// Each difficulty's speed records, read after the three files above.
inline constexpr const char* kSpeedFiles[kDifficulties] = {
    "./Data/easy.dat",
    "./Data/normal.dat",
    "./Data/master.dat",
    "./Data/death.dat",
};
// Each difficulty's ranking, which the game rewrites.
inline constexpr const char* kRankingFiles[kDifficulties] = {
    "./Data/easyscore.dat",
    "./Data/normalscore.dat",
    "./Data/masterscore.dat",
    "./Data/deathscore.dat",
};

// ---- Settings, which the option screen rewrites ----
inline constexpr const char* kSettingsFile = "./setting.ini";

// ---- What marks the game's folder ----
// A folder is the game's when it holds these four folders, the ones that
// every file above but the settings lies in. Every install has them, while a
// folder that is not the game's (a home folder, a clone of the sources) has
// none or a few; an install that lost some of them is still taken when no
// folder holds all four, and names each missing file. "setting.ini" is no
// mark: the game runs without one.
inline constexpr const char* kGameFolderMarks[] = {"./Data", "./image", "./se", "./bgm"};
inline constexpr std::size_t kGameFolderMarkCount = sizeof kGameFolderMarks / sizeof kGameFolderMarks[0];

// Where a file lies under the game folder: its path without the leading
// "./".
constexpr const char* inGameFolder(const char* path) {
    return path[0] == '.' && path[1] == '/' ? path + 2 : path;
}

// A file's own name: its path after the last '/'.
constexpr const char* fileName(const char* path) {
    const char* name = path;
    for (const char* c = path; *c != '\0'; ++c) {
        if (*c == '/') {
            name = c + 1;
        }
    }
    return name;
}
