/*
 * Builds the texts of the locator errors, with TypeName::Of making the key readable.
 */
#include "common/locator/LocatorErrors.h"

#include "common/locator/TypeName.h"

namespace ov::common {

// std::logic_error has no default constructor, so it must be given some text.
NotImplementedError::NotImplementedError() : std::logic_error("") {}

NotImplementedError::NotImplementedError(const std::string& message) : std::logic_error(message) {}

NotImplementedError NotImplementedError::LocatableNotAvailable(std::type_index key) {
    return NotImplementedError("Locatable object is not available: " + TypeName::Of(key));
}

DuplicateKeyError::DuplicateKeyError(std::type_index key)
    : std::invalid_argument("An item with the same key has already been added. Key: " + TypeName::Of(key)) {}

} // namespace ov::common
