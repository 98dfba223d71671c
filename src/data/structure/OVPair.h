#pragma once

#include "data/entity/ISerializeData.h"

#include <utility>

namespace ov::data {

// A key with a value, such as an ingredient with its amount.
template <typename K, typename V> class OVPair : public ISerializeData {
public:
    OVPair(K key, V value) : _key(std::move(key)), _value(std::move(value)) {}

    const K& Key() const { return _key; }
    const V& Value() const { return _value; }

private:
    K _key;
    V _value;
};

} // namespace ov::data
