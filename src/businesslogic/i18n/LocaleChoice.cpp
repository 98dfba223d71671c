/*
 * Settles the locale to show by going from the player's choice through the platform's wishes to
 * the fallbacks. Wishes are normalised before the comparison, while the kept locale is compared as
 * it stands. Each wish is tried exactly and then by language before the next one, so an early
 * language match beats a later exact one.
 */
#include "businesslogic/i18n/LocaleChoice.h"

#include <algorithm>
#include <cctype>

namespace ov::businesslogic {
namespace {

// Platforms write "de_AT", "de-AT" or "DE"; tables are named by lower-case language and upper-case country.
std::string Normalised(const std::string& locale) {
    std::string result;
    bool country = false;
    for (const char c : locale) {
        if (c == '_' || c == '-') {
            country = true;
            result += '-';
        } else if (c == '.' || c == '@') {
            // An encoding or a variant ("de_DE.UTF-8", "ca@valencia") does not choose the table.
            break;
        } else {
            // toupper and tolower are undefined for negative values, which a plain char can hold.
            const auto byte = static_cast<unsigned char>(c);
            result += static_cast<char>(country ? std::toupper(byte) : std::tolower(byte));
        }
    }
    return result;
}

// Without a dash, find gives npos and substr takes the whole string.
std::string Language(const std::string& locale) {
    return locale.substr(0, locale.find('-'));
}

bool Has(const std::vector<std::string>& available, const std::string& locale) {
    return std::find(available.begin(), available.end(), locale) != available.end();
}

} // namespace

std::string LocaleChoice::Choose(const std::optional<std::string>& kept,
                                 const std::vector<std::string>& preferred,
                                 const std::vector<std::string>& available) {
    if (kept.has_value() && Has(available, *kept)) {
        return *kept;
    }
    for (const std::string& wanted : preferred) {
        std::string locale = Normalised(wanted);
        if (Has(available, locale)) {
            return locale;
        }
        // With tables "en" and "de-DE", the wish "de_AT" becomes "de-AT", matches on "de" and
        // returns "de-DE", the table's own spelling.
        const auto sameLanguage = std::find_if(available.begin(), available.end(), [&](const std::string& a) {
            return Language(Normalised(a)) == Language(locale);
        });
        if (sameLanguage != available.end()) {
            return *sameLanguage;
        }
    }
    if (Has(available, DEFAULT_LOCALE) || available.empty()) {
        return DEFAULT_LOCALE;
    }
    return available.front();
}

} // namespace ov::businesslogic
