/*
 * Turns content files into checked JSON values, collecting problems in a report instead of
 * stopping at the first. The free functions load a file and check its outer shape and the asset
 * names. JsonFields then reads one object field by field: its typed readers go through Get, which
 * reports a missing field and records the name as seen. ReportUnknown compares the object's keys
 * with those names, so it must come after the reads.
 */
#include "main/content/JsonFields.h"

#include "businesslogic/json/BoundedJsonParser.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace ov::main {

using Json = nlohmann::json;

// A missing file, bad JSON or a root that is not an object each add one problem under an empty
// field name and give none.
std::optional<Json> ReadContentObject(const ContentFileSource& source, ContentReport& report,
                                      const std::string& file) {
    const std::optional<std::string> text = source(file);
    if (!text.has_value()) {
        report.Add(file, "", "the file is missing");
        return std::nullopt;
    }
    try {
        Json document = businesslogic::BoundedJsonParser::Parse<Json>(*text);
        if (!document.is_object()) {
            report.Add(file, "", "must hold one JSON object");
            return std::nullopt;
        }
        return document;
    } catch (const Json::parse_error& error) {
        report.Add(file, "", std::string("is not JSON: ") + error.what());
        return std::nullopt;
    }
}

// Keeps the sound assets even when others are bad: with [{"name": "a"}, 5] the first is returned
// and element 1 is reported. An empty result can therefore mean an empty list or a failed read;
// only the report tells which.
std::vector<Json> ReadAssetList(const ContentFileSource& source, ContentReport& report,
                                const std::string& file, const std::string& listKey) {
    std::vector<Json> assets;
    const std::optional<Json> document = ReadContentObject(source, report, file);
    if (!document.has_value()) {
        return assets;
    }
    const auto list = document->find(listKey);
    if (list == document->end() || !list->is_array()) {
        report.Add(file, listKey, "must be a list of assets");
        return assets;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& object = (*list)[i];
        // An element that is not an object gets end() here, and the tests below run left to right,
        // so name is dereferenced only once it is known to exist.
        const auto name = object.is_object() ? object.find("name") : object.end();
        if (!object.is_object() || name == object.end() || !name->is_string() ||
            name->get<std::string>().empty()) {
            report.Add(file, listKey + "[" + std::to_string(i) + "]", "must be an object with a \"name\"");
            continue;
        }
        assets.push_back(object);
    }
    // Extra keys beside the list are reported but do not cost the assets already gathered.
    for (const auto& [key, value] : document->items()) {
        if (key != listKey) {
            report.Add(file, key, "is not a field of this file");
        }
    }
    return assets;
}

// Here the whole file is the asset, so its other keys are left for the field reader to check.
std::optional<Json> ReadSingleAsset(const ContentFileSource& source, ContentReport& report,
                                    const std::string& file) {
    std::optional<Json> document = ReadContentObject(source, report, file);
    if (!document.has_value()) {
        return std::nullopt;
    }
    const auto name = document->find("name");
    if (name == document->end() || !name->is_string() || name->get<std::string>().empty()) {
        report.Add(file, "name", "must be the asset's name");
        return std::nullopt;
    }
    return document;
}

const char* JsonTypeName(const Json& value) {
    if (value.is_null()) {
        return "null";
    }
    if (value.is_string()) {
        return "a text";
    }
    if (value.is_boolean()) {
        return "true or false";
    }
    if (value.is_number()) {
        return "a number";
    }
    if (value.is_array()) {
        return "a list";
    }
    return "an object";
}

// Gives none for anything that is not an integer within int's range. A number written as 3.0 is
// held as floating point and is refused too.
std::optional<int> WholeInt(const Json& value) {
    constexpr auto MIN = std::numeric_limits<int>::min();
    constexpr auto MAX = std::numeric_limits<int>::max();
    // Unsigned values must be tested first, because is_number_integer is true for them as well.
    // Read as signed, 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= static_cast<std::uint64_t>(MAX) ? std::optional(static_cast<int>(number))
                                                         : std::nullopt;
    }
    if (!value.is_number_integer() || value.get<std::int64_t>() < MIN || value.get<std::int64_t>() > MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value.get<std::int64_t>());
}

