#pragma once

#include "businesslogic/i18n/II18nFactory.h"
#include "businesslogic/i18n/II18nService.h"
#include "common/locator/ILocator.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace ov::businesslogic {

// Holds the text table of the player's locale. Until the table arrives every lookup shows its key in
// square brackets, so a missing text is visible instead of failing.
class I18nService : public II18nService {
public:
    // Looks up II18nFactory at once and asks it for the table of the player profile's locale.
    explicit I18nService(std::shared_ptr<common::ILocator> locator);
    // Asks for the table of `locale` instead: the player's language choice.
    I18nService(std::shared_ptr<common::ILocator> locator, const std::string& locale);

    // Replaces the table by the one of `locale`; until it arrives lookups show bracketed keys.
    void LoadLocale(const std::string& locale) { LoadPlayerLocale(locale); }

    std::string GetLocalizedTextByKey(const std::string& key) const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    using TextMap = std::unordered_map<std::string, std::string>;

    // A key that comes twice stops the fill at that pair (std::invalid_argument); earlier pairs stay.
    void LoadPlayerLocale(const std::string& locale);

    std::shared_ptr<II18nFactory> _factory;
    std::shared_ptr<TextMap> _i18nData = std::make_shared<TextMap>();
    std::weak_ptr<common::ILocator> _locator;
};

} // namespace ov::businesslogic
