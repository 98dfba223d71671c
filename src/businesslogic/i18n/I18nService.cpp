/*
 * Fills a text table for one locale through the factory and answers lookups from whatever has
 * arrived so far. Both constructors and LoadLocale take the same path, differing only in where the
 * locale comes from.
 */
#include "businesslogic/i18n/I18nService.h"

#include "businesslogic/profile/IPlayerProfileService.h"

#include <stdexcept>
#include <utility>

namespace ov::businesslogic {

I18nService::I18nService(std::shared_ptr<common::ILocator> locator)
    : _factory(locator->Get<II18nFactory>()), _locator(locator) {
    // The profile service must already be registered, as the locale is read from it during
    // construction.
    LoadPlayerLocale(locator->Get<IPlayerProfileService>()->GetPlayerProfileLocale());
}

I18nService::I18nService(std::shared_ptr<common::ILocator> locator, const std::string& locale)
    : _factory(locator->Get<II18nFactory>()), _locator(locator) {
    LoadPlayerLocale(locale);
}

std::string I18nService::GetLocalizedTextByKey(const std::string& key) const {
    const auto found = _i18nData->find(key);
    return found != _i18nData->end() ? found->second : "[" + key + "]";
}

void I18nService::LoadPlayerLocale(const std::string& locale) {
    // A new map, not a cleared one: a request still running for the former locale points to the
    // old map, which is gone, so its late texts cannot mix with the new ones.
    _i18nData = std::make_shared<TextMap>();
    // The table arrives later; a service gone by then has nothing to fill.
    std::weak_ptr<TextMap> target = _i18nData;
    _factory->CreateAsync(locale, [target](const data::I18nData& data) {
        const std::shared_ptr<TextMap> map = target.lock();
        if (map == nullptr) {
            return;
        }
        for (const data::OVStringPair& pair : data.items) {
            // emplace never overwrites, so false means that the key is already in the table.
            if (!map->emplace(pair.k, pair.v).second) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            pair.k);
            }
        }
    });
}

} // namespace ov::businesslogic
