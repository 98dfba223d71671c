#include "businesslogic/save/JsonService.h"

namespace ov::businesslogic {

nlohmann::ordered_json JsonService::Parse(const std::string& jsonString) const {
    try {
        return nlohmann::ordered_json::parse(jsonString);
    } catch (const nlohmann::ordered_json::exception& error) {
        throw JsonError(error.what());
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
