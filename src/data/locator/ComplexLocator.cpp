/*
 * Answers a lookup from the locator's own entries first and then from its parents, while new
 * entries go only into its own map. No answer from a parent is cached, so each lookup that misses
 * here asks them again.
 */
#include "data/locator/ComplexLocator.h"

#include "common/locator/LocatorErrors.h"

#include <exception>
#include <utility>

namespace ov::data {

ComplexLocator::ComplexLocator(std::vector<std::shared_ptr<common::ILocator>> locators)
    : _locators(std::move(locators)) {}

void ComplexLocator::Clear() {
    throw common::NotImplementedError();
}

std::vector<std::shared_ptr<common::ILocatable>> ComplexLocator::GetAll() const {
    std::vector<std::shared_ptr<common::ILocatable>> all;
    for (const auto& locator : _locators) {
        // GetAll returns a fresh vector, so moving its pointers out leaves the parent's entries
        // intact. Nothing is deduplicated: an object held by two parents is listed twice.
        for (auto& value : locator->GetAll()) {
            all.push_back(std::move(value));
        }
    }
    for (auto& value : _locatableObjects.Values()) {
        all.push_back(std::move(value));
    }
    return all;
}

std::shared_ptr<void> ComplexLocator::GetErased(std::type_index key) const {
    // An own entry hides a parent's entry under the same key; the parents are then not asked.
    if (const common::LocatorEntry* entry = _locatableObjects.Find(key)) {
        return entry->object;
    }
    for (const auto& locator : _locators) {
        try {
            // A parent's answer ends the search even when it is null (a lenient parent's miss).
            return locator->GetErased(key);
        } catch (const std::exception&) {
            // The parent lacks the key; ask the next one.
        }
    }
    // Also reached at once when there are no parents.
    throw common::NotImplementedError::LocatableNotAvailable(key);
}

void ComplexLocator::AddErased(std::type_index key, common::LocatorEntry entry) {
    _locatableObjects.Insert(key, std::move(entry));
}

void ComplexLocator::RemoveErased(std::type_index) {
    throw common::NotImplementedError();
}

std::size_t ComplexLocator::Count() const {
    return _locatableObjects.Size() + _locators.size();
}

} // namespace ov::data
