#pragma once

#include "common/locator/ILocator.h"
#include "common/locator/LocatableMap.h"

namespace ov::common {

// The lenient locator: a missing entry reads as null, and Remove and Clear work.
class SimpleLocator : public ILocator {
public:
    void Clear() override;
    std::vector<std::shared_ptr<ILocatable>> GetAll() const override;

    std::shared_ptr<void> GetErased(std::type_index key) const override;
    void AddErased(std::type_index key, LocatorEntry entry) override;
    void RemoveErased(std::type_index key) override;

private:
    LocatableMap _locatableObjects;
};

} // namespace ov::common
