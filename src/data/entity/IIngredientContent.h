#pragma once

#include "data/entity/IHaveIcon.h"

#include <memory>
#include <string>

namespace ov::data {

// What content tells of an ingredient (berries included) beyond its title and description: the storage
// window's pictures and the unit its amounts are counted in.
class IIngredientContent {
public:
    virtual ~IIngredientContent() = default;

    // A localisation key whose text formats an amount as {0}.
    virtual std::string QuantityFormat() const = 0;
    virtual std::shared_ptr<IHaveIcon> StorageIcon() const = 0;
    // The greyed picture of an ingredient the player does not own.
    virtual std::shared_ptr<IHaveIcon> InactiveStorageIcon() const = 0;
};

} // namespace ov::data
