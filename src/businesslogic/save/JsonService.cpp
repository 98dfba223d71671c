/*
 * Turns JSON text into documents and back for the templates of IJsonService, giving the JSON
 * library's exceptions the one type, JsonError, that callers catch.
 */
#include "businesslogic/save/JsonService.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "common/text/EchoedValues.h"

namespace ov::businesslogic {

nlohmann::ordered_json JsonService::Parse(const std::string& jsonString) const {
    try {
        return BoundedJsonParser::Parse<nlohmann::ordered_json>(jsonString);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(common::ShortenEchoedValues(error.what()));
    }
}

std::string JsonService::Dump(const nlohmann::ordered_json& document) const {
    try {
        return document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(error.what());
    }
}

} // namespace ov::businesslogic
