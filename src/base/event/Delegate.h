#pragma once

#include "base/event/Receiver.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ov::base {

template <typename Signature> class Delegate;

// A callable with an identity. Bound to (receiver, member function) it equals and hashes like every other
// delegate bound to the same pair, and holds the receiver weakly; made from a function object it equals
// only its own copies.
template <typename R, typename... Args> class Delegate<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    Delegate() = default;

    template <typename T, typename Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    static Delegate Bind(T* receiver, Method method) {
        static_assert(std::is_base_of_v<Receiver, std::remove_cv_t<T>>,
                      "bind to a Receiver, or pass the receiver as a shared_ptr");
        if (receiver == nullptr) {
            throw std::invalid_argument("Delegate::Bind: the receiver is null");
        }
        return MakeBound(receiver, method, static_cast<const Receiver*>(receiver)->LifetimeToken());
    }

    // For receivers owned by a shared_ptr that do not derive from Receiver.
    template <typename T, typename Method>
    requires std::is_member_function_pointer_v<Method> && std::is_invocable_r_v<R, Method, T*, Args...>
    static Delegate Bind(const std::shared_ptr<T>& receiver, Method method) {
        if (receiver == nullptr) {
            throw std::invalid_argument("Delegate::Bind: the receiver is null");
        }
        return MakeBound(receiver.get(), method, std::weak_ptr<const void>(receiver));
    }

    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate>) &&
        std::is_invocable_r_v<R, F&, Args...> static Delegate From(F&& function) {
        Delegate delegate;
        delegate._function = std::make_shared<const Function>(std::forward<F>(function));
        if (!*delegate._function) {
            throw std::invalid_argument("Delegate::From: the function is empty");
        }
        return delegate;
    }

    // A function object that runs only while its owner lives.
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Delegate>) &&
        std::is_invocable_r_v<R, F&, Args...> static Delegate From(const Receiver& owner, F&& function) {
        Delegate delegate = From(std::forward<F>(function));
        delegate._lifetime = owner.LifetimeToken();
        delegate._hasOwner = true;
        return delegate;
    }

    explicit operator bool() const { return _function != nullptr; }

    // False for an empty delegate and for one whose receiver or owner is gone.
    bool IsAlive() const { return _function != nullptr && (!_hasOwner || !_lifetime.expired()); }

    // A void delegate whose receiver is gone does nothing; a delegate that must produce a value cannot.
    R operator()(Args... args) const {
        if (_function == nullptr) {
            throw std::bad_function_call();
        }
        if (_hasOwner && _lifetime.expired()) {
            if constexpr (std::is_void_v<R>) {
                return;
            } else {
                throw std::bad_function_call();
            }
        }
        return (*_function)(std::forward<Args>(args)...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a._receiver != nullptr || b._receiver != nullptr) {
            return a._receiver == b._receiver && a._method == b._method;
        }
        return a._function == b._function;
    }

    std::size_t Hash() const {
        if (_receiver == nullptr) {
            return std::hash<const void*>{}(_function.get());
        }
        std::size_t hash = std::hash<const void*>{}(_receiver);
        for (unsigned char byte : _method) {
            hash = hash * 1099511628211ULL ^ byte;
        }
        return hash;
    }

private:
    // Member-function pointers of different classes cannot be compared directly, so their bytes are kept.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    template <typename T, typename Method>
    static Delegate MakeBound(T* receiver, Method method, std::weak_ptr<const void> lifetime) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "unexpected member-function pointer size");
        Delegate delegate;
        delegate._function = std::make_shared<const Function>([receiver, method](Args... args) -> R {
            if constexpr (std::is_void_v<R>) {
                std::invoke(method, receiver, std::forward<Args>(args)...);
            } else {
                return std::invoke(method, receiver, std::forward<Args>(args)...);
            }
        });
        delegate._lifetime = std::move(lifetime);
        delegate._hasOwner = true;
        delegate._receiver = static_cast<const void*>(receiver);
        std::memcpy(delegate._method.data(), &method, sizeof(Method));
        return delegate;
    }

    std::shared_ptr<const Function> _function;
    std::weak_ptr<const void> _lifetime;
    bool _hasOwner = false;
    const void* _receiver = nullptr;
    MethodBytes _method{};
};

template <typename... Args> using Action = Delegate<void(Args...)>;

template <typename R, typename... Args> using Func = Delegate<R(Args...)>;

} // namespace ov::base

template <typename R, typename... Args> struct std::hash<ov::base::Delegate<R(Args...)>> {
    std::size_t operator()(const ov::base::Delegate<R(Args...)>& delegate) const noexcept {
        return delegate.Hash();
    }
};
