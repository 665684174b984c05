/*
 * Writes the game's generated files under dir_: game data, player defaults, images and sounds.
 * Each step goes on after a failure, reports it on stderr and returns false if any file failed.
 * writeAll runs every step whatever the earlier steps returned.
 */
#include "AssetWriter.h"

#include <cstdio>
#include <vector>

#include "BmpFile.h"
#include "DataFiles.h"
#include "EffectBook.h"
#include "FileIo.h"
#include "ImageSet.h"
#include "Mastering.h"
#include "Mp3Encoder.h"
#include "TuneBook.h"
#include "WavFile.h"
#include "shell/Manifest.h"

// Maps a game path to a file path under dir_.
std::string AssetWriter::at(const char* gamePath) const { return dir_ + "/" + inGameFolder(gamePath); }

std::string AssetWriter::place(const char* gamePath) const {
    const std::string path = at(gamePath);
    // The folder is everything before the last '/', and at() always puts one after dir_.
    const std::string folder = path.substr(0, path.rfind('/'));
    if (!FileIo::makeFolders(folder)) {
        std::fprintf(stderr, "assetgen: cannot make %s\n", folder.c_str());
        return "";
    }
    return path;
}

// An empty path means place has already reported the folder, so it is not reported again.
bool AssetWriter::written(bool ok, const std::string& path) {
    if (!ok && !path.empty()) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
    }
    return ok;
}

bool AssetWriter::put(const char* gamePath, const std::string& text) {
    const std::string path = place(gamePath);
    return written(!path.empty() && FileIo::writeText(path, text), path);
}

bool AssetWriter::writeImages() {
    bool ok = true;
    for (const ImageFile& file : kImageFiles) {
        const std::string path = place(file.path);
        // The write comes before `&& ok` so that files after a failure are still written.
        ok = written(!path.empty() && BmpFile::write(path, ImageSet::paint(file.slot)), path) && ok;
    }
    return ok;
}

bool AssetWriter::writeGameData() {
    bool ok = put(kRotationFile, DataFiles::rotation());
    ok = put(kPieceFile, DataFiles::pieces()) && ok;
    ok = put(kGradeFile, DataFiles::grades()) && ok;
    for (int d = 0; d < kDifficulties; ++d) {
        ok = put(kSpeedFiles[d], DataFiles::speeds(d)) && ok;
    }
    return ok;
}

bool AssetWriter::writePlayerFiles(bool onlyWhereMissing) {
    bool ok = true;
    for (int d = 0; d < kDifficulties; ++d) {
        // With onlyWhereMissing, existing rankings and settings are kept as they are.
        if (!onlyWhereMissing || !FileIo::exists(at(kRankingFiles[d]))) {
            ok = put(kRankingFiles[d], DataFiles::defaultRanking(d)) && ok;
        }
    }
    if (!onlyWhereMissing || !FileIo::exists(at(kSettingsFile))) {
        ok = put(kSettingsFile, DataFiles::defaultSettings()) && ok;
    }
    return ok;
}

bool AssetWriter::writePlayerDefaults() { return writePlayerFiles(true); }

bool AssetWriter::writePristinePlayerFiles() { return writePlayerFiles(false); }

bool AssetWriter::writeSounds() {
    bool ok = true;
    for (const Effect& e : EffectBook::all()) {
        const std::string path = place(kSeFiles[static_cast<int>(e.id)]);
        // Each effect is mastered at its own level before being written as WAV at kSampleRate.
        ok = written(!path.empty() && WavFile::write(path, Mastering::finish(e.pcm, e.level), kSampleRate),
                     path) &&
             ok;
    }
    std::vector<Mp3Job> jobs;
    for (Tune& t : TuneBook::all()) {
        const std::string path = place(kBgmFiles[static_cast<int>(t.id)].path);
        // A tune whose folder cannot be made is skipped and marked failed; the other tunes are
        // still encoded.
        if (path.empty()) {
            ok = false;
            continue;
        }
        // The score is moved into the job, so it is rendered only when encodeAll runs the job.
        jobs.push_back({[score = std::move(t.score)]() { return Sequencer::render(score); }, t.level, path});
    }
    // encodeAll comes first so the tunes are encoded even after an earlier failure.
    return Mp3Encoder::encodeAll(jobs) && ok;
}

bool AssetWriter::writeAll() {
    bool ok = writeGameData();
    // Only missing player files are written, so the player's rankings and settings survive a
    // rerun.
    ok = writePlayerDefaults() && ok;
    ok = writeImages() && ok;
    ok = writeSounds() && ok;
    return ok;
}
