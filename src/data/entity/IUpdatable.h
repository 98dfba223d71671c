/*
 * Takes new data of type T and offers an event that carries the same type to subscribers.
 */
#pragma once

#include "common/event/IEvent.h"

namespace ov::data {

template <typename T> class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    virtual common::IEvent<T>& OnUpdate() = 0;
    virtual void UpdateItem(T data) = 0;
};

} // namespace ov::data
