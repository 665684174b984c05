// Settings files in the private-profile format: "[Section]" headers and
// "key=value" lines. Section and key names match without regard to case;
// blanks around names and values are dropped, and then a value in matching
// double or single quotes loses them; a missing file, or one that is not a
// plain file, reads as empty. A write keeps every other line (comments
// included), creates the section or the file when missing, and goes through
// a temporary file that replaces the original, so a crash never leaves a
// half-written file.
#pragma once

#include <string>

namespace kit {

// The key's integer value (leading digits, as atoi), or def when the key is
// missing. A value that does not start with a number reads as 0.
int profileInt(const char* section, const char* key, int def, const char* path);

// Copies the key's value (or def when missing; nullptr counts as "") into
// buffer, cut to size - 1 characters and zero-terminated; returns the number
// of characters copied.
int profileString(const char* section, const char* key, const char* def, char* buffer, int size,
                  const char* path);

// Sets key=value in the section; false when the file could not be written
// (why then says what failed).
bool writeProfileString(const char* section, const char* key, const char* value, const char* path,
                        std::string* why = nullptr);

struct ProfileEntry {
    const char* key;
    const char* value;
};

// Sets several keys of one section in a single replacement of the file, so
// that it holds either all of the new values or none of them.
bool writeProfileStrings(const char* section, const ProfileEntry* entries, int count, const char* path,
                         std::string* why = nullptr);

}  // namespace kit
