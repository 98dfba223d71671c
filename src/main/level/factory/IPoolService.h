#pragma once

#include "common/locator/ILocatable.h"

#include <memory>

namespace ov::main {

// Keeps spare copies of an object by key, so they can be handed out again instead of built anew.
template <typename T> class IPoolService : public virtual common::ILocatable {
public:
    // Makes size inactive copies of item and keeps them under poolKey.
    virtual void CreatePool(int poolKey, T& item, int size) = 0;
    // The oldest kept object of the pool; null without such a pool or when it is empty.
    virtual std::shared_ptr<T> Spawn(int poolKey) = 0;
    // Keeps item in the pool of that key; nothing without such a pool.
    virtual void Release(int poolKey, T& item) = 0;
};

} // namespace ov::main
