/*
 * Two checks on a text's raw bytes: whether a UTF-8 byte-order mark starts it, and its line-end
 * character.
 */
#include "kit/files/TextLines.h"

namespace kit {

std::size_t byteOrderMarkLength(const std::string& text) {
    return text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
}

char lineEndOf(const std::string& text) {
    return text.find('\n') == std::string::npos && text.find('\r') != std::string::npos ? '\r' : '\n';
}

}  // namespace kit
