#pragma once

#include "data/entity/IGenerator.h"

#include <memory>

namespace ov::data {

class IHaveGenerator {
public:
    virtual ~IHaveGenerator() = default;

    // Null when the object is not assembled at run time.
    virtual std::shared_ptr<IGenerator> Generator() const = 0;
};

} // namespace ov::data
