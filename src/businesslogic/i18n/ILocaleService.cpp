/*
 * Steps circularly through Locales(): an empty list yields the current locale, and a current
 * locale missing from the list yields the first.
 */
#include "businesslogic/i18n/ILocaleService.h"

#include <algorithm>

namespace ov::businesslogic {

std::string ILocaleService::NextLocale() const {
    const std::vector<std::string> locales = Locales();
    if (locales.empty()) {
        return Locale();
    }
    const auto current = std::find(locales.begin(), locales.end(), Locale());
    if (current == locales.end() || current + 1 == locales.end()) {
        return locales.front();
    }
    return *(current + 1);
}

} // namespace ov::businesslogic
