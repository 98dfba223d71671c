#pragma once

#include "common/locator/ILocator.h"
#include "common/locator/LocatableMap.h"

#include <cstddef>

namespace ov::data {

// The strict locator the game uses: a missing entry is a configuration error and throws, and nothing is
// ever removed once registered (Remove and Clear throw).
class SimpleLocator : public virtual common::ILocator {
public:
    void Clear() override;
    std::vector<std::shared_ptr<common::ILocatable>> GetAll() const override;

    std::shared_ptr<void> GetErased(std::type_index key) const override;
    void AddErased(std::type_index key, common::LocatorEntry entry) override;
    void RemoveErased(std::type_index key) override;

    std::size_t Count() const { return _locatableObjects.Size(); }

private:
    common::LocatableMap _locatableObjects;
};

} // namespace ov::data
