#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace ov::common {

// Readable, namespace-qualified type names for error messages ("ov::businesslogic::IStorageService").
class TypeName {
public:
    static std::string Demangle(const char* mangledName);
    static std::string Of(std::type_index type) { return Demangle(type.name()); }

    template <typename T> static std::string Of() { return Demangle(typeid(T).name()); }
};

} // namespace ov::common
