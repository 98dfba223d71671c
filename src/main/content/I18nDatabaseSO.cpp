#include "main/content/I18nDatabaseSO.h"

#include <utility>

namespace ov::main {

I18nDatabaseSO::I18nDatabaseSO(std::string assetName) : _name(std::move(assetName)) {}

AssetReference I18nDatabaseSO::GetI18nAsset(const std::string& locale) const {
    for (const I18nAsset& entry : _i18nAssets) {
        if (entry.locale == locale) {
            return entry.asset;
        }
    }
    return std::nullopt;
}

} // namespace ov::main
