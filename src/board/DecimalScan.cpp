/*
 * Reads one signed decimal at *pos: a digit must follow any sign, so a lone sign or a blank gives
 * None and *pos stays put.
 */
#include "board/DecimalScan.h"

#include <charconv>

DecimalScan scanDecimal(const std::string& text, std::size_t* pos, int* value) {
    std::size_t digits = *pos;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        ++digits;
    }
    if (digits >= text.size() || text[digits] < '0' || text[digits] > '9') {
        return DecimalScan::None;
    }
    // std::from_chars takes a minus sign but no plus sign.
    const char* first = text.data() + (text[*pos] == '+' ? digits : *pos);
    std::from_chars_result read = std::from_chars(first, text.data() + text.size(), *value);
    *pos = static_cast<std::size_t>(read.ptr - text.data());
    // On overflow from_chars keeps *value unchanged, yet still moves past every digit.
    return read.ec == std::errc::result_out_of_range ? DecimalScan::TooLarge : DecimalScan::Ok;
}
