/*
 * Turns the JSON text of the view templates into settings and checks it on the way. Parse walks
 * the sections with a Reader, which writes a field only once its value has passed and otherwise
 * adds a problem to the shared report, so one run can list many mistakes. List does the same for
 * arrays, and a last pass over Keys looks for duplicates. Load reads the file, hands its text to
 * Parse and throws if the report holds anything.
 */
#include "main/tutorial/TutorialViewSettings.h"

#include "businesslogic/json/BoundedJsonParser.h"
#include "engine/core/RegularFileReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace ov::main {

namespace {

using json = nlohmann::json;

// Reads fields of one object, reporting what is wrong under "<path><name>".
class Reader {
public:
    // The path is a prefix that brings its own final dot: "messages[1]." and "key" are reported as
    // "messages[1].key".
    Reader(ContentReport& report, std::string path) : _report(report), _path(std::move(path)) {}

    // The pointer leads into the given object, so it holds only while the document lives. A value
    // that is not an object counts as lacking the field: "hand": 5 is reported as hand.key and
    // hand.picture missing.
    const json* Field(const json& object, const std::string& name) const {
        if (!object.is_object() || !object.contains(name)) {
            Problem(name, "is missing");
            return nullptr;
        }
        return &object.at(name);
    }
    void Text(const json& object, const std::string& name, std::string& into) const {
        if (const json* value = Field(object, name)) {
            if (value->is_string() && !value->get<std::string>().empty()) {
                into = value->get<std::string>();
            } else {
                Problem(name, "must be a text that is not empty");
            }
        }
    }
    // The minimum itself is accepted. The message prints it as an int, which suits the whole
    // minimums passed in this file, 0 and 1.
    void Number(const json& object, const std::string& name, float& into, float min) const {
        if (const json* value = Field(object, name)) {
            if (value->is_number() && value->get<float>() >= min) {
                into = value->get<float>();
            } else {
                Problem(name, "must be a number of at least " + std::to_string(static_cast<int>(min)));
            }
        }
    }
    void Color(const json& object, const std::string& name, glm::vec4& into) const {
        const json* value = Field(object, name);
        if (value == nullptr) {
            return;
        }
        if (!value->is_array() || value->size() != 4) {
            Problem(name, "must be four numbers [r, g, b, a] between 0 and 1");
            return;
        }
        // Collected in a local first, so a bad last component cannot leave the setting with half
        // of a new colour.
        glm::vec4 color;
        for (int i = 0; i < 4; ++i) {
            const json& component = (*value)[static_cast<std::size_t>(i)];
            if (!component.is_number() || component.get<float>() < 0.0f || component.get<float>() > 1.0f) {
                Problem(name, "must be four numbers [r, g, b, a] between 0 and 1");
                return;
            }
            color[i] = component.get<float>();
        }
        into = color;
    }
    void Trigger(const json& object, const std::string& name, data::TriggerType& into) const {
        const json* value = Field(object, name);
        if (value == nullptr) {
            return;
        }
        if (value->is_string()) {
            using Range = data::EnumRange<data::TriggerType>;
            // Tries the enum values from FIRST to LAST, both included, and needs an exact match
            // with the name ToString gives. A value that is no string and a name that matches
            // nothing both end at the problem below.
            for (int i = static_cast<int>(Range::FIRST); i <= static_cast<int>(Range::LAST); ++i) {
                const auto type = static_cast<data::TriggerType>(i);
                if (data::ToString(type) == value->get<std::string>()) {
                    into = type;
                    return;
                }
            }
        }
        Problem(name, "must name a trigger type (\"NULL\" for none)");
    }
    void Problem(const std::string& name, const std::string& message) const {
        _report.Add(TutorialViewSettings::FILE, _path + name, message);
    }

private:
    ContentReport& _report;
    std::string _path;
};

// Appends one item per array element, even when some of its fields were reported, so positions in
// the vector match the indexes in the messages. A broken field keeps the item's default. An empty
// array is accepted and adds nothing.
template <typename T, typename Read>
void List(const json& document, const char* name, std::vector<T>& into, ContentReport& report, Read read) {
    const Reader top(report, "");
    const json* list = top.Field(document, name);
    if (list == nullptr) {
        return;
    }
    if (!list->is_array()) {
        top.Problem(name, "must be a list");
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        T item;
        read((*list)[i], Reader(report, std::string(name) + "[" + std::to_string(i) + "]."), item);
        into.push_back(std::move(item));
    }
}

} // namespace

