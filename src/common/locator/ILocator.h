#pragma once

#include "common/locator/ILocatable.h"

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ov::common {

// One registration: the shared_ptr<T> handed to Add<T>, type-erased so Get<T> gives back exactly that
// pointer, and the same object seen as a locatable for GetAll.
struct LocatorEntry {
    std::shared_ptr<void> object;
    std::shared_ptr<ILocatable> locatable;
};

// A registry keyed by the type argument of Add<T>, never by the object's run-time class. The typed
// operations are templates over the type-erased hooks, which are what an implementation provides.
class ILocator {
public:
    virtual ~ILocator() = default;

    template <typename T> std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(GetErased(typeid(T)));
    }

    template <typename T> ILocator& Add(std::shared_ptr<T> locatableObject) {
        static_assert(std::is_base_of_v<ILocatable, T>, "only locatable objects are registered");
        std::shared_ptr<ILocatable> locatable = locatableObject;
        AddErased(typeid(T), LocatorEntry{std::move(locatableObject), std::move(locatable)});
        return *this;
    }

    template <typename T> void Remove() { RemoveErased(typeid(T)); }

    virtual void Clear() = 0;
    virtual std::vector<std::shared_ptr<ILocatable>> GetAll() const = 0;

    // The stored object for the key; a missing key is the implementation's choice (null or an error).
    virtual std::shared_ptr<void> GetErased(std::type_index key) const = 0;
    // A key that is already present throws DuplicateKeyError and keeps the first entry.
    virtual void AddErased(std::type_index key, LocatorEntry entry) = 0;
    virtual void RemoveErased(std::type_index key) = 0;
};

} // namespace ov::common
