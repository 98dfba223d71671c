#pragma once

#include "businesslogic/i18n/I18nService.h"
#include "businesslogic/i18n/ILocaleService.h"
#include "businesslogic/i18n/LocaleSettingsFile.h"

#include <memory>
#include <string>
#include <vector>

namespace ov::businesslogic {

class LocaleService : public ILocaleService {
public:
    // `locale` is the one the text service was made with; `locales` every locale with a text table.
    LocaleService(std::shared_ptr<I18nService> texts, std::vector<std::string> locales, std::string locale,
                  std::shared_ptr<LocaleSettingsFile> settings);

    std::string Locale() const override { return _locale; }
    std::vector<std::string> Locales() const override { return _locales; }
    // Keeps the choice in the settings file and has the text service load that locale's table.
    void SwitchLocale(const std::string& locale) override;

private:
    std::shared_ptr<I18nService> _texts;
    std::vector<std::string> _locales;
    std::string _locale;
    std::shared_ptr<LocaleSettingsFile> _settings;
};

} // namespace ov::businesslogic
