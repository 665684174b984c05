#include "scenes/ScoreTable.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "board/DecimalScan.h"
#include "kit/Kit.h"
#include "kit/files/FileRead.h"
#include "kit/files/FileWrite.h"
#include "kit/files/TextLines.h"
#include "shell/Manifest.h"

namespace {

// Reading is bounded so that a huge or binary file can neither exhaust
// memory nor take long: at most this many bytes are looked at, and of each
// line only the first kMaxLineKept characters are kept (the numbers and the
// three name characters always lie well inside them).
constexpr std::size_t kMaxBytesRead = 1u << 20;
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

bool isGap(char c) { return c == ' ' || c == '\t'; }

// Skips the blanks and tabs at pos; true when they were exactly one blank,
// the gap the game itself writes after each number.
bool skipGap(const std::string& line, std::size_t* pos) {
    std::size_t start = *pos;
    while (*pos < line.size() && isGap(line[*pos])) {
        ++*pos;
    }
    return *pos == start + 1 && line[start] == ' ';
}

// Reads one number as "%d" does after its blanks. False when there is none
// or it does not fit an int.
bool readNumber(const std::string& line, std::size_t* pos, int* value) {
    return scanDecimal(line, pos, value) == DecimalScan::Ok;
}

enum class LineResult { Ok, NameDropped, Bad };

// One line without its line end: score, time and level, then the name as the
// rest of the line, cut to three characters. In the layout the game writes,
// one blank after each number, the name begins right after the blank that
// follows the level, so a name may begin with blanks. A line laid out by
// hand with tabs or several blanks between its numbers (or a tab after the
// level) has all the blanks and tabs after the level as layout: its name
// begins at the first other character.
LineResult parseLine(const std::string& line, ScoreEntry* entry) {
    ScoreEntry parsed{};
    std::size_t pos = 0;
    skipGap(line, &pos);  // blanks before the score are layout either way
    if (!readNumber(line, &pos, &parsed.score)) {
        return LineResult::Bad;
    }
    bool gameLayout = true;
    for (int* field : {&parsed.time, &parsed.level}) {
        gameLayout = skipGap(line, &pos) && gameLayout;
        if (!readNumber(line, &pos, field)) {
            return LineResult::Bad;
        }
    }
    std::size_t afterLevel = pos;
    if (afterLevel < line.size() && !isGap(line[afterLevel])) {
        return LineResult::Bad;
    }
    if (gameLayout && afterLevel < line.size() && line[afterLevel] == ' ') {
        pos = afterLevel + 1;
    } else {
        skipGap(line, &pos);
    }
    bool dropped = copyName(parsed.name, line.data() + pos, line.size() - pos);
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

// Reads a ranking file into its places; true when the file stands there but
// its rankings could not be read whole (unreadable, no plain file, or cut
// by the read bound before the tenth line end), so that a save must keep it
// (a missing one is made by the next save). fault gets the one line that
// says what was wrong with the file, or "".
bool readRankingFile(const char* path, ScoreEntry (&places)[kRankingPlaces], std::string* fault) {
    fault->clear();
    for (ScoreEntry& entry : places) {
        entry = kDefaultEntry;
    }
    std::string text;
    kit::FileRead read = kit::readFileStart(path, kMaxBytesRead, &text);
    if (!read.ok()) {
        bool missing = read.status == kit::FileRead::Status::Missing;
        *fault = std::string("ranking file ") + path +
                 (missing ? " is missing" : " cannot be read (" + read.why() + ")") +
                 "; its ten places hold default entries" + (missing ? "" : ", and the file is kept as it is");
        return !missing;
    }

    FileFaults faults;
    int lines = 0;
    // A byte-order mark that an editor put at the start is no part of the
    // first line.
    std::size_t start = kit::byteOrderMarkLength(text);
    // Lines end in a line feed, or in a carriage return alone in a file
    // from an old Mac editor.
    char endOfLine = kit::lineEndOf(text);
    while (lines < kRankingPlaces && start < text.size()) {
        std::size_t end = text.find(endOfLine, start);
        bool lineEnd = end != std::string::npos;
        if (!lineEnd) {
            // A last line without a line end still counts (and so does the
            // start of a line that the read bound cut off).
            end = text.size();
        }
        std::string line = text.substr(start, std::min(end - start, kMaxLineKept));
        if (end - start <= kMaxLineKept && !line.empty() && line.back() == '\r') {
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
        start = lineEnd ? end + 1 : text.size();
    }
    // Text after the tenth line is no part of the rankings (a save drops
    // it); a file cut before its tenth line ends holds rankings the game
    // could not read, which a save must not lose.
    bool cutShort = read.cut && lines < kRankingPlaces;
    if (cutShort) {
        faults.add("more than " + std::to_string(kMaxBytesRead) +
                   " bytes before the tenth line end; the file is kept as it is");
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
        *fault = std::string("ranking file ") + path + ": " + faults.first;
        if (faults.count > 1) {
            *fault += " (and " + std::to_string(faults.count - 1) + " more)";
        }
    }
    return cutShort;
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
        reread(difficulty);
    }
}

void ScoreTable::reread(int difficulty) {
    if (difficulty < 0 || difficulty >= kDifficulties) {
        return;
    }
    std::string fault;
    notReadWhole_[difficulty] = readRankingFile(kRankingFiles[difficulty], entries[difficulty], &fault);
    // A file that stays as it was is named once, when it is first read.
    if (!fault.empty() && fault != readFault_[difficulty]) {
        kit::report(fault.c_str());
    }
    readFault_[difficulty] = fault;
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

    // The file is replaced whole through a temporary file: a crash, a kill
    // or a full disk leaves the rankings stored before. The other files are
    // not touched: the player may have edited or restored them since they
    // were read, and only their own results are written into them, each
    // after reading its file again. A file that could not be read whole is
    // never replaced.
    const char* path = kRankingFiles[difficulty];
    std::string why = "it could not be read whole, so a save never replaces it";
    if (notReadWhole_[difficulty] ||
        !kit::writeFileAtomically(path, rankingText(entries[difficulty]), &why)) {
        std::string line = std::string("ranking file ") + path + " could not be written (" + why +
                           "); it keeps the rankings stored before";
        kit::report(line.c_str());
    }
}
