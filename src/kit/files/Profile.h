// Settings files in the private-profile format: "[Section]" headers and
// "key=value" lines. Section and key names match without regard to case;
// blanks around names and values are dropped, and then a value in matching
// double or single quotes loses them; a missing file, or one that is not a
// plain file, reads as empty; a UTF-8 byte-order mark at its start is read
// past; lines end in a line feed, or in a carriage return alone in a file
// without line feeds (an old Mac editor's), and a write keeps the file's line
// end. A write keeps every other line (comments and such a mark included),
// creates the section or the file when missing, and goes through a temporary
// file that replaces the original, so a crash never leaves a half-written
// file; it writes through a link to the file it leads to, and leaves a file
// it cannot read whole or may not write as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

// The number at the start of a value as the C library's strtol reads it:
// after any blanks, an optional sign and the digits that follow, held to the
// range of a 64-bit number; 0 when there is none.
std::int64_t leadingNumber(const std::string& text);

// A settings file read and taken apart once: every key's value by section,
// so that reading many keys reads the file once.
class Profile {
public:
    // Reads the file at path as it stands now.
    explicit Profile(const char* path);

    // The key's value in the section (the first, when it stands more than
    // once), or nullptr when it is missing.
    const std::string* value(const char* section, const char* key) const;
    // The key's integer value: its leadingNumber held to int's range; def
    // when the key is missing or its value empty.
    int integer(const char* section, const char* key, int def) const;
    // The key's value (def when missing; nullptr counts as "") as a read
    // into a buffer of size characters holds it: cut to size - 1 characters,
    // as far as a zero byte in it. Empty when size is not positive.
    std::string text(const char* section, const char* key, const char* def, int size) const;

private:
    struct Entry {
        std::string section;
        std::string key;
        std::string value;
    };
    std::vector<Entry> entries_;
};

struct ProfileEntry {
    const char* key;
    const char* value;
};

// Sets several keys of one section in a single replacement of the file, so
// that it holds either all of the new values or none of them.
bool writeProfileStrings(const char* section, const ProfileEntry* entries, int count, const char* path,
                         std::string* why = nullptr);

}  // namespace kit
