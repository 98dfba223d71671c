#pragma once

#include "common/locator/ILocatable.h"

#include <string>
#include <vector>

namespace ov::businesslogic {

// The language the texts are shown in, and the player's switch between the game's text tables.
class ILocaleService : public common::ILocatable {
public:
    virtual std::string Locale() const = 0;
    // Every locale the game has a text table for, in the content's order.
    virtual std::vector<std::string> Locales() const = 0;
    // Shows the texts in `locale` from now on and keeps the choice for later runs; texts already on
    // screen change when their views read the table again. Throws std::invalid_argument for a locale the
    // game has no table for.
    virtual void SwitchLocale(const std::string& locale) = 0;
    // The locale after the current one in Locales(), back to the first after the last.
    std::string NextLocale() const;
};

} // namespace ov::businesslogic
