/*
 * Turns the garden's JSON text into a checked GardenViewSettings, or throws at the first field
 * that does not fit. Load reads the file and passes its text and path to Parse, which walks the
 * document section by section through a Reader. The Reader's checks run before the values are
 * taken, so an error names the file and the field instead of surfacing as a bare JSON library
 * exception. The settings are returned only once the last field has passed, so a caller does not
 * get a half-filled result.
 */
#include "main/garden/GardenViewSettings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ov::main {

namespace {

using nlohmann::json;

// Holds the file name for the error texts; the JSON itself is passed to each call. The `path`
// arguments, such as "ground.", only prefix the field's name in an error and play no part in the
// lookup.
class Reader {
public:
    explicit Reader(std::string fileName) : _fileName(std::move(fileName)) {}

    // Does not return, so the code after a failed check can rely on the check having held.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw std::runtime_error(_fileName + ": field '" + field + "' " + problem);
    }

    // The result refers into `parent` and is not a copy, so the parent document must outlive it.
    // Parse keeps `root` alive for its whole run.
    const json& Object(const json& parent, const std::string& name) const {
        if (!parent.contains(name) || !parent.at(name).is_object()) {
            Fail(name, "must be an object");
        }
        return parent.at(name);
    }

    float Float(const json& object, const std::string& name, const std::string& path) const {
        if (!object.contains(name) || !object.at(name).is_number()) {
            Fail(path + name, "must be a number");
        }
        return object.at(name).get<float>();
    }

    float Positive(const json& object, const std::string& name, const std::string& path) const {
        const float value = Float(object, name, path);
        // Tested after the narrowing to float, so a tiny number such as 1e-50, which becomes 0, is
        // refused as well.
        if (!(value > 0.0f)) {
            Fail(path + name, "must be greater than 0");
        }
        return value;
    }

    // The count must match exactly: a colour with three numbers fails, alpha is not filled in.
    // Callers can therefore index the result up to count - 1 without a check.
    std::vector<float> Numbers(const json& value, std::size_t count, const std::string& field) const {
        if (!value.is_array() || value.size() != count) {
            Fail(field, "must be a list of " + std::to_string(count) + " numbers");
        }
        std::vector<float> numbers;
        for (const json& number : value) {
            if (!number.is_number()) {
                Fail(field, "must be a list of " + std::to_string(count) + " numbers");
            }
            numbers.push_back(number.get<float>());
        }
        return numbers;
    }

    glm::vec2 Vec2(const json& value, const std::string& field) const {
        const auto n = Numbers(value, 2, field);
        return {n[0], n[1]};
    }

    glm::vec4 Color(const json& value, const std::string& field) const {
        const auto n = Numbers(value, 4, field);
        for (const float component : n) {
            // Both ends are allowed, and alpha is held to the same range as the other components.
            if (component < 0.0f || component > 1.0f) {
                Fail(field, "must hold colour components between 0 and 1");
            }
        }
        return {n[0], n[1], n[2], n[3]};
    }

    // Looks the colour up by name and leaves the rest to the overload above, which is also used
    // directly for colours that are list entries and have no name.
    glm::vec4 Color(const json& object, const std::string& name, const std::string& path) const {
        if (!object.contains(name)) {
            Fail(path + name, "is missing");
        }
        return Color(object.at(name), path + name);
    }

private:
    std::string _fileName;
};

} // namespace

