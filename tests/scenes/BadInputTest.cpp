// Damaged files, one reader and one kind of damage at a time, then the whole
// game on the headless kit with every file damaged at once: the game must go
// on with safe values, give one line on standard error per fault naming the
// file, and lose nothing that the damage did not already take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/GameData.h"
#include "kit/Kit.h"
#include "kit/picture/BmpDecoder.h"
#include "kit/sound/SoundPolicy.h"
#include "scenes/SceneFactory.h"
#include "scenes/ScoreTable.h"
#include "shell/Application.h"
#include "shell/Manifest.h"
#include "shell/Mode.h"
#include "shell/Settings.h"
#include "shell/Sound.h"
#include "support/BuiltinTables.h"
#include "support/HeadlessKit.h"
#include "support/SoundFiles.h"
#include "support/headless/Headless.h"

namespace fs = std::filesystem;

namespace {

enum class Reader { GameData, Ranking, Settings };

struct TextFile {
    const char* path;
    Reader reader;
};

// Every text file the game reads, from the manifest.
constexpr TextFile kTextFiles[] = {
    {kRotationFile, Reader::GameData},   {kPieceFile, Reader::GameData},
    {kGradeFile, Reader::GameData},      {kSpeedFiles[0], Reader::GameData},
    {kSpeedFiles[1], Reader::GameData},  {kSpeedFiles[2], Reader::GameData},
    {kSpeedFiles[3], Reader::GameData},  {kRankingFiles[0], Reader::Ranking},
    {kRankingFiles[1], Reader::Ranking}, {kRankingFiles[2], Reader::Ranking},
    {kRankingFiles[3], Reader::Ranking}, {kSettingsFile, Reader::Settings},
};

enum class Damage { Missing, Empty, Truncated, Garbage, HugeTail, HugeHead, IntMin, TwoToThe40, NonAscii };

const char* damageName(Damage d) {
    switch (d) {
        case Damage::Missing:
            return "missing";
        case Damage::Empty:
            return "empty";
        case Damage::Truncated:
            return "truncated";
        case Damage::Garbage:
            return "binary garbage";
        case Damage::HugeTail:
            return "10 MB after the content";
        case Damage::HugeHead:
            return "10 MB before the content";
        case Damage::IntMin:
            return "INT_MIN";
        case Damage::TwoToThe40:
            return "2^40";
        case Damage::NonAscii:
            return "non-ASCII";
    }
    return "?";
}

constexpr Damage kEveryDamage[] = {Damage::Missing, Damage::Empty,      Damage::Truncated,
                                   Damage::Garbage, Damage::HugeTail,   Damage::HugeHead,
                                   Damage::IntMin,  Damage::TwoToThe40, Damage::NonAscii};

constexpr std::size_t kTenMegabytes = 10u << 20;

// Replaces the first number of the text (or, for a settings file, the value
// of "Zoom") with another text.
std::string replaceFirstNumber(const std::string& text, const std::string& with) {
    std::size_t start = text.find_first_of("-0123456789");
    if (start == std::string::npos) {
        return with + text;
    }
    std::size_t end = text.find_first_not_of("-0123456789", start);
    return text.substr(0, start) + with + text.substr(end == std::string::npos ? text.size() : end);
}

// The damaged text of a file, made from its good text. Missing is handled by
// the caller.
std::string damaged(const std::string& good, Damage damage, Reader reader) {
    switch (damage) {
        case Damage::Missing:
        case Damage::Empty:
            return "";
        case Damage::Truncated:
            return good.substr(0, good.size() / 2);
        case Damage::Garbage: {
            std::string bytes(4096, '\0');
            std::uint32_t state = 12345;
            for (char& c : bytes) {
                state = state * 214013u + 2531011u;
                c = static_cast<char>(state >> 16);
            }
            return bytes;
        }
        case Damage::HugeTail: {
            std::string text = good;
            text.reserve(good.size() + kTenMegabytes);
            while (text.size() < good.size() + kTenMegabytes) {
                text += "99999999999 -2147483648 junk \xff\xfe\n";
            }
            return text;
        }
        case Damage::HugeHead:
            return std::string(kTenMegabytes, ' ') + good;
        case Damage::IntMin:
        case Damage::TwoToThe40: {
            std::string number = damage == Damage::IntMin ? "-2147483648" : "1099511627776";
            if (reader == Reader::Settings) {
                std::string text = good;
                std::size_t at = text.find("Zoom=");
                return text.replace(at + 5, text.find('\n', at) - at - 5, number);
            }
            return replaceFirstNumber(good, number);
        }
        case Damage::NonAscii:
            if (reader == Reader::Ranking) {
                // The first line's name in three scripts.
                std::size_t end = good.find('\n');
                std::size_t nameStart = good.rfind(' ', end) + 1;
                return good.substr(0, nameStart) + "\xce\xa9\xc3\xa9\xe6\xbc\xa2" + good.substr(end);
            }
            if (reader == Reader::Settings) {
                std::string text = good;
                std::size_t at = text.find("Zoom=");
                return "[Fen\xc3\xaatre]\n\xe5\x80\x8d=3\n" +
                       text.replace(at + 5, text.find('\n', at) - at - 5, "\xef\xbc\x92");
            }
            // A full-width digit in place of the first number.
            return replaceFirstNumber(good, "\xef\xbc\x91");
    }
    return good;
}

void damageFile(const std::string& path, Damage damage, Reader reader) {
    if (damage == Damage::Missing) {
        fs::remove(path);
        return;
    }
    ASSERT_TRUE(test::writeFile(path, damaged(test::readFile(path), damage, reader))) << path;
}

int lineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A scratch working folder with the game's files: the text files copied (a
// test damages them; the rankings and settings a fresh install's), the
// images and sounds linked unless asked for as copies.
class GameFolder {
public:
    explicit GameFolder(bool copyMedia = false) : kit_(false) {
        std::error_code ec;
        fs::path game(LUMBARA_GAME_DIR);
        test::copyGameData();
        test::copyFreshSettings();
        for (const char* folder : {"image", "se", "bgm"}) {
            if (copyMedia) {
                fs::copy(game / folder, folder, fs::copy_options::recursive, ec);
            } else {
                fs::create_directory_symlink(game / folder, folder, ec);
            }
        }
    }
    test::HeadlessKit& kit() { return kit_; }

private:
    test::HeadlessKit kit_;
};

void expectRankingsSound(const ScoreTable& table) {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (int p = 0; p < kRankingPlaces; ++p) {
            const ScoreEntry& e = table.entries[difficulty][p];
            if (p > 0) {
                EXPECT_LE(e.score, table.entries[difficulty][p - 1].score)
                    << "difficulty " << difficulty << " place " << p;
            }
            std::size_t length = 0;
            while (length < sizeof e.name && e.name[length] != '\0') {
                EXPECT_TRUE(e.name[length] >= 32 && e.name[length] <= 122)
                    << "difficulty " << difficulty << " place " << p;
                ++length;
            }
            EXPECT_LT(length, sizeof e.name) << "the name is not terminated";
        }
    }
}

