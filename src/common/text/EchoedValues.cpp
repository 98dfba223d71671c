/*
 * Copies a message from one single quote to the next and shortens each quoted stretch on the way.
 */
#include "common/text/EchoedValues.h"

#include <algorithm>

namespace ov::common {

std::string ShortenEchoedValues(const std::string& message) {
    std::string shortened;
    std::size_t at = 0;
    while (at < message.size()) {
        const std::size_t open = message.find('\'', at);
        if (open == std::string::npos) {
            shortened.append(message, at, std::string::npos);
            break;
        }
        std::size_t close = message.find('\'', open + 1);
        const bool closed = close != std::string::npos;
        if (!closed) {
            close = message.size();
        }
        // The count open + 1 - at takes the opening quote along with the text before it.
        shortened.append(message, at, open + 1 - at);
        const std::size_t length = close - open - 1;
        shortened.append(message, open + 1, std::min(length, MAX_ECHOED_CHARACTERS));
        if (length > MAX_ECHOED_CHARACTERS) {
            shortened.append("...");
        }
        if (closed) {
            shortened.push_back('\'');
        }
        // After an unclosed quote close equals message.size(), so at passes the end and the loop
        // stops.
        at = close + 1;
    }
    return shortened;
}

} // namespace ov::common