GardenViewSettings GardenViewSettings::Parse(const std::string& text, const std::string& fileName) {
    const Reader reader(fileName);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& error) {
        // Rethrown because the JSON library's parse_error is not a std::runtime_error, the type
        // callers are told to expect.
        throw std::runtime_error(fileName + ": not valid JSON: " + error.what());
    }
    if (!root.is_object()) {
        reader.Fail("(root)", "must be an object");
    }
    // Starts with the header's defaults, but each of them is overwritten below or the parse fails.
    // A field left out of the file is an error, not a request for its default.
    GardenViewSettings settings;
    const json& ground = reader.Object(root, "ground");
    settings.ground.width = reader.Positive(ground, "width", "ground.");
    settings.ground.depth = reader.Positive(ground, "depth", "ground.");
    settings.ground.color = reader.Color(ground, "color", "ground.");
    settings.ground.stripeColor = reader.Color(ground, "stripeColor", "ground.");

    const json& border = reader.Object(root, "border");
    settings.border.width = reader.Positive(border, "width", "border.");
    settings.border.height = reader.Positive(border, "height", "border.");
    settings.border.color = reader.Color(border, "color", "border.");
    // The list must be there but may be empty; an empty one leaves the border without flower
    // colours.
    if (!border.contains("flowerColors") || !border.at("flowerColors").is_array()) {
        reader.Fail("border.flowerColors", "must be a list of colours");
    }
    for (const json& color : border.at("flowerColors")) {
        settings.border.flowerColors.push_back(reader.Color(color, "border.flowerColors"));
    }

    const json& path = reader.Object(root, "path");
    settings.path.width = reader.Positive(path, "width", "path.");
    settings.path.color = reader.Color(path, "color", "path.");
    settings.path.stoneColor = reader.Color(path, "stoneColor", "path.");

    const json& slot = reader.Object(root, "slot");
    settings.slot.radius = reader.Positive(slot, "radius", "slot.");
    settings.slot.soilColor = reader.Color(slot, "soilColor", "slot.");
    settings.slot.rimColor = reader.Color(slot, "rimColor", "slot.");

    // Unlike the flower colours and bush looks, an empty list is refused here. The order of the
    // points matters, as a slot's identifier is its place in the list.
    if (!root.contains("slots") || !root.at("slots").is_array() || root.at("slots").empty()) {
        reader.Fail("slots", "must be a non-empty list of (x, z) points");
    }
    for (const json& point : root.at("slots")) {
        settings.slots.push_back(reader.Vec2(point, "slots"));
    }
    if (!root.contains("bushLooks") || !root.at("bushLooks").is_array()) {
        reader.Fail("bushLooks", "must be a list of bush looks");
    }
    for (const json& entry : root.at("bushLooks")) {
        BushLook look;
        // The looks stored so far give the index of this entry: with two stored, the third entry's
        // errors begin with "bushLooks[2].".
        const std::string field = "bushLooks[" + std::to_string(settings.bushLooks.size()) + "].";
        // The order of the tests matters: at() is reached only on an object that has the key, and
        // the text is read only when it is a string. An entry that is not an object is reported
        // under its key too.
        if (!entry.is_object() || !entry.contains("key") || !entry.at("key").is_string() ||
            entry.at("key").get<std::string>().empty()) {
            reader.Fail(field + "key", "must be a non-empty text");
        }
        look.key = entry.at("key").get<std::string>();
        look.foliage = reader.Color(entry, "foliage", field);
        look.trunk = reader.Color(entry, "trunk", field);
        look.berry = reader.Color(entry, "berry", field);
        look.height = reader.Positive(entry, "height", field);
        look.width = reader.Positive(entry, "width", field);
        settings.bushLooks.push_back(std::move(look));
    }
    if (!root.contains("bushTapSize")) {
        reader.Fail("bushTapSize", "is missing");
    }
    const auto tap = reader.Numbers(root.at("bushTapSize"), 3, "bushTapSize");
    settings.bushTapSize = {tap[0], tap[1], tap[2]};

    const json& camera = reader.Object(root, "camera");
    settings.camera.height = reader.Positive(camera, "height", "camera.");
    settings.camera.pitch = reader.Positive(camera, "pitch", "camera.");
    settings.camera.fieldOfView = reader.Positive(camera, "fieldOfView", "camera.");
    // Checked before the reads below, since at() on a missing name would throw the library's own
    // exception, without the file's name.
    for (const char* name : {"start", "boundsMin", "boundsMax"}) {
        if (!camera.contains(name)) {
            reader.Fail(std::string("camera.") + name, "is missing");
        }
    }
    settings.camera.start = reader.Vec2(camera.at("start"), "camera.start");
    settings.camera.boundsMin = reader.Vec2(camera.at("boundsMin"), "camera.boundsMin");
    settings.camera.boundsMax = reader.Vec2(camera.at("boundsMax"), "camera.boundsMax");
    // Compared per axis, and equal values pass: boundsMin (0, -4) with boundsMax (0, 6) holds the
    // camera at x = 0 and lets it move along z.
    if (settings.camera.boundsMin.x > settings.camera.boundsMax.x ||
        settings.camera.boundsMin.y > settings.camera.boundsMax.y) {
        reader.Fail("camera.boundsMin", "must not lie beyond camera.boundsMax");
    }
    settings.camera.sky = reader.Color(camera, "sky", "camera.");
    return settings;
}

GardenViewSettings GardenViewSettings::Load(const std::string& assetRoot) {
    // CONTENT_KEY is a relative path, so it is appended to the asset root.
    const std::filesystem::path file = std::filesystem::path(assetRoot) / CONTENT_KEY;
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(file.string() + ": cannot be read");
    }
    std::stringstream text;
    text << stream.rdbuf();
    // An empty file arrives as empty text, which Parse rejects as invalid JSON.
    return Parse(text.str(), file.string());
}

} // namespace ov::main
