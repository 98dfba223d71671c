#pragma once

#include "data/factory/IFactory.h"

#include <memory>

namespace ov::adapter {

// Builds a model of T from entity data, looking content and services up in its locator.
template <typename T, typename TData> class IModelFactory : public virtual data::IFactory<T> {
public:
    virtual std::shared_ptr<T> Create(std::shared_ptr<TData> data) = 0;
};

} // namespace ov::adapter
