#pragma once

#include "data/entity/IEntity.h"
#include "data/entity/IHaveIcon.h"

#include <memory>
#include <string>

namespace ov::data {

class IProductEntity : public virtual IEntity {
public:
    // What is bought: an ingredient or a bush.
    virtual std::shared_ptr<IEntity> Item() const = 0;
    virtual int GoldPrice() const = 0;
    // Amount bought at once.
    virtual int Quantity() const = 0;
    virtual std::shared_ptr<IHaveIcon> Icon() const = 0;
    // A localisation key of the unit.
    virtual std::string QuantityFormat() const = 0;
};

} // namespace ov::data