JsonFields::JsonFields(ContentReport& report, std::string file, std::string owner, const Json& object)
    : _report(report), _file(std::move(file)), _owner(std::move(owner)), _object(object) {}

void JsonFields::Problem(const std::string& field, const std::string& message) {
    _report.Add(_file, Field(field), message);
}

// The name is recorded before the lookup, whatever comes of it. The pointer leads into the object
// being read and is good only while that object lives.
const Json* JsonFields::Get(const std::string& name) {
    _seen.insert(name);
    const auto found = _object.find(name);
    if (found == _object.end()) {
        Problem(name, "is missing");
        return nullptr;
    }
    return &*found;
}

// Unlike Get, this reports nothing when the field is absent, which is how ReadInto skips optional
// fields.
bool JsonFields::Has(const std::string& name) {
    _seen.insert(name);
    return _object.contains(name);
}

std::optional<std::string> JsonFields::Text(const std::string& name) {
    const Json* value = Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Problem(name, std::string("must be a text, not ") + JsonTypeName(*value));
        return std::nullopt;
    }
    return value->get<std::string>();
}

std::optional<int> JsonFields::Int(const std::string& name) {
    const Json* value = Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::optional<int> number = WholeInt(*value);
    if (!number.has_value()) {
        // A number is quoted by value, as in "not 1.5", and anything else by its kind, as in "not
        // a text".
        Problem(name, std::string("must be a whole number, not ") +
                          (value->is_number() ? value->dump() : JsonTypeName(*value)));
    }
    return number;
}

std::optional<float> JsonFields::Float(const std::string& name) {
    const Json* value = Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        Problem(name, std::string("must be a number, not ") + JsonTypeName(*value));
        return std::nullopt;
    }
    const float number = value->get<float>();
    // A number can be valid as a double and still not fit: 1e39 becomes infinity as a float and is
    // refused here.
    if (!std::isfinite(number)) {
        Problem(name, "must be a finite number, not " + value->dump());
        return std::nullopt;
    }
    return number;
}

std::optional<bool> JsonFields::Bool(const std::string& name) {
    const Json* value = Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_boolean()) {
        Problem(name, std::string("must be true or false, not ") + JsonTypeName(*value));
        return std::nullopt;
    }
    return value->get<bool>();
}

// None stands for an authored null, a missing field or a bad value; the last two are also
// reported. An empty text counts as bad, not as null.
AssetReference JsonFields::Asset(const std::string& name) {
    const Json* value = Get(name);
    if (value == nullptr || value->is_null()) {
        return std::nullopt;
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        Problem(name, "must be an asset key or null");
        return std::nullopt;
    }
    return value->get<std::string>();
}

// None means a problem was reported, and an empty string means an allowed null. The two cannot be
// confused with a name, because an authored empty text is refused.
std::optional<std::string> JsonFields::Reference(const std::string& name, bool nullable) {
    const Json* value = Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_null() && nullable) {
        return std::string();
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        Problem(name, nullable ? "must be an asset name or null" : "must be an asset name");
        return std::nullopt;
    }
    return value->get<std::string>();
}

// Checks only that the value is a list; its length and elements are left to the caller. A null
// from Get is passed on, already reported.
const Json* JsonFields::Array(const std::string& name) {
    const Json* value = Get(name);
    if (value != nullptr && !value->is_array()) {
        Problem(name, std::string("must be a list, not ") + JsonTypeName(*value));
        return nullptr;
    }
    return value;
}

void JsonFields::ReportUnknown() {
    for (const auto& [key, value] : _object.items()) {
        // "name" is exempt because the file readers above check it and no typed reader need ask
        // for it.
        if (key != "name" && _seen.count(key) == 0) {
            Problem(key, "is not a field of this asset");
        }
    }
}

} // namespace ov::main
