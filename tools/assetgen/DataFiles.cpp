/*
 * Turns the built-in game tables and the default rankings into plain text, one line per row with
 * fields separated by single spaces, and builds the default settings as bracketed sections of
 * key=value lines. Each function returns a fresh string and shares no state with the others, so
 * they may be called in any order; the ones taking d index their tables by it directly.
 */
#include "DataFiles.h"

#include <cstdio>

#include "board/BuiltinData.h"

namespace DataFiles {

namespace {

// Formats four integers into a 96-byte buffer; snprintf stops at 95 characters, well above the 48
// that four full-width ints, three spaces and a newline can need.
std::string line(const char* format, int a, int b, int c, int d) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// One default ranking row, written by defaultRanking in field order with the name last.
struct RankingEntry {
    int score;
    int time;
    int level;
    const char* name;
};

// Ten results per difficulty, best first: cleared games at the top, then a
// spread down to a short first try.
const RankingEntry kRankings[kDifficulties][10] = {
    {{8200, 28800, 300, "HEX"},
     {6900, 27400, 300, "LUM"},
     {5800, 26100, 300, "ACE"},
     {4700, 24500, 283, "RIN"},
     {3900, 21800, 251, "KAI"},
     {3100, 19200, 214, "SUN"},
     {2400, 16100, 176, "JET"},
     {1700, 12800, 138, "ZAP"},
     {1100, 9300, 97, "MAX"},
     {600, 6100, 61, "BOB"}},
    {{42000, 61200, 1000, "HEX"},
     {33500, 57800, 874, "ACE"},
     {26800, 51300, 745, "LUM"},
     {20500, 44700, 612, "RIN"},
     {15100, 37900, 498, "KAI"},
     {10800, 31200, 389, "SUN"},
     {7200, 24600, 287, "JET"},
     {4500, 18100, 196, "ZAP"},
     {2400, 12300, 118, "MAX"},
     {1000, 7400, 64, "BOB"}},
    {{36000, 48600, 1000, "ACE"},
     {27400, 43800, 812, "HEX"},
     {20100, 37100, 660, "LUM"},
     {14600, 30500, 521, "KAI"},
     {10300, 25100, 408, "RIN"},
     {7000, 19600, 305, "SUN"},
     {4600, 14900, 221, "JET"},
     {2800, 10700, 152, "ZAP"},
     {1500, 7000, 93, "MAX"},
     {600, 4100, 48, "BOB"}},
    {{24000, 30100, 702, "ACE"},
     {18200, 26400, 588, "HEX"},
     {13500, 22300, 481, "LUM"},
     {9800, 18700, 392, "KAI"},
     {6900, 15000, 306, "RIN"},
     {4600, 11800, 231, "SUN"},
     {2900, 8900, 167, "JET"},
     {1700, 6300, 114, "ZAP"},
     {900, 4200, 72, "MAX"},
     {400, 2500, 39, "BOB"}},
};

}  // namespace

std::string rotation() {
    std::string text;
    for (const RotationCell& r : kBuiltinRotation) {
        text += line("%d %d %d %d\n", r.dx, r.dy, r.nextMinus, r.nextPlus);
    }
    return text;
}

std::string pieces() {
    std::string text;
    for (const auto& p : kBuiltinPieceCells) {
        text += line("%d %d %d %d\n", p[0], p[1], p[2], p[3]);
    }
    return text;
}

std::string grades() {
    std::string text;
    for (int g : kBuiltinGradeScores) {
        text += std::to_string(g) + "\n";
    }
    return text;
}

// d indexes kBuiltinSpeeds without a check, so it must be a valid index into it; each level
// becomes one line of five numbers.
std::string speeds(int d) {
    std::string text;
    for (const LevelSpeed& s : kBuiltinSpeeds[d]) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%d %d %d %d %d\n", s.lockDelay, s.clearDelay, s.spawnDelay,
                      s.fallInterval, s.fallDistance);
        text += buffer;
    }
    return text;
}

// Same indexing rule as speeds, here into kRankings; the ten entries come out in table order, e.g.
// "8200 28800 300 HEX" as the first line for d = 0.
std::string defaultRanking(int d) {
    std::string text;
    for (const RankingEntry& e : kRankings[d]) {
        char buffer[96];
        std::snprintf(buffer, sizeof buffer, "%d %d %d %s\n", e.score, e.time, e.level, e.name);
        text += buffer;
    }
    return text;
}

std::string defaultSettings() {
    std::string text =
        "[Window]\n"
        "FullScreen=0\n"
        "Zoom=2\n"
        "Vram=1\n"
        "ColorBit=32\n"
        "\n"
        "[Main]\n"
        "Log=0\n"
        "\n"
        "[Sound]\n"
        "Streaming=1\n"
        "SEVolume=255\n"
        "BGMVolume=255\n";
    // Pad 0 yields "[JoyPad1]", "Player=0" and Button1=0 through Button4=3; each section starts
    // after a blank line, like the fixed sections above.
    for (int pad = 0; pad < 4; ++pad) {
        text += "\n[JoyPad" + std::to_string(pad + 1) + "]\n";
        text += "Player=" + std::to_string(pad) + "\n";
        for (int b = 0; b < 4; ++b) {
            text += "Button" + std::to_string(b + 1) + "=" + std::to_string(b) + "\n";
        }
    }
    return text;
}

}  // namespace DataFiles
