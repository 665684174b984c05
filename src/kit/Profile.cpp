// Placeholder settings reader: every key missing.
#include "kit/Profile.h"

#include <cstring>

namespace kit {
// Every key reads as missing, so def is returned.
int profileInt(const char*, const char*, int def, const char*) { return def; }
int profileString(const char*, const char*, const char* def, char* buffer, int size, const char*) {
    // A size of zero or below leaves buffer untouched.
    if (size <= 0) return 0;
    // strncpy leaves no terminator when def fills size - 1 characters.
    std::strncpy(buffer, def ? def : "", size - 1);
    buffer[size - 1] = '\0';
    return static_cast<int>(std::strlen(buffer));
}
// Nothing is written; both report failure.
bool writeProfileString(const char*, const char*, const char*, const char*) { return false; }
bool writeFileAtomically(const std::string&, const std::string&) { return false; }
}  // namespace kit
