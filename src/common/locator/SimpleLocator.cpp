/*
 * Answers the ILocator hooks from one LocatableMap and turns a missing entry into null.
 */
#include "common/locator/SimpleLocator.h"

#include <utility>

namespace ov::common {

void SimpleLocator::Clear() {
    _locatableObjects.Clear();
}

std::vector<std::shared_ptr<ILocatable>> SimpleLocator::GetAll() const {
    return _locatableObjects.Values();
}

std::shared_ptr<void> SimpleLocator::GetErased(std::type_index key) const {
    const LocatorEntry* entry = _locatableObjects.Find(key);
    // Must be the erased object, not the locatable: Get casts it statically back to T.
    return entry == nullptr ? nullptr : entry->object;
}

void SimpleLocator::AddErased(std::type_index key, LocatorEntry entry) {
    _locatableObjects.Insert(key, std::move(entry));
}

void SimpleLocator::RemoveErased(std::type_index key) {
    // The result is dropped, so removing an absent key does nothing.
    _locatableObjects.Erase(key);
}

} // namespace ov::common
