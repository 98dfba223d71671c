/*
 * Keeps an ordered list and tells its subscribers after each change, so a handler that reads the
 * list or its count sees the new state.
 */
#pragma once

#include "businesslogic/context/ICollectionFieldNotifier.h"
#include "common/event/Event.h"

#include <algorithm>
#include <utility>

namespace ov::businesslogic {

template <typename TypeItem> class CollectionFieldNotifier : public ICollectionFieldNotifier<TypeItem> {
public:
    common::IEvent<>& OnChange() override { return _onChange; }
    const std::vector<TypeItem>& Field() const override { return _collection; }
    int Count() const override { return static_cast<int>(_collection.size()); }

    void Add(TypeItem item) override {
        _collection.push_back(std::move(item));
        _onChange.Invoke();
    }

    void Remove(const TypeItem& item) override {
        // Elements are compared with ==, which for shared pointers means the same object, not
        // equal contents.
        const auto found = std::find(_collection.begin(), _collection.end(), item);
        if (found != _collection.end()) {
            // Later duplicates stay: removing 2 from 1, 2, 3, 2 leaves 1, 3, 2.
            _collection.erase(found);
        }
        _onChange.Invoke();
    }

private:
    std::vector<TypeItem> _collection;
    common::Event<> _onChange;
};

} // namespace ov::businesslogic
