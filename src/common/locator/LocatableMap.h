#pragma once

#include "common/locator/ILocator.h"

#include <cstddef>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ov::common {

// The entries of a locator, enumerated in the order they were added.
class LocatableMap {
public:
    // Throws DuplicateKeyError when the key is present; the first entry stays.
    void Insert(std::type_index key, LocatorEntry entry);
    // Null when the key has no entry.
    const LocatorEntry* Find(std::type_index key) const;
    bool Erase(std::type_index key);
    void Clear();
    std::size_t Size() const { return _order.size(); }
    std::vector<std::shared_ptr<ILocatable>> Values() const;

private:
    std::unordered_map<std::type_index, LocatorEntry> _entries;
    std::vector<std::type_index> _order;
};

} // namespace ov::common
