#pragma once

#include "common/locator/ILocator.h"
#include "common/locator/LocatableMap.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace ov::data {

// A scene's locator: its own entries first, then each parent in order. A parent that fails is skipped, so
// with strict parents a key that nobody holds throws only once the last parent has failed.
class ComplexLocator : public common::ILocator {
public:
    explicit ComplexLocator(std::vector<std::shared_ptr<common::ILocator>> locators);

    void Clear() override;
    // The parents' entries in parent order, then the own ones.
    std::vector<std::shared_ptr<common::ILocatable>> GetAll() const override;

    std::shared_ptr<void> GetErased(std::type_index key) const override;
    void AddErased(std::type_index key, common::LocatorEntry entry) override;
    void RemoveErased(std::type_index key) override;

    // Own entries plus the number of parents; the parents' entries are not counted.
    std::size_t Count() const;

private:
    common::LocatableMap _locatableObjects;
    std::vector<std::shared_ptr<common::ILocator>> _locators;
};

} // namespace ov::data
