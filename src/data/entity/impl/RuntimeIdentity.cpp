#include "data/entity/impl/RuntimeIdentity.h"

#include <cstdint>

namespace ov::data {

int RuntimeIdentity::Of(const void* object) {
    // Folding the address keeps objects that live at once apart in practice, as an identity hash does.
    // Widened first: the browser build's addresses are 32 bits wide.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<int>(static_cast<std::uint32_t>(address ^ (address >> 32)));
}

} // namespace ov::data
