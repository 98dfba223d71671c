#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ov::common {

// Pieces the date-time and duration pattern formatters share.

constexpr std::size_t MAX_FRACTION_DIGITS = 7;

// How many times the character at `at` repeats from there on.
std::size_t PatternRunLength(std::string_view pattern, std::size_t at);

// The first `digits` digits of a seven-digit tick fraction, zero-padded; `trimZeros` drops trailing zeros.
std::string FractionDigits(std::uint64_t fraction, std::size_t digits, bool trimZeros);

// Copies an escaped character or a quoted literal that starts at `at`, or skips the '%' that lets one
// specifier stand alone, and returns where the pattern goes on; nothing when `at` holds none of these.
// A malformed one throws FormatError naming the `kind` of pattern.
std::optional<std::size_t> AppendPatternLiteral(std::string_view pattern, std::size_t at, std::string& out,
                                                std::string_view kind);

[[noreturn]] void ThrowBadPattern(std::string_view kind, std::string_view pattern);

// Walks a custom pattern: literals are copied, and each run of one letter goes to `specifier` as
// (letter, run length, text so far) to append its part.
template <typename Specifier>
std::string FormatPattern(std::string_view pattern, std::string_view kind, Specifier specifier) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (const auto next = AppendPatternLiteral(pattern, i, out, kind)) {
            i = *next;
            continue;
        }
        const std::size_t run = PatternRunLength(pattern, i);
        specifier(pattern[i], run, out);
        i += run;
    }
    return out;
}

} // namespace ov::common
