#pragma once

#include <string>

namespace ov::businesslogic {

// The text tables by locale; T is the asset loader's reference to a text asset.
template <typename T> class II18nDatabase {
public:
    virtual ~II18nDatabase() = default;

    // The asset of the first entry for exactly this locale; none when there is no such entry.
    virtual T GetI18nAsset(const std::string& locale) const = 0;
};

} // namespace ov::businesslogic
