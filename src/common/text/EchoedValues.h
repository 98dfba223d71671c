#pragma once

#include <cstddef>
#include <string>

namespace ov::common {

// How much of a value taken from outside (a file, a flag) a message repeats.
inline constexpr std::size_t MAX_ECHOED_CHARACTERS = 40;

// The message with every value it quotes in single quotes (as the JSON library's errors do:
// "number overflow parsing '1e400'") cut to MAX_ECHOED_CHARACTERS and marked with "...", so a crafted
// file cannot fill the log with one huge number or text. A quote left open counts to the end.
std::string ShortenEchoedValues(const std::string& message);

} // namespace ov::common
