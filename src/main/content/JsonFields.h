#pragma once

#include "data/enums/EnumRange.h"
#include "main/content/AssetReference.h"
#include "main/content/ContentReport.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ov::main {

// The text of a content file by its name; none when there is no such file.
using ContentFileSource = std::function<std::optional<std::string>(const std::string& fileName)>;

// The file's one JSON object; a missing file, bad JSON or anything but an object is reported on the file.
std::optional<nlohmann::json> ReadContentObject(const ContentFileSource& source, ContentReport& report,
                                                const std::string& file);

// The objects of the file's list `listKey`, each with a non-empty "name"; other elements and other fields
// of the file are reported.
std::vector<nlohmann::json> ReadAssetList(const ContentFileSource& source, ContentReport& report,
                                          const std::string& file, const std::string& listKey);

// A file that holds one asset: its object, when it names the asset.
std::optional<nlohmann::json> ReadSingleAsset(const ContentFileSource& source, ContentReport& report,
                                              const std::string& file);

// "a text", "a number", ... for messages about a value of the wrong kind.
const char* JsonTypeName(const nlohmann::json& value);

// The value as an int; none when it is not a whole number within the int range. Reading an unsigned value
// as int64, or any value as int, would wrap a number out of range into another one.
std::optional<int> WholeInt(const nlohmann::json& value);

// Content names enumerators; the enumerations give names only, so the name is looked up over the
// enumeration's range.
template <typename E> std::optional<E> EnumFromName(const std::string& name) {
    if (name.empty() || std::isalpha(static_cast<unsigned char>(name.front())) == 0) {
        return std::nullopt;
    }
    const int last = static_cast<int>(data::EnumRange<E>::LAST);
    for (int value = static_cast<int>(data::EnumRange<E>::FIRST); value <= last; ++value) {
        if (ToString(static_cast<E>(value)) == name) {
            return static_cast<E>(value);
        }
    }
    return std::nullopt;
}

// Reads the fields of one asset object, reporting each wrong or missing field under "<asset>.<field>".
class JsonFields {
public:
    JsonFields(ContentReport& report, std::string file, std::string owner, const nlohmann::json& object);

    // "<owner>.<name>", or the name alone in a file that is one object.
    std::string Field(const std::string& name) const { return _owner.empty() ? name : _owner + "." + name; }
    const std::string& File() const { return _file; }
    ContentReport& Report() const { return _report; }

    void Problem(const std::string& field, const std::string& message);

    // The field, marked as read; null (and reported) when missing.
    const nlohmann::json* Get(const std::string& name);
    // Whether the object has the field; marks it as read, so an optional field left out is no mistake.
    bool Has(const std::string& name);

    std::optional<std::string> Text(const std::string& name);
    std::optional<int> Int(const std::string& name);
    // Finite: a number too large for a float is refused rather than read as infinity.
    std::optional<float> Float(const std::string& name);
    std::optional<bool> Bool(const std::string& name);

    template <typename E> std::optional<E> Enum(const std::string& name) {
        const std::optional<std::string> text = Text(name);
        if (!text.has_value()) {
            return std::nullopt;
        }
        const std::optional<E> value = EnumFromName<E>(*text);
        if (!value.has_value()) {
            Problem(name, "\"" + *text + "\" is not a known value");
        }
        return value;
    }

    // A view template, effect or text asset key; null means none.
    AssetReference Asset(const std::string& name);

    // The name of another asset; a nullable reference may be null and then gives an empty name.
    std::optional<std::string> Reference(const std::string& name, bool nullable);

    const nlohmann::json* Array(const std::string& name);

    // Fields nobody asked for are typing mistakes more often than not.
    void ReportUnknown();

private:
    ContentReport& _report;
    std::string _file;
    std::string _owner;
    const nlohmann::json& _object;
    std::set<std::string> _seen;
};

} // namespace ov::main
