#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace ov::common {

// What "null" means for a notifier's value: an empty pointer, function or optional. Plain values never are.
template <typename T> bool IsNullValue(const T&) {
    return false;
}

template <typename T> bool IsNullValue(T* value) {
    return value == nullptr;
}

template <typename T> bool IsNullValue(const std::shared_ptr<T>& value) {
    return value == nullptr;
}

template <typename T, typename Deleter> bool IsNullValue(const std::unique_ptr<T, Deleter>& value) {
    return value == nullptr;
}

template <typename Signature> bool IsNullValue(const std::function<Signature>& value) {
    return !value;
}

template <typename T> bool IsNullValue(const std::optional<T>& value) {
    return !value.has_value();
}

} // namespace ov::common
