/*
 * Keeps the registered objects in one map keyed by type and hands them out type-erased. An absent
 * key throws instead of giving null, so callers need no check for a missing entry.
 */
#include "data/locator/SimpleLocator.h"

#include "common/locator/LocatorErrors.h"

#include <utility>

namespace ov::data {

void SimpleLocator::Clear() {
    throw common::NotImplementedError();
}

std::vector<std::shared_ptr<common::ILocatable>> SimpleLocator::GetAll() const {
    return _locatableObjects.Values();
}

std::shared_ptr<void> SimpleLocator::GetErased(std::type_index key) const {
    const common::LocatorEntry* entry = _locatableObjects.Find(key);
    if (entry == nullptr) {
        throw common::NotImplementedError::LocatableNotAvailable(key);
    }
    // A shared_ptr<void> carries no type, so the caller must cast it back to the type registered
    // under this key.
    return entry->object;
}

void SimpleLocator::AddErased(std::type_index key, common::LocatorEntry entry) {
    _locatableObjects.Insert(key, std::move(entry));
}

void SimpleLocator::RemoveErased(std::type_index) {
    throw common::NotImplementedError();
}

} // namespace ov::data
