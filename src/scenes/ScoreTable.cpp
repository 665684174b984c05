#include "scenes/ScoreTable.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "kit/Kit.h"
#include "kit/Profile.h"

namespace {

constexpr const char* kRankingFiles[kDifficulties] = {
    "./Data/easyscore.dat",
    "./Data/normalscore.dat",
    "./Data/masterscore.dat",
    "./Data/deathscore.dat",
};

// Reading is bounded so that a huge or binary file can neither exhaust
// memory nor take long: at most this many bytes are looked at, and of each
// line only the first kMaxLineKept characters are kept (the numbers and the
// three name characters always lie well inside them).
constexpr long kMaxBytesRead = 1L << 20;
constexpr std::size_t kMaxLineKept = 1024;

// Names keep only the codes the fonts and the name entry use.
constexpr int kFirstNameCode = 32;
constexpr int kLastNameCode = 122;

// What stands in for a place that the file does not give.
constexpr ScoreEntry kDefaultEntry = {0, 0, 0, "---"};

bool isNameCode(char c) {
    int code = static_cast<unsigned char>(c);
    return code >= kFirstNameCode && code <= kLastNameCode;
}

// Copies at most three characters of text into name, dropping any that is
// not a name code; true when something was dropped.
bool copyName(char (&name)[4], const char* text, std::size_t length) {
    std::size_t kept = 0;
    bool dropped = false;
    for (std::size_t i = 0; i < length && i < 3; ++i) {
        if (isNameCode(text[i])) {
            name[kept++] = text[i];
        } else {
            dropped = true;
        }
    }
    name[kept] = '\0';
    return dropped;
}

// Reads one number as "%d" does: blanks skipped, an optional sign, decimal
// digits. False when there is none or it does not fit an int.
bool readNumber(const std::string& line, std::size_t* pos, int* value) {
    std::size_t i = *pos;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) {
        negative = line[i] == '-';
        ++i;
    }
    std::size_t firstDigit = i;
    long long magnitude = 0;
    bool tooBig = false;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        if (!tooBig) {
            magnitude = magnitude * 10 + (line[i] - '0');
            tooBig = magnitude > 2147483648LL;
        }
        ++i;
    }
    if (i == firstDigit || tooBig) {
        return false;
    }
    long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue > 2147483647LL) {
        return false;
    }
    *value = static_cast<int>(signedValue);
    *pos = i;
    return true;
}

enum class LineResult { Ok, NameDropped, Bad };

// One line without its line end: score, time, level, then after one blank
// the name as the rest of the line, cut to three characters.
LineResult parseLine(const std::string& line, ScoreEntry* entry) {
    ScoreEntry parsed{};
    std::size_t pos = 0;
    if (!readNumber(line, &pos, &parsed.score) || !readNumber(line, &pos, &parsed.time) ||
        !readNumber(line, &pos, &parsed.level)) {
        return LineResult::Bad;
    }
    bool dropped = false;
    if (pos == line.size()) {
        parsed.name[0] = '\0';
    } else if (line[pos] == ' ') {
        ++pos;
        dropped = copyName(parsed.name, line.data() + pos, line.size() - pos);
    } else {
        return LineResult::Bad;
    }
    *entry = parsed;
    return dropped ? LineResult::NameDropped : LineResult::Ok;
}

// Collects the faults of one file so that it gets a single message.
struct FileFaults {
    std::string first;
    int count = 0;

    void add(const std::string& fault) {
        if (count == 0) {
            first = fault;
        }
        ++count;
    }
};

void report(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    kit::logLine(text.c_str());
}

