#pragma once

#include "businesslogic/i18n/II18nDatabase.h"
#include "main/content/AssetReference.h"

#include <string>
#include <vector>

namespace ov::main {

template <typename T> class FieldTable;

// One text table: its locale and the text asset that holds it.
struct I18nAsset {
    std::string locale;
    AssetReference asset;
};

// The text tables of the game by locale.
class I18nDatabaseSO : public businesslogic::II18nDatabase<AssetReference> {
public:
    // The fields content files give this asset.
    static const FieldTable<I18nDatabaseSO>& Fields();

    explicit I18nDatabaseSO(std::string assetName);

    AssetReference GetI18nAsset(const std::string& locale) const override;
    const std::vector<I18nAsset>& I18nAssets() const { return _i18nAssets; }
    const std::string& Name() const { return _name; }

private:
    std::string _name;
    std::vector<I18nAsset> _i18nAssets;
};

} // namespace ov::main
