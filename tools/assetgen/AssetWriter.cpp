#include "AssetWriter.h"

#include <cstdio>

#include "BmpFile.h"
#include "DataFiles.h"
#include "EffectBook.h"
#include "FileIo.h"
#include "ImageSet.h"
#include "Mastering.h"
#include "Mp3Encoder.h"
#include "TuneBook.h"
#include "WavFile.h"
#include "board/GameData.h"

bool AssetWriter::put(const std::string& relative, const std::string& text) {
    if (!FileIo::writeText(dir_ + "/" + relative, text)) {
        std::fprintf(stderr, "assetgen: cannot write %s/%s\n", dir_.c_str(), relative.c_str());
        return false;
    }
    return true;
}

bool AssetWriter::writeImages() {
    if (!FileIo::makeFolders(dir_ + "/image")) {
        std::fprintf(stderr, "assetgen: cannot make %s/image\n", dir_.c_str());
        return false;
    }
    bool ok = true;
    for (const NamedImage& n : ImageSet::paintAll()) {
        const std::string path = dir_ + "/image/" + n.file;
        if (!BmpFile::write(path, n.image)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

bool AssetWriter::writeGameData() {
    if (!FileIo::makeFolders(dir_ + "/Data")) {
        std::fprintf(stderr, "assetgen: cannot make %s/Data\n", dir_.c_str());
        return false;
    }
    bool ok = put("Data/rotation.dat", DataFiles::rotation());
    ok = put("Data/blockdef.dat", DataFiles::pieces()) && ok;
    ok = put("Data/grade.dat", DataFiles::grades()) && ok;
    for (int d = 0; d < kDifficulties; ++d) {
        ok = put(std::string("Data/") + DataFiles::speedFileName(d), DataFiles::speeds(d)) && ok;
    }
    return ok;
}

bool AssetWriter::writePlayerDefaults() {
    bool ok = FileIo::makeFolders(dir_ + "/Data");
    for (int d = 0; d < kDifficulties; ++d) {
        const std::string relative = std::string("Data/") + DataFiles::rankingFileName(d);
        if (!FileIo::exists(dir_ + "/" + relative)) {
            ok = put(relative, DataFiles::defaultRanking(d)) && ok;
        }
    }
    if (!FileIo::exists(dir_ + "/setting.ini")) {
        ok = put("setting.ini", DataFiles::defaultSettings()) && ok;
    }
    return ok;
}

bool AssetWriter::writeSounds() {
    if (!FileIo::makeFolders(dir_ + "/se") || !FileIo::makeFolders(dir_ + "/bgm")) {
        std::fprintf(stderr, "assetgen: cannot make %s/se and %s/bgm\n", dir_.c_str(), dir_.c_str());
        return false;
    }
    bool ok = true;
    for (const Effect& e : EffectBook::all()) {
        const std::string path = dir_ + "/se/" + e.file;
        if (!WavFile::write(path, Mastering::finish(e.pcm, e.level), kSampleRate)) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    std::vector<Mp3Job> jobs;
    for (Tune& t : TuneBook::all()) {
        jobs.push_back({[score = std::move(t.score)]() { return Sequencer::render(score); }, t.level,
                        dir_ + "/bgm/" + t.file});
    }
    return Mp3Encoder::encodeAll(jobs) && ok;
}

bool AssetWriter::writeAll() {
    bool ok = writeGameData();
    ok = writePlayerDefaults() && ok;
    ok = writeImages() && ok;
    ok = writeSounds() && ok;
    return ok;
}
