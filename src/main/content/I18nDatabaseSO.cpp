/*
 * Fills a list of locale and asset pairs from JSON and looks an asset up by its locale.
 */
#include "main/content/I18nDatabaseSO.h"

#include "main/content/FieldTable.h"

#include <utility>

namespace ov::main {

I18nDatabaseSO::I18nDatabaseSO(std::string assetName) : _name(std::move(assetName)) {}

// Compares the locale exactly and takes the first match in authored order. None means either that
// no entry has the locale or that its entry holds a null asset.
AssetReference I18nDatabaseSO::GetI18nAsset(const std::string& locale) const {
    for (const I18nAsset& entry : _i18nAssets) {
        if (entry.locale == locale) {
            return entry.asset;
        }
    }
    return std::nullopt;
}

namespace {

const FieldTable<I18nAsset>& EntryFields() {
    static const FieldTable<I18nAsset> table =
        FieldTable<I18nAsset>().Text("locale", &I18nAsset::locale).Asset("asset", &I18nAsset::asset);
    return table;
}

} // namespace

const FieldTable<I18nDatabaseSO>& I18nDatabaseSO::Fields() {
    static const FieldTable<I18nDatabaseSO> table =
        FieldTable<I18nDatabaseSO>().Objects("i18nAssets", &I18nDatabaseSO::_i18nAssets, EntryFields());
    return table;
}

} // namespace ov::main