bool sameEntries(const ScoreEntry (&a)[kRankingPlaces], const ScoreEntry (&b)[kRankingPlaces]) {
    for (int p = 0; p < kRankingPlaces; ++p) {
        if (a[p].score != b[p].score || a[p].time != b[p].time || a[p].level != b[p].level ||
            std::string(a[p].name) != b[p].name) {
            return false;
        }
    }
    return true;
}

// Whether a damage of a file is a fault its reader must report. The others
// are read as the file's format allows: a settings file keeps its
// missing-file and unknown-key meaning (defaults), trailing text after the
// data files' numbers and after the tenth ranking line is never read, and a
// grade threshold may be any 32-bit number.
void PrintTo(Damage d, std::ostream* os) { *os << damageName(d); }

bool isReportedFault(Reader reader, Damage damage, const std::string& file) {
    if (reader == Reader::Settings || damage == Damage::HugeTail) {
        return false;
    }
    if (damage == Damage::IntMin && file == kGradeFile) {
        return false;
    }
    return true;
}

struct ReaderCase {
    TextFile file;
    Damage damage;
};

void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.file.path << " " << damageName(c.damage); }

std::string caseName(const testing::TestParamInfo<ReaderCase>& info) {
    std::string name =
        fs::path(info.param.file.path).filename().string() + "_" + damageName(info.param.damage);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

std::vector<ReaderCase> everyFileAndDamage() {
    std::vector<ReaderCase> cases;
    for (const TextFile& file : kTextFiles) {
        for (Damage damage : kEveryDamage) {
            cases.push_back({file, damage});
        }
    }
    return cases;
}

class DamagedFile : public test::WithGameFiles<ReaderCase> {};

// Reads the damaged file the way the game does and checks the one message,
// the safe values, and that a later write loses nothing the file still held.
TEST_P(DamagedFile, GivesOneMessageSafeValuesAndLosesNothingElse) {
    const ReaderCase& c = GetParam();
    GameFolder folder;
    folder.kit().start();
    ScoreTable before;  // the good rankings, for "nothing lost"
    damageFile(c.file.path, c.damage, c.file.reader);
    const std::string name = fs::path(c.file.path).filename().string();
    const int expected = isReportedFault(c.file.reader, c.damage, c.file.path) ? 1 : 0;

    testing::internal::CaptureStderr();
    GameData data;
    ScoreTable table;
    readWindowSettings();
    const Settings read = readSettings();
    int settings[] = {read.vram, read.colorBit, read.seVolume, read.pads[0].player.value_or(-1)};
    std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_EQ(test::linesWith(errors, name), expected) << errors;
    EXPECT_EQ(lineCount(errors), expected) << "no other file is reported:\n" << errors;

    for (const TextFile& file : kTextFiles) {
        if (file.reader == Reader::GameData && (file.path != std::string(c.file.path) || expected == 1)) {
            EXPECT_TRUE(test::tablesAreBuiltin(data, file.path)) << file.path;
        }
    }
    expectRankingsSound(table);

    if (c.file.reader == Reader::Settings) {
        // What reaches the kit is a whole number; the kit limits the
        // magnification itself. The other keys read as written or default.
        EXPECT_EQ(settings[0], 1);
        EXPECT_EQ(settings[1], 32);
        EXPECT_EQ(settings[2], 255);
        EXPECT_TRUE(settings[3] == 0 || settings[3] == -1) << settings[3];
        if (c.damage == Damage::IntMin) {
            EXPECT_EQ(windowZoom, -21474836) << "nine characters of text, then atoi";
        }
    }

    if (c.file.reader == Reader::Ranking) {
        // A new best result rewrites the damaged file, which keeps what
        // could be read; the three good ones are not touched.
        int difficulty = 0;
        while (rankingFilePath(difficulty) != std::string(c.file.path)) {
            ++difficulty;
        }
        // Unless its rankings could not be read whole (cut by the read bound
        // before the tenth line end): then the file is kept as it is, and
        // the save says so.
        const bool kept = c.damage == Damage::HugeHead;
        const std::string held = kept ? test::readFile(c.file.path) : "";
        testing::internal::CaptureStderr();
        table.insert(0, difficulty, 2000000000, 999, 1234, "NEW");
        errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(test::linesWith(errors, name + " could not be written ("), kept ? 1 : 0) << errors;
        EXPECT_EQ(lineCount(errors), kept ? 1 : 0) << errors;
        testing::internal::CaptureStderr();
        ScoreTable after;
        errors = testing::internal::GetCapturedStderr();
        if (kept) {
            EXPECT_TRUE(test::readFile(c.file.path) == held) << "the kept file changed";
        } else {
            EXPECT_EQ(errors, "") << "the rewritten files read back without a fault";
            EXPECT_EQ(after.entries[difficulty][0].score, 2000000000);
            EXPECT_STREQ(after.entries[difficulty][0].name, "NEW");
            for (int p = 1; p < kRankingPlaces; ++p) {
                EXPECT_EQ(after.entries[difficulty][p].score, table.entries[difficulty][p].score) << p;
            }
        }
        for (int m = 0; m < kDifficulties; ++m) {
            if (m != difficulty) {
                EXPECT_TRUE(sameEntries(after.entries[m], before.entries[m])) << "difficulty " << m;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTextFile, DamagedFile, testing::ValuesIn(everyFileAndDamage()), caseName);

// ---- The whole game ----

// Runs the game frame by frame through every scene, each for a while, with
// keys pressed at random (a fixed seed), as long as nothing asks to quit.
// Returns the scenes that ran.
std::vector<int> tourEveryScene(Application& app, unsigned seed, int framesPerScene) {
    std::vector<int> ran;
    std::uint32_t state = seed;
    for (int scene : {0, 1, 3, 2, 4, 5, 1}) {
        app.sceneRequest = scene;
        for (int frame = 0; frame < framesPerScene; ++frame) {
            for (kit::KeyCode key : kit::kKeyCodes) {
                state = state * 1103515245u + 12345u;
                kit::headless::setKey(key, ((state >> 16) & 7) == 0);
            }
            if (kit::processMessages() == -1) {
                return ran;
            }
            app.runFrame();
            if (frame == 0) {
                ran.push_back(app.currentScene);
            }
        }
    }
    return ran;
}

class DamagedGame : public test::WithGameFiles<Damage> {};

TEST_P(DamagedGame, EveryTextFileDamagedAtOnceAndTheGameGoesOn) {
    GameFolder folder;
    for (const TextFile& file : kTextFiles) {
        damageFile(file.path, GetParam(), file.reader);
    }
    testing::internal::CaptureStderr();
    readWindowSettings();
    long presentsBefore = 0;
    std::vector<int> ran;
    {
        Application app(createScene);
        ASSERT_TRUE(kit::isStarted());
        loadSounds();
        presentsBefore = kit::headless::presentCount();
        ran = tourEveryScene(app, 7u + static_cast<unsigned>(GetParam()), 240);
        EXPECT_EQ(kit::headless::presentCount() - presentsBefore, static_cast<long>(ran.size()) * 240);
    }
    kit::end();
    std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 3, 2, 4, 5, 1}));
    EXPECT_EQ(test::unmarkedLines(errors), std::vector<std::string>{}) << "every report in one form";
    // The data files are read by the play scenes only.
    const std::unique_ptr<Mode> solo = createScene(4);
    const Mode& soloScene = *solo;
    bool playScenesBuilt = typeid(soloScene) != typeid(Mode);
    for (const TextFile& file : kTextFiles) {
        if (file.reader == Reader::GameData && !playScenesBuilt) {
            continue;
        }
        if (isReportedFault(file.reader, GetParam(), file.path)) {
            EXPECT_GE(test::linesWith(errors, fs::path(file.path).filename().string()), 1)
                << file.path << "\n"
                << errors;
        }
    }
    // Whatever the game wrote reads back sound.
    testing::internal::CaptureStderr();
    ScoreTable table;
    testing::internal::GetCapturedStderr();
    expectRankingsSound(table);
}

std::string damageCaseName(const testing::TestParamInfo<Damage>& param) {
    std::string name = damageName(param.param);
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryDamage, DamagedGame, testing::ValuesIn(kEveryDamage), damageCaseName);

// Every image and sound missing, undecodable, or a byte over its kind's size
// limit (the file made longer with a hole, so it costs no disk): one line
// per load naming the file, and the game runs on with nothing drawn or
// played for them. Every sound decoded whole (the effects, the high-score
// tune among them) replaced by a small file that would decode past the
// decoded size limit: one line for each, and the same files streamed as
// music load.
TEST(DamagedMedia, EveryImageAndSoundMissingCorruptOrTooLarge) {
    if (!test::gameFilesPresent()) {
        GTEST_SKIP() << "the runtime folder has no game files";
    }
    enum class Fault { Missing, Corrupt, TooLarge, TooLongDecoded };
    struct Case {
        const char* what;
        Fault fault;
    } cases[] = {{"missing", Fault::Missing},
                 {"corrupt", Fault::Corrupt},
                 {"too large", Fault::TooLarge},
                 {"too long decoded", Fault::TooLongDecoded}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFolder folder(true);
        // Every image and sound the game loads, with how often it loads it:
        // the high-score tune as music and as an effect. Only the effects
        // are decoded whole.
        const bool wholeOnly = c.fault == Fault::TooLongDecoded;
        std::map<std::string, int> loads;
        for (const ImageFile& image : kImageFiles) {
            loads[image.path] += wholeOnly ? 0 : 1;
        }
        for (const char* effect : kSeFiles) {
            ++loads[effect];
        }
        for (const BgmFile& tune : kBgmFiles) {
            if (tune.path != nullptr) {
                loads[tune.path] += wholeOnly ? 0 : 1;
            }
        }
        for (const auto& load : loads) {
            const bool image = fs::path(load.first).extension() == ".bmp";
            if (c.fault == Fault::Missing) {
                ASSERT_TRUE(fs::remove(load.first)) << load.first;
            } else if (c.fault == Fault::Corrupt) {
                std::string bytes = test::readFile(load.first);
                ASSERT_FALSE(bytes.empty()) << load.first;
                test::writeFile(load.first, bytes.substr(0, bytes.size() / 2));
            } else if (c.fault == Fault::TooLarge) {
                fs::resize_file(load.first,
                                (image ? kit::BmpDecoder::kMaxFileBytes : kit::kMaxSoundFileBytes) + 1);
            } else if (load.second > 0) {
                // 8 minutes of a WAV at 3 samples a second, or of an MP3 at
                // 8 kbit/s: 85 MB decoded.
                const bool mp3 = fs::path(load.first).extension() == ".mp3";
                test::writeFile(load.first,
                                mp3 ? test::mp3Frames(test::kLowRateFrame, 6700) : test::humWav(3, 1450));
            }
        }
        testing::internal::CaptureStderr();
        std::vector<int> ran;
        {
            Application app(createScene);
            ASSERT_TRUE(kit::isStarted());
            // The headless kit does not decode sounds; it fails the loads
            // that a decoder would refuse.
            if (c.fault == Fault::Corrupt) {
                kit::headless::setFailingSoundPath("/");
            }
            loadSounds();
            for (int handle : seHandles) {
                EXPECT_EQ(handle, -1);
            }
            ran = tourEveryScene(app, 99, 120);
        }
        kit::end();
        kit::headless::setFailingSoundPath("");
        std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ran.size(), 7u);
        EXPECT_EQ(test::unmarkedLines(errors), std::vector<std::string>{}) << "every report in one form";
        int refusals = 0;
        for (const auto& load : loads) {
            EXPECT_EQ(test::linesWith(errors, inGameFolder(load.first.c_str())), load.second)
                << load.first << "\n"
                << errors;
            refusals += load.second;
        }
        if (c.fault == Fault::TooLarge || c.fault == Fault::TooLongDecoded) {
            EXPECT_EQ(test::linesWith(errors, wholeOnly ? "larger than 64 MiB decoded" : "larger than "),
                      refusals)
                << errors;
        }
    }
}

}  // namespace
