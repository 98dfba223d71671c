#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>

namespace engine {

// The per-frame passes a component takes part in, as bits of a mask. The engine lists a component only for
// the passes its class implements, so components that merely react to events cost nothing per frame.
struct UpdatePhases {
    static constexpr std::uint8_t UPDATE = 1;
    static constexpr std::uint8_t LATE_UPDATE = 2;
    static constexpr std::uint8_t FIXED_UPDATE = 4;
};

namespace detail {

// Each trait is true when looking the callback up from T finds Component's own one. An override that is
// private, overloaded or inherited twice makes the lookup fail, and such a class counts as implementing it.
template <typename T, typename = void> struct KeepsBaseUpdate : std::false_type {};
template <typename T>
struct KeepsBaseUpdate<T, std::enable_if_t<std::is_same_v<decltype(&T::Update), void (Component::*)()>>>
    : std::true_type {};

template <typename T, typename = void> struct KeepsBaseLateUpdate : std::false_type {};
template <typename T>
struct KeepsBaseLateUpdate<T,
                           std::enable_if_t<std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>>>
    : std::true_type {};

template <typename T, typename = void> struct KeepsBaseFixedUpdate : std::false_type {};
template <typename T>
struct KeepsBaseFixedUpdate<
    T, std::enable_if_t<std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>>> : std::true_type {
};

} // namespace detail

// The passes T overrides, read from its declarations when it is added to an object.
template <typename T> constexpr std::uint8_t UpdatePhasesOf() {
    static_assert(std::is_base_of_v<Component, T>);
    std::uint8_t phases = 0;
    if constexpr (!detail::KeepsBaseUpdate<T>::value) {
        phases |= UpdatePhases::UPDATE;
    }
    if constexpr (!detail::KeepsBaseLateUpdate<T>::value) {
        phases |= UpdatePhases::LATE_UPDATE;
    }
    if constexpr (!detail::KeepsBaseFixedUpdate<T>::value) {
        phases |= UpdatePhases::FIXED_UPDATE;
    }
    return phases;
}

} // namespace engine
