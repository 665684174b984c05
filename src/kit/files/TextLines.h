// What the readers of text files (the settings, the rankings) share about
// the shape of a text: the byte-order mark some editors put at its start,
// and the character its lines end in.
#pragma once

#include <cstddef>
#include <string>

namespace kit {

// The length of the UTF-8 byte-order mark (EF BB BF) at the start of text,
// which some editors write at the start of every text file: 3 when text
// starts with one, 0 otherwise. The readers of text files read past it.
std::size_t byteOrderMarkLength(const std::string& text);

// The character that ends the lines of text: a line feed (with a carriage
// return before it or not), or, in a text with carriage returns and no line
// feed at all, which old Mac editors write, the carriage return. The readers
// of text files split their lines at it.
char lineEndOf(const std::string& text);

}  // namespace kit
