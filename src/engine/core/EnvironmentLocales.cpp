/*
 * Turns the POSIX locale variables, read through the caller's getEnv, into a list of language
 * names without duplicates, most wanted first. A missing result means no variable was set, while
 * an empty list can mean that untranslated text was asked for.
 */
#include "engine/core/EnvironmentLocales.h"

#include <algorithm>

namespace engine {

namespace {

// "de_AT.UTF-8@euro" -> "de-AT"; empty for the C locale or an empty entry.
std::string LocaleName(std::string entry) {
    // Cutting the suffix first lets "C.UTF-8" count as the C locale too.
    entry = entry.substr(0, entry.find_first_of(".@"));
    if (entry.empty() || entry == "C" || entry == "POSIX") {
        return {};
    }
    std::replace(entry.begin(), entry.end(), '_', '-');
    return entry;
}

void AddUnique(std::vector<std::string>& locales, std::string name) {
    if (!name.empty() && std::find(locales.begin(), locales.end(), name) == locales.end()) {
        locales.push_back(std::move(name));
    }
}

} // namespace

std::optional<std::vector<std::string>>
EnvironmentLocales(const std::function<const char*(const char*)>& getEnv) {
    const char* category = nullptr;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getEnv(variable);
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (value != nullptr && *value != '\0') {
            category = value;
            break;
        }
    }
    const char* list = getEnv("LANGUAGE");
    const bool hasList = list != nullptr && *list != '\0';
    if (category == nullptr && !hasList) {
        return std::nullopt;
    }
    std::vector<std::string> locales;
    if (category != nullptr && LocaleName(category).empty()) {
        return locales;
    }
    if (hasList) {
        const std::string text(list);
        std::size_t start = 0;
        // For "de:en" start goes 0, 3, 6 and stops past size 5. A trailing colon yields an empty
        // entry, which AddUnique drops.
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find(':', start), text.size());
            AddUnique(locales, LocaleName(text.substr(start, end - start)));
            start = end + 1;
        }
    }
    if (category != nullptr) {
        AddUnique(locales, LocaleName(category));
    }
    return locales;
}

} // namespace engine