// Keys that failed to parse are still in the list as empty strings, so its length follows the
// settings: two messages and one recipe hint give 3 + 2 + 1 = 6 entries.
std::vector<std::string> TutorialViewSettings::Keys() const {
    std::vector<std::string> keys{speech.key, hand.key, cutout.key};
    for (const Message& message : messages) {
        keys.push_back(message.key);
    }
    for (const RecipeHint& hint : recipeHints) {
        keys.push_back(hint.key);
    }
    return keys;
}

std::vector<std::string> TutorialViewSettings::TextKeys() const {
    std::vector<std::string> keys{speech.continueText};
    for (const Message& message : messages) {
        keys.push_back(message.text);
    }
    return keys;
}

TutorialViewSettings TutorialViewSettings::Parse(const std::string& text, ContentReport& report) {
    TutorialViewSettings settings;
    json document;
    try {
        document = businesslogic::BoundedJsonParser::Parse<json>(text);
    } catch (const std::exception& error) {
        // Stops here with the defaults, so text that does not parse gives this one problem and not
        // a missing report for every section.
        report.Add(FILE, "", std::string("is not JSON: ") + error.what());
        return settings;
    }
    // Valid JSON of the wrong shape goes on: for a document of [] the six top-level fields are
    // each reported as missing.
    const Reader top(report, "");
    if (const json* sortOrder = top.Field(document, "sortOrder")) {
        // Looks at how the number is written: 600 passes, while 600.0 is stored as a
        // floating-point value and is reported.
        if (sortOrder->is_number_integer()) {
            settings.sortOrder = sortOrder->get<int>();
        } else {
            top.Problem("sortOrder", "must be a whole number");
        }
    }
    if (const json* speech = top.Field(document, "speech")) {
        const Reader read(report, "speech.");
        read.Text(*speech, "key", settings.speech.key);
        read.Text(*speech, "continueText", settings.speech.continueText);
        read.Text(*speech, "bubblePicture", settings.speech.bubblePicture);
    }
    if (const json* hand = top.Field(document, "hand")) {
        const Reader read(report, "hand.");
        read.Text(*hand, "key", settings.hand.key);
        read.Text(*hand, "picture", settings.hand.picture);
    }
    if (const json* cutout = top.Field(document, "cutout")) {
        const Reader read(report, "cutout.");
        read.Text(*cutout, "key", settings.cutout.key);
        read.Color(*cutout, "dimColor", settings.cutout.dimColor);
        read.Number(*cutout, "padding", settings.cutout.padding, 0.0f);
        read.Number(*cutout, "cornerRadius", settings.cutout.cornerRadius, 0.0f);
    }
    List(document, "messages", settings.messages, report,
         [](const json& item, const Reader& read, Message& m) {
             read.Text(item, "key", m.key);
             read.Text(item, "text", m.text);
             read.Text(item, "picture", m.picture);
             read.Text(item, "banner", m.banner);
             read.Trigger(item, "showOnTrigger", m.showOnTrigger);
             // With a minimum of 1, a value of 0.5 is reported and the default of 3 seconds stays.
             read.Number(item, "seconds", m.seconds, 1.0f);
         });
    List(document, "recipeHints", settings.recipeHints, report,
         [](const json& item, const Reader& read, RecipeHint& hint) {
             read.Text(item, "key", hint.key);
             read.Text(item, "closeButtonTag", hint.closeButtonTag);
             read.Text(item, "cookButtonTag", hint.cookButtonTag);
             read.Text(item, "handPicture", hint.handPicture);
         });
    std::vector<std::string> seen;
    for (const std::string& key : settings.Keys()) {
        // Empty keys are skipped because Text has already reported them. The check runs across all
        // kinds of template, so a message may not share the hand's key. Each repeat after the
        // first use is reported, so a key used three times gives two problems.
        if (!key.empty() && std::find(seen.begin(), seen.end(), key) != seen.end()) {
            report.Add(FILE, "", "the template key \"" + key + "\" is used twice");
        }
        seen.push_back(key);
    }
    return settings;
}

TutorialViewSettings TutorialViewSettings::Load(const std::string& assetRoot) {
    ContentReport report;
    const std::filesystem::path file = std::filesystem::path(assetRoot) / "content" / FILE;
    const common::FileBytes text = engine::ReadRegularFile(file, common::MAX_CONTENT_FILE_BYTES);
    if (!text.Read()) {
        report.Add(FILE, "",
                   text.Problem == common::FileReadProblem::Missing ? "the file is missing"
                                                                    : "cannot be read: " + text.Reason);
        throw ContentError(report);
    }
    TutorialViewSettings settings = Parse(text.Bytes, report);
    // Any single problem throws, so the defaults Parse puts in place of broken values never reach
    // a caller of Load.
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return settings;
}

} // namespace ov::main