void readRankingFile(const char* path, ScoreEntry (&places)[kRankingPlaces]) {
    for (ScoreEntry& entry : places) {
        entry = kDefaultEntry;
    }
    // Only a regular file is opened: a folder fails to read and a pipe could
    // block the game.
    std::error_code error;
    bool regular = std::filesystem::is_regular_file(path, error);
    std::ifstream file;
    if (regular) {
        file.open(path, std::ios::binary);
    }
    if (!regular || !file) {
        bool missing = !std::filesystem::exists(path, error);
        report(std::string("ranking file ") + path + (missing ? " is missing" : " cannot be read") +
               "; its ten places hold default entries");
        return;
    }

    FileFaults faults;
    int lines = 0;
    long bytes = 0;
    std::string line;
    bool lineOpen = false;
    bool truncated = false;
    auto finishLine = [&]() {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        ScoreEntry entry{};
        LineResult result = parseLine(line, &entry);
        std::string where = "line " + std::to_string(lines + 1) + ": ";
        if (result == LineResult::Bad) {
            faults.add(where + "not three whole numbers and a name, its place holds a default entry");
        } else {
            places[lines] = entry;
            if (result == LineResult::NameDropped) {
                faults.add(where + "characters the fonts cannot show were dropped from the name");
            }
        }
        ++lines;
        line.clear();
        lineOpen = false;
    };
    std::streambuf* buffer = file.rdbuf();
    bool readError = false;
    while (lines < kRankingPlaces) {
        if (bytes >= kMaxBytesRead) {
            truncated = true;
            break;
        }
        int c = std::char_traits<char>::eof();
        try {
            c = buffer->sbumpc();
        } catch (const std::exception&) {
            readError = true;
        }
        if (c == std::char_traits<char>::eof()) {
            break;
        }
        ++bytes;
        if (c == '\n') {
            finishLine();
            continue;
        }
        lineOpen = true;
        if (line.size() < kMaxLineKept) {
            line.push_back(static_cast<char>(c));
        }
    }
    if (lineOpen && lines < kRankingPlaces) {
        // A last line without a line end still counts (and so does the kept
        // start of a line cut off by the bound).
        finishLine();
    }
    if (readError) {
        faults.add("reading failed after " + std::to_string(bytes) + " bytes");
    }
    if (truncated) {
        faults.add("more than " + std::to_string(kMaxBytesRead) + " bytes before the tenth line end");
    }
    if (lines < kRankingPlaces) {
        faults.add("only " + std::to_string(lines) +
                   " of ten lines, the places after them hold default entries");
    }

    if (!std::is_sorted(std::begin(places), std::end(places),
                        [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; })) {
        // Restores best first; entries of equal score keep their order.
        std::stable_sort(std::begin(places), std::end(places),
                         [](const ScoreEntry& a, const ScoreEntry& b) { return a.score > b.score; });
        faults.add("scores not best first, put back in order");
    }
    if (faults.count > 0) {
        std::string text = std::string("ranking file ") + path + ": " + faults.first;
        if (faults.count > 1) {
            text += " (and " + std::to_string(faults.count - 1) + " more)";
        }
        report(text);
    }
}

std::string rankingText(const ScoreEntry (&places)[kRankingPlaces]) {
    std::string text;
    for (const ScoreEntry& entry : places) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %d %d %s\n", entry.score, entry.time, entry.level, entry.name);
        text += line;
    }
    return text;
}

}  // namespace

const char* rankingFilePath(int difficulty) {
    return difficulty >= 0 && difficulty < kDifficulties ? kRankingFiles[difficulty] : nullptr;
}

ScoreTable::ScoreTable() {
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        readRankingFile(kRankingFiles[difficulty], entries[difficulty]);
    }
}

int ScoreTable::findRank(int score, int difficulty) {
    if (difficulty < 0 || difficulty >= kDifficulties) {
        return -1;
    }
    for (int place = 0; place < kRankingPlaces; ++place) {
        if (entries[difficulty][place].score < score) {
            return place;
        }
    }
    return -1;
}

void ScoreTable::insert(int position, int difficulty, int score, int level, int time, const char* name) {
    if (difficulty < 0 || difficulty >= kDifficulties || position < 0 || position >= kRankingPlaces) {
        return;
    }
    for (int place = kRankingPlaces - 2; place >= position; --place) {
        entries[difficulty][place + 1] = entries[difficulty][place];
    }
    ScoreEntry& entry = entries[difficulty][position];
    entry.score = score;
    entry.time = time;
    entry.level = level;
    // Only name codes go into a file line, so a name can never break the
    // one-entry-per-line layout.
    std::size_t length = 0;
    while (name != nullptr && length < 3 && name[length] != '\0') {
        ++length;
    }
    copyName(entry.name, name, length);

    for (int m = 0; m < kDifficulties; ++m) {
        // Each file is replaced whole through a temporary file: a crash or a
        // full disk leaves the rankings stored before.
        if (!kit::writeFileAtomically(kRankingFiles[m], rankingText(entries[m]))) {
            report(std::string("ranking file ") + kRankingFiles[m] +
                   " could not be written; it keeps the rankings stored before");
        }
    }
}
