#include "common/locator/SimpleLocator.h"

#include <utility>

namespace ov::common {

void SimpleLocator::Clear() {
    locatableObjects.Clear();
}

std::vector<std::shared_ptr<ILocatable>> SimpleLocator::GetAll() const {
    return locatableObjects.Values();
}

std::shared_ptr<void> SimpleLocator::GetErased(std::type_index key) const {
    const LocatorEntry* entry = locatableObjects.Find(key);
    return entry == nullptr ? nullptr : entry->object;
}

void SimpleLocator::AddErased(std::type_index key, LocatorEntry entry) {
    locatableObjects.Insert(key, std::move(entry));
}

void SimpleLocator::RemoveErased(std::type_index key) {
    locatableObjects.Erase(key);
}

} // namespace ov::common
