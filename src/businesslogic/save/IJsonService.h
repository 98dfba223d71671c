#pragma once

#include "common/locator/IService.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace ov::businesslogic {

// Text that is not JSON, or JSON whose values do not fit the record it is read into.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// JSON text to records and back. A record type maps itself through to_json/from_json overloads for
// nlohmann::ordered_json found by argument-dependent lookup (a from_json reports a value that does not
// fit with std::invalid_argument or std::out_of_range); the service owns the text conventions (keys in
// insertion order, no white space, strict parsing).
class IJsonService : public common::IService {
public:
    // Throws JsonError when the text is not JSON or its values do not fit TData.
    template <typename TData> TData FromJson(const std::string& jsonString) const {
        const nlohmann::ordered_json document = Parse(jsonString);
        try {
            return document.get<TData>();
        } catch (const nlohmann::ordered_json::exception& error) {
            throw JsonError(error.what());
        } catch (const std::invalid_argument& error) {
            throw JsonError(error.what());
        } catch (const std::out_of_range& error) {
            throw JsonError(error.what());
        }
    }

    template <typename TData> std::string ToJson(const TData& data) const {
        return Dump(nlohmann::ordered_json(data));
    }

    virtual nlohmann::ordered_json Parse(const std::string& jsonString) const = 0;
    virtual std::string Dump(const nlohmann::ordered_json& document) const = 0;
};

} // namespace ov::businesslogic
