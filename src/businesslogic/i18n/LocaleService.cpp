/*
 * Switches between known locales by updating the current one, then the settings file, then the
 * text service's table.
 */
#include "businesslogic/i18n/LocaleService.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

LocaleService::LocaleService(std::shared_ptr<I18nService> texts, std::vector<std::string> locales,
                             std::string locale, std::shared_ptr<LocaleSettingsFile> settings)
    : _texts(std::move(texts)), _locales(std::move(locales)), _locale(std::move(locale)),
      _settings(std::move(settings)) {}

void LocaleService::SwitchLocale(const std::string& locale) {
    // Checked before anything changes, so a refused locale leaves the current one and the settings
    // file as they were.
    if (std::find(_locales.begin(), _locales.end(), locale) == _locales.end()) {
        throw std::invalid_argument("No text table for locale \"" + locale + "\"");
    }
    if (locale == _locale) {
        return;
    }
    _locale = locale;
    _settings->WriteLocale(locale);
    _texts->LoadLocale(locale);
}

} // namespace ov::businesslogic
