#include "common/locator/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace ov::common {

std::string TypeName::Demangle(const char* mangledName) {
    if (mangledName == nullptr) {
        return {};
    }
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    // A name the ABI cannot demangle is still better shown raw than not at all.
    return status == 0 && demangled != nullptr ? std::string(demangled.get()) : std::string(mangledName);
}

} // namespace ov::common
