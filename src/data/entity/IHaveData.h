#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace ov::data {

class IHaveData {
public:
    virtual ~IHaveData() = default;

    // Gives the object's data of type T if it has such data; otherwise data becomes null.
    template <typename T> bool TryGetData(std::shared_ptr<T>& data) {
        data = std::static_pointer_cast<T>(TryGetDataErased(typeid(T)));
        return data != nullptr;
    }

    // The data as exactly the requested type, or null when the object has none of that type.
    virtual std::shared_ptr<void> TryGetDataErased(std::type_index dataType) = 0;
};

} // namespace ov::data
