/*
 * Splits a format pattern into literals and runs of repeated letters. The walking loop in
 * FormatPattern first offers each position to AppendPatternLiteral and measures a run only when
 * that returns nothing, so quotes, backslashes and percent signs never reach a specifier.
 */
#include "common/time/PatternText.h"

#include "common/text/FormatError.h"

#include <fmt/format.h>

namespace ov::common {

std::size_t PatternRunLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) {
        ++end;
    }
    return end - at;
}

// Digits are cut, not rounded, and padding comes before trimming so leading zeros survive: 500000
// with three digits becomes 50, then "050", and "05" when trimmed. A zero fraction trims to an
// empty string.
std::string FractionDigits(std::uint64_t fraction, std::size_t digits, bool trimZeros) {
    for (std::size_t d = digits; d < MAX_FRACTION_DIGITS; ++d) {
        fraction /= 10;
    }
    std::string text = fmt::format("{:0{}}", fraction, digits);
    if (trimZeros) {
        while (!text.empty() && text.back() == '0') {
            text.pop_back();
        }
    }
    return text;
}

std::optional<std::size_t> AppendPatternLiteral(std::string_view pattern, std::size_t at, std::string& out,
                                                std::string_view kind) {
    const char c = pattern[at];
    switch (c) {
    case '\\':
        if (at + 1 >= pattern.size()) {
            ThrowBadPattern(kind, pattern);
        }
        out += pattern[at + 1];
        return at + 2;
    // The literal ends at the next quote of the same kind; a backslash inside is copied as is.
    case '\'':
    case '"': {
        const std::size_t close = pattern.find(c, at + 1);
        if (close == std::string_view::npos) {
            ThrowBadPattern(kind, pattern);
        }
        out += pattern.substr(at + 1, close - at - 1);
        return close + 1;
    }
    case '%':
        // "%s" lets one specifier stand alone; it is never followed by another '%'.
        if (at + 1 >= pattern.size() || pattern[at + 1] == '%') {
            ThrowBadPattern(kind, pattern);
        }
        return at + 1;
    default:
        return std::nullopt;
    }
}

void ThrowBadPattern(std::string_view kind, std::string_view pattern) {
    throw FormatError(fmt::format("invalid {} pattern \"{}\"", kind, pattern));
}

} // namespace ov::common
