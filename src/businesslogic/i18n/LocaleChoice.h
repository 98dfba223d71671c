#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ov::businesslogic {

// Which of the game's text tables a run shows.
class LocaleChoice {
public:
    // The locale of the first run and of every run until the player picks one.
    static constexpr const char* DEFAULT_LOCALE = "en";

    // The kept choice when the game still has its table; otherwise the first of the platform's preferred
    // locales ("de-AT", "de_AT" or "de") that the game has, exactly or by its language; otherwise "en" when
    // available, else the first available locale.
    static std::string Choose(const std::optional<std::string>& kept,
                              const std::vector<std::string>& preferred,
                              const std::vector<std::string>& available);
};

} // namespace ov::businesslogic
