#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The languages a POSIX desktop asks for, in gettext's order: the colon list of LANGUAGE, then the first of
// LC_ALL, LC_MESSAGES and LANG that is set. "en_US.UTF-8" reads as "en-US". The C locale asks for
// untranslated text, an empty list, and then LANGUAGE counts for nothing, as with gettext. Nothing when none
// is set. SDL reads LANG before LANGUAGE and ignores LC_ALL, so LC_ALL=en_US LANG=de would give German.
std::optional<std::vector<std::string>>
EnvironmentLocales(const std::function<const char*(const char*)>& getEnv);

} // namespace engine
