/*
 * Gives each save layer its printed name and builds the exception that carries the layer along
 * with the message.
 */
#include "businesslogic/save/SaveFormatError.h"

namespace ov::businesslogic {

const char* ToString(SaveLayer layer) {
    switch (layer) {
    case SaveLayer::File:
        return "file";
    case SaveLayer::Container:
        return "container";
    case SaveLayer::Base64:
        return "base64";
    case SaveLayer::Cipher:
        return "cipher";
    case SaveLayer::Json:
        return "json";
    }
    // The switch has no default, so a layer added without a case ends up here.
    return "unknown";
}

SaveFormatError::SaveFormatError(SaveLayer layer, const std::string& message)
    : std::runtime_error(message), _layer(layer) {}

} // namespace ov::businesslogic
