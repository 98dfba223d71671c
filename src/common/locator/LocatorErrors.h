#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>

namespace ov::common {

// What a strict locator throws for a missing entry and for operations it does not offer.
class NotImplementedError : public std::logic_error {
public:
    // Without a message: what the strict locators throw for Remove and Clear.
    NotImplementedError();
    explicit NotImplementedError(const std::string& message);

    // "Locatable object is not available: " and the qualified name of the key.
    static NotImplementedError LocatableNotAvailable(std::type_index key);
};

// Adding a key that a locator already holds; the first entry stays.
class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(std::type_index key);
};

} // namespace ov::common
