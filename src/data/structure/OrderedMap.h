#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace ov::data {

// A hash map that enumerates its entries in the order they were added. The storage, the garden and the
// content tables are listed, saved and shown in that order, so it is part of their contract.
template <typename K, typename V, typename Hash = std::hash<K>> class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    // Copies get their own index: the index points into the entry list of its map.
    OrderedMap(const OrderedMap& other) : _entries(other._entries) { Reindex(); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    // A key that is present throws std::invalid_argument and keeps the first value.
    void Add(const K& key, V value) {
        if (_index.find(key) != _index.end()) {
            throw std::invalid_argument("An item with the same key has already been added." + KeyText(key));
        }
        Append(key, std::move(value));
    }

    // Replaces the value of a present key in place, or appends a new entry.
    void Set(const K& key, V value) {
        const auto found = _index.find(key);
        if (found != _index.end()) {
            found->second->second = std::move(value);
            return;
        }
        Append(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto found = _index.find(key);
        if (found == _index.end()) {
            return false;
        }
        _entries.erase(found->second);
        _index.erase(found);
        return true;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    bool Contains(const K& key) const { return _index.find(key) != _index.end(); }

    // Null when the key is absent.
    V* Find(const K& key) {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    // An absent key throws std::out_of_range.
    const V& At(const K& key) const {
        if (const V* value = Find(key)) {
            return *value;
        }
        throw std::out_of_range("The given key was not present in the map." + KeyText(key));
    }

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_arithmetic_v<K>) {
            return " Key: " + std::to_string(key);
        } else {
            return {};
        }
    }

    void Append(const K& key, V value) {
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
    }

    void Reindex() {
        _index.clear();
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            _index.emplace(it->first, it);
        }
    }

    std::list<value_type> _entries;
    std::unordered_map<K, iterator, Hash> _index;
};

} // namespace ov::data
