/*
 * Turns the garden's JSON text into a filled settings struct and gathers each problem it meets
 * into one report. Load reads the file and passes its text to Parse, which walks the document
 * section by section through small readers that carry a dotted path and share the caller's report
 * by reference. A reader writes a value into the settings only after its check succeeds, so the
 * defaults set in the struct show through wherever a check fails. Parse itself hands back settings
 * even when the report has entries; Load is where a non-empty report becomes an exception.
 */
#include "main/garden/GardenViewSettings.h"

#include "businesslogic/json/BoundedJsonParser.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace ov::main {

namespace {

using json = nlohmann::json;

// Reads the fields of one object, reporting what is wrong under "<path><name>" and going on with the rest.
class Reader {
public:
    // Holds the report by reference, so the report must outlive the reader and each one made from
    // it by Inside.
    Reader(ContentReport& report, std::string path) : _report(report), _path(std::move(path)) {}

    // The trailing dot lets Problem simply append a field name: Inside("ground") on the top reader
    // gives "ground.", and a bad width is then reported as "ground.width".
    Reader Inside(const std::string& name) const { return Reader(_report, _path + name + "."); }

    // A parent that is not an object counts as lacking the field, so a bush entry written as 5
    // yields "is missing" for its fields instead of an exception. The pointer refers into the
    // parsed document and is valid only while that document lives unchanged.
    const json* Field(const json& object, const std::string& name) const {
        if (!object.is_object() || !object.contains(name)) {
            Problem(name, "is missing");
            return nullptr;
        }
        return &object.at(name);
    }
    // Null means the problem is already reported; callers skip the whole section, so a missing
    // section costs one entry and not one for each of its fields.
    const json* Object(const json& parent, const std::string& name) const {
        const json* value = Field(parent, name);
        if (value != nullptr && !value->is_object()) {
            Problem(name, "must be an object");
            return nullptr;
        }
        return value;
    }
    const json* List(const json& parent, const std::string& name, const std::string& what) const {
        const json* value = Field(parent, name);
        if (value != nullptr && !value->is_array()) {
            Problem(name, "must be a list of " + what);
            return nullptr;
        }
        return value;
    }
    void Positive(const json& object, const std::string& name, float& into) const {
        if (const json* value = Field(object, name)) {
            const std::optional<float> number = Finite(*value);
            // The test runs on the narrowed float, so a tiny number such as 1e-50, which becomes 0
            // as a float, is refused too.
            if (number && *number > 0.0f) {
                into = *number;
            } else {
                Problem(name, "must be a number greater than 0");
            }
        }
    }
    // `count` numbers, each a float; nothing when the value is not such a list.
    std::optional<std::vector<float>> Numbers(const json& value, std::size_t count,
                                              const std::string& name) const {
        const std::string problem = "must be a list of " + std::to_string(count) + " numbers";
        // The array test has to come first: size() also counts an object's members and is 1 for a
        // plain number, so {"a":1,"b":2} would otherwise pass as two numbers.
        if (!value.is_array() || value.size() != count) {
            Problem(name, problem);
            return std::nullopt;
        }
        std::vector<float> numbers;
        for (const json& element : value) {
            const std::optional<float> number = Finite(element);
            if (!number) {
                Problem(name, problem);
                return std::nullopt;
            }
            numbers.push_back(*number);
        }
        return numbers;
    }
    void Vec2(const json& value, const std::string& name, glm::vec2& into) const {
        if (const auto n = Numbers(value, 2, name)) {
            into = {(*n)[0], (*n)[1]};
        }
    }
    void Vec2Field(const json& object, const std::string& name, glm::vec2& into) const {
        if (const json* value = Field(object, name)) {
            Vec2(*value, name, into);
        }
    }
    void Color(const json& value, const std::string& name, glm::vec4& into) const {
        const auto n = Numbers(value, 4, name);
        if (!n) {
            return;
        }
        // All four components are checked before the write, so [0.5, 0.5, 2, 1] leaves the target
        // untouched. The return inside the loop keeps it to one entry per colour.
        for (const float component : *n) {
            if (component < 0.0f || component > 1.0f) {
                Problem(name, "must hold colour components between 0 and 1");
                return;
            }
        }
        into = {(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    }
    void ColorField(const json& object, const std::string& name, glm::vec4& into) const {
        if (const json* value = Field(object, name)) {
            Color(*value, name, into);
        }
    }
    void Problem(const std::string& name, const std::string& message) const {
        _report.Add(GardenViewSettings::FILE, _path + name, message);
    }

private:
    // A number a float holds; a double beyond it would be a conversion the language leaves undefined.
    static std::optional<float> Finite(const json& value) {
        if (!value.is_number()) {
            return std::nullopt;
        }
        const double number = value.get<double>();
        // NaN compares false with everything and would slip past the range test alone, hence
        // isfinite as well. A value such as 1e39 is finite as a double but beyond a float's
        // largest, about 3.4e38.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
            return std::nullopt;
        }
        return static_cast<float>(number);
    }

    ContentReport& _report;
    std::string _path;
};

} // namespace

GardenViewSettings GardenViewSettings::Parse(const std::string& text, ContentReport& report) {
    GardenViewSettings settings;
    json root;
    try {
        root = businesslogic::BoundedJsonParser::Parse<json>(text);
    } catch (const json::parse_error& error) {
        report.Add(FILE, "", std::string("is not JSON: ") + error.what());
        return settings;
    }
    const Reader top(report, "");
    // Text such as [] is valid JSON and gets this far; returning here gives one entry instead of a
    // missing-field entry for each section.
    if (!root.is_object()) {
        report.Add(FILE, "", "must hold one JSON object");
        return settings;
    }
    if (const json* ground = top.Object(root, "ground")) {
        const Reader read = top.Inside("ground");
        read.Positive(*ground, "width", settings.ground.width);
        read.Positive(*ground, "depth", settings.ground.depth);
        read.ColorField(*ground, "color", settings.ground.color);
        read.ColorField(*ground, "stripeColor", settings.ground.stripeColor);
    }
    if (const json* border = top.Object(root, "border")) {
        const Reader read = top.Inside("border");
        read.Positive(*border, "width", settings.border.width);
        read.Positive(*border, "height", settings.border.height);
        read.ColorField(*border, "color", settings.border.color);
        if (const json* flowers = read.List(*border, "flowerColors", "colours")) {
            for (const json& color : *flowers) {
                // Declared inside the loop, so a broken colour is stored as white and not as a
                // copy of the one before it.
                glm::vec4 flower{1.0f};
                read.Color(color, "flowerColors", flower);
                settings.border.flowerColors.push_back(flower);
            }
        }
    }
    if (const json* path = top.Object(root, "path")) {
        const Reader read = top.Inside("path");
        read.Positive(*path, "width", settings.path.width);
        read.ColorField(*path, "color", settings.path.color);
        read.ColorField(*path, "stoneColor", settings.path.stoneColor);
    }
    if (const json* slot = top.Object(root, "slot")) {
        const Reader read = top.Inside("slot");
        read.Positive(*slot, "radius", settings.slot.radius);
        read.ColorField(*slot, "soilColor", settings.slot.soilColor);
        read.ColorField(*slot, "rimColor", settings.slot.rimColor);
    }
    if (const json* slots = top.List(root, "slots", "(x, z) points")) {
        if (slots->empty()) {
            top.Problem("slots", "must be a non-empty list of (x, z) points");
        }
        for (const json& point : *slots) {
            // A broken point is still stored, as (0, 0), so the points after it keep their places:
            // slot identifiers are positions in this list.
            glm::vec2 at{0.0f};
            top.Vec2(point, "slots", at);
            settings.slots.push_back(at);
        }
    }
    if (const json* looks = top.List(root, "bushLooks", "bush looks")) {
        for (std::size_t i = 0; i < looks->size(); ++i) {
            const json& entry = (*looks)[i];
            // The index goes into the path, so the second look's key is reported as
            // "bushLooks[1].key".
            const Reader read = top.Inside("bushLooks[" + std::to_string(i) + "]");
            BushLook look;
            const json* key = read.Field(entry, "key");
            // The type test guards the conversion, which throws on anything but a string. A null
            // pointer was already reported by Field, so the branch below handles only keys that
            // are present but unusable.
            if (key != nullptr && key->is_string() && !key->get<std::string>().empty()) {
                look.key = key->get<std::string>();
            } else if (key != nullptr) {
                read.Problem("key", "must be a non-empty text");
            }
            read.ColorField(entry, "foliage", look.foliage);
            read.ColorField(entry, "trunk", look.trunk);
            read.ColorField(entry, "berry", look.berry);
            read.Positive(entry, "height", look.height);
            read.Positive(entry, "width", look.width);
            // Compares with the looks stored so far, so the later entry of a pair gets the report.
            // Empty keys are left out, otherwise two entries with broken keys would also count as
            // duplicates of each other.
            for (const BushLook& earlier : settings.bushLooks) {
                if (!look.key.empty() && earlier.key == look.key) {
                    read.Problem("key", "\"" + look.key + "\" is used twice");
                }
            }
            // Moved from only after the loop above, which still reads its key.
            settings.bushLooks.push_back(std::move(look));
        }
    }
    // Field is enough here, because Numbers checks for a list itself and names the expected count
    // in its message.
    if (const json* tap = top.Field(root, "bushTapSize")) {
        if (const auto n = top.Numbers(*tap, 3, "bushTapSize")) {
            settings.bushTapSize = {(*n)[0], (*n)[1], (*n)[2]};
        }
    }
    if (const json* camera = top.Object(root, "camera")) {
        const Reader read = top.Inside("camera");
        read.Positive(*camera, "height", settings.camera.height);
        read.Positive(*camera, "pitch", settings.camera.pitch);
        read.Positive(*camera, "fieldOfView", settings.camera.fieldOfView);
        read.Vec2Field(*camera, "start", settings.camera.start);
        read.Vec2Field(*camera, "boundsMin", settings.camera.boundsMin);
        read.Vec2Field(*camera, "boundsMax", settings.camera.boundsMax);
        // Compares what the settings hold after both reads, defaults included: with boundsMin at
        // (2, 0) and boundsMax missing, 2 > 0 adds this entry beside the missing one. Equal
        // corners are accepted.
        if (settings.camera.boundsMin.x > settings.camera.boundsMax.x ||
            settings.camera.boundsMin.y > settings.camera.boundsMax.y) {
            read.Problem("boundsMin", "must not lie beyond camera.boundsMax");
        }
        read.ColorField(*camera, "sky", settings.camera.sky);
    }
    return settings;
}

GardenViewSettings GardenViewSettings::Load(const std::string& assetRoot) {
    ContentReport report;
    const std::filesystem::path file = std::filesystem::path(assetRoot) / "content" / FILE;
    std::ifstream stream(file);
    if (!stream) {
        report.Add(FILE, "", "the file is missing");
        throw ContentError(report);
    }
    std::stringstream text;
    text << stream.rdbuf();
    GardenViewSettings settings = Parse(text.str(), report);
    // Checked once after the whole parse, so a single exception carries all the problems found.
    // Text that is not JSON ends here too, since Parse then returns plain defaults with a filled
    // report.
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return settings;
}

} // namespace ov::main
