#include "kit/files/Profile.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>

#include "kit/files/FileRead.h"
#include "kit/files/FileWrite.h"
#include "kit/files/TextLines.h"

namespace kit {

namespace {

// Settings files are small; more than this is not a settings file. Reads
// look at this much only, and writes refuse a larger file rather than cut
// it short.
constexpr std::size_t kMaxFileBytes = 1u << 20;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string trim(const std::string& s) {
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && isBlank(s[begin])) {
        ++begin;
    }
    while (end > begin && isBlank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

// A value in matching double or single quotes reads without them, blanks
// inside the quotes kept; a lone or unmatched quote is part of the value.
std::string unquote(const std::string& s) {
    if (s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0]) {
        return s.substr(1, s.size() - 2);
    }
    return s;
}

bool sameName(const std::string& a, const char* b) {
    std::size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<char>(x - 'A' + 'a');
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<char>(y - 'A' + 'a');
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// One line of the file, as it stands (without its line ending).
struct Line {
    std::string text;
    bool isSection = false;
    std::string name;  // section name, or key name of a key line
    bool isKey = false;
    std::string value;
};

Line parseLine(const std::string& raw) {
    Line line;
    line.text = raw;
    std::string t = trim(raw);
    if (!t.empty() && t[0] == '[') {
        std::size_t close = t.find(']');
        line.isSection = true;
        line.name = trim(t.substr(1, close == std::string::npos ? std::string::npos : close - 1));
        return line;
    }
    if (t.empty() || t[0] == ';') {
        return line;
    }
    std::size_t eq = t.find('=');
    if (eq == std::string::npos) {
        return line;
    }
    line.isKey = true;
    line.name = trim(t.substr(0, eq));
    line.value = unquote(trim(t.substr(eq + 1)));
    return line;
}

std::vector<Line> splitLines(const std::string& text, std::string* lineEnd) {
    std::vector<Line> lines;
    char end = lineEndOf(text);
    if (lineEnd != nullptr) {
        *lineEnd = std::string(1, end);
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t nl = text.find(end, start);
        std::size_t stop = nl == std::string::npos ? text.size() : nl;
        std::size_t contentEnd = stop;
        if (contentEnd > start && text[contentEnd - 1] == '\r') {
            --contentEnd;
            if (lineEnd != nullptr && lines.empty()) {
                *lineEnd = "\r\n";
            }
        }
        lines.push_back(parseLine(text.substr(start, contentEnd - start)));
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
    return lines;
}

// Sets key=value in section among the lines: the key's line keeps its
// spelling and place; a missing key goes after the section's last line; a
// missing section goes at the end.
void setKey(std::vector<Line>& lines, const char* section, const char* key, const char* value) {
    std::string entry = std::string(key) + "=" + value;
    int sectionLine = -1;
    int lastInSection = -1;  // last non-blank line of the section
    int keyLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[i];
        if (line.isSection) {
            if (sectionLine >= 0) {
                break;
            }
            if (sameName(line.name, section)) {
                sectionLine = i;
                lastInSection = i;
            }
            continue;
        }
        if (sectionLine < 0) {
            continue;
        }
        if (!trim(line.text).empty()) {
            lastInSection = i;
        }
        if (line.isKey && sameName(line.name, key)) {
            keyLine = i;
            break;
        }
    }

    if (keyLine >= 0) {
        lines[keyLine] = parseLine(lines[keyLine].name + "=" + value);
    } else if (sectionLine >= 0) {
        lines.insert(lines.begin() + lastInSection + 1, parseLine(entry));
    } else {
        if (!lines.empty() && !trim(lines.back().text).empty()) {
            lines.push_back(parseLine(""));
        }
        lines.push_back(parseLine("[" + std::string(section) + "]"));
        lines.push_back(parseLine(entry));
    }
}

}  // namespace

std::int64_t leadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The sign is taken here, so a second one ("+-5") is no number.
    if (i >= text.size() || text[i] < '0' || text[i] > '9') {
        return 0;
    }
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
    std::uint64_t magnitude = 0;
    std::from_chars_result read = std::from_chars(text.data() + i, text.data() + text.size(), magnitude);
    if (read.ec == std::errc::result_out_of_range || magnitude > limit) {
        magnitude = limit;
    }
    // Two's complement: the negation of 2^63 is the least 64-bit number.
    return static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
}

Profile::Profile(const char* path) {
    if (path == nullptr) {
        return;
    }
    // A file that cannot be read, or is no plain file, holds nothing; keys
    // before the first section belong to none.
    std::string text;
    readFileStart(path, kMaxFileBytes, &text);
    text.erase(0, byteOrderMarkLength(text));
    bool inSection = false;
    std::string section;
    for (const Line& line : splitLines(text, nullptr)) {
        if (line.isSection) {
            inSection = true;
            section = line.name;
        } else if (inSection && line.isKey) {
            entries_.push_back(Entry{section, line.name, line.value});
        }
    }
}

std::string Profile::text(const char* section, const char* key, const char* def, int size) const {
    if (size <= 0) {
        return "";
    }
    const std::string* found = value(section, key);
    std::string text = found != nullptr ? *found : def != nullptr ? def : "";
    text.resize(std::min(text.size(), static_cast<std::size_t>(size - 1)));
    // A value with a zero byte in it ends there, as a C string does.
    return text.substr(0, text.find('\0'));
}

const std::string* Profile::value(const char* section, const char* key) const {
    if (section == nullptr || key == nullptr) {
        return nullptr;
    }
    for (const Entry& entry : entries_) {
        if (sameName(entry.section, section) && sameName(entry.key, key)) {
            return &entry.value;
        }
    }
    return nullptr;
}

int Profile::integer(const char* section, const char* key, int def) const {
    const std::string* text = value(section, key);
    if (text == nullptr || text->empty()) {
        return def;
    }
    return static_cast<int>(std::clamp<std::int64_t>(leadingNumber(*text), INT_MIN, INT_MAX));
}

bool writeProfileStrings(const char* section, const ProfileEntry* entries, int count, const char* path,
                         std::string* why) {
    if (section == nullptr || entries == nullptr || path == nullptr) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (entries[i].key == nullptr || entries[i].value == nullptr) {
            return false;
        }
    }
    // A file that cannot be read whole is never replaced: the lines a
    // write must keep would be lost.
    std::string old;
    FileRead read = readFileStart(path, kMaxFileBytes, &old);
    bool unreadable = read.status != FileRead::Status::Missing && !read.ok();
    if (read.cut || unreadable) {
        if (why != nullptr) {
            *why = std::string(path) + (read.cut ? " is larger than a settings file can be"
                                        : read.status == FileRead::Status::NotPlainFile
                                            ? " is not a plain file"
                                            : " cannot be read: " + read.why());
        }
        return false;
    }
    // A byte-order mark that the player's editor put at the start stays
    // there, ahead of the first line.
    std::string text = old.substr(0, byteOrderMarkLength(old));
    old.erase(0, text.size());
    std::string lineEnd;
    std::vector<Line> lines = splitLines(old, &lineEnd);
    for (int i = 0; i < count; ++i) {
        setKey(lines, section, entries[i].key, entries[i].value);
    }
    for (const Line& line : lines) {
        text += line.text;
        text += lineEnd;
    }
    return writeFileAtomically(path, text, why);
}

}  // namespace kit
