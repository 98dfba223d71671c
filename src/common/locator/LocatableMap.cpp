/*
 * Keeps each entry twice: in a hash map for lookup by key, and its key in a vector for the order
 * of adding. Both must hold the same keys, since Values looks up every key of the vector in the
 * map.
 */
#include "common/locator/LocatableMap.h"

#include "common/locator/LocatorErrors.h"

#include <algorithm>
#include <utility>

namespace ov::common {

void LocatableMap::Insert(std::type_index key, LocatorEntry entry) {
    if (!_entries.try_emplace(key, std::move(entry)).second) {
        // Thrown before the key reaches _order, so a refused entry leaves no second key there.
        throw DuplicateKeyError(key);
    }
    _order.push_back(key);
}

const LocatorEntry* LocatableMap::Find(std::type_index key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

bool LocatableMap::Erase(std::type_index key) {
    if (_entries.erase(key) == 0) {
        return false;
    }
    // The search is linear, and erasing shifts the later keys down without reordering them.
    _order.erase(std::find(_order.begin(), _order.end(), key));
    return true;
}

void LocatableMap::Clear() {
    _entries.clear();
    _order.clear();
}

std::vector<std::shared_ptr<ILocatable>> LocatableMap::Values() const {
    std::vector<std::shared_ptr<ILocatable>> values;
    values.reserve(_order.size());
    for (const std::type_index& key : _order) {
        values.push_back(_entries.at(key).locatable);
    }
    return values;
}

} // namespace ov::common
