/*
 * Turns the level view JSON into a LevelViewSettings, gathering problems under the path of the
 * field they belong to. Each settings struct has one field table, built on first use, which ties
 * JSON names to members and to the small readers at the top; the tables of nested objects are
 * handed to the table of the whole file. The readers give back nullopt when they have nothing
 * usable. Once the lists are filled, RequireReferences compares them with each other, since a
 * single table cannot see names that point into another list. Load reads the file and passes its
 * text to the throwing Parse, which in turn runs the Parse that only fills a report.
 */
#include "main/level/view/LevelViewSettings.h"

#include "engine/core/RegularFileReader.h"
#include "main/content/FieldTable.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <set>
#include <stdexcept>

namespace ov::main {

namespace {

using nlohmann::json;

// Accepts six or eight hex digits after the '#', each pair becoming one channel divided by 255.
// "#FF8000" gives about (1.0, 0.502, 0.0) and, having no fourth pair, an alpha of 1.0.
std::optional<glm::vec4> ReadColor(JsonFields& fields, const std::string& name) {
    const std::optional<std::string> text = fields.Text(name);
    if (!text.has_value()) {
        return std::nullopt;
    }
    // The emptiness test has to come first, because front() on an empty string is undefined. The
    // digit search starts at index 1 to step over the '#'. Together these tests leave only full
    // pairs of hex digits, so the std::stoi below has no input it could throw on.
    if (text->empty() || text->front() != '#' || (text->size() != 7 && text->size() != 9) ||
        text->find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        fields.Problem(name, "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"" + *text + "\"");
        return std::nullopt;
    }
    // Starting from all ones is what makes a colour without an alpha pair opaque.
    glm::vec4 color{1.0f};
    // The bound is the index of the pair's first digit. With 7 characters the digits start at 1, 3
    // and 5 and the loop ends at 7, after three channels; with 9 characters the pair at 7 is read
    // too and fills alpha.
    for (std::size_t channel = 0; channel * 2 + 1 < text->size(); ++channel) {
        color[static_cast<int>(channel)] =
            static_cast<float>(std::stoi(text->substr(1 + channel * 2, 2), nullptr, 16)) / 255.0f;
    }
    return color;
}

// `count` finite numbers.
std::optional<std::vector<float>> ReadNumbers(JsonFields& fields, const std::string& name, std::size_t count,
                                              const char* shape) {
    // A null value ends the read without a problem being added here; the one message of this
    // function is for a value that exists but has the wrong form.
    const json* value = fields.Get(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::vector<float> numbers;
    // The array and size tests sit in the loop condition, so a value that is no array, or has the
    // wrong length, runs zero rounds and leaves numbers empty. It then fails the same size test
    // below as a list with a bad element, and one message serves both.
    for (std::size_t i = 0; value->is_array() && value->size() == count && i < count; ++i) {
        // is_number() must be asked before get<float>(), which throws on other JSON types. The
        // finite test is made on the float, not the double: 1e39 fits a double but is beyond the
        // range of a float.
        if (!(*value)[i].is_number() || !std::isfinite((*value)[i].get<float>())) {
            break;
        }
        numbers.push_back((*value)[i].get<float>());
    }
    // A break above leaves the list short. For [1, "x", 3] with a count of 3 only one number was
    // stored, so the whole value is refused and no partial result gets out.
    if (numbers.size() != count) {
        fields.Problem(name, std::string("must be ") + shape);
        return std::nullopt;
    }
    return numbers;
}

// The three indexed reads rely on ReadNumbers returning either exactly the requested count or
// nothing.
std::optional<glm::vec3> ReadVector(JsonFields& fields, const std::string& name) {
    const auto numbers = ReadNumbers(fields, name, 3, "three numbers");
    return numbers.has_value() ? std::optional(glm::vec3((*numbers)[0], (*numbers)[1], (*numbers)[2]))
                               : std::nullopt;
}

// Every axis above 0: a flat part has no skin to put leaves on.
std::optional<glm::vec3> ReadStretch(JsonFields& fields, const std::string& name) {
    const std::optional<glm::vec3> stretch = ReadVector(fields, name);
    // has_value() comes first so that a vector ReadNumbers has already refused gets no second
    // problem. One axis at 0 or below is enough to refuse the whole stretch: (1, 0, 1) fails.
    if (stretch.has_value() && !(stretch->x > 0.0f && stretch->y > 0.0f && stretch->z > 0.0f)) {
        fields.Problem(name, "must be greater than 0 on every axis");
        return std::nullopt;
    }
    return stretch;
}

// [min, max] into two members.
template <typename T>
FieldTable<T>& Range(FieldTable<T>& table, const char* name, float T::*min, float T::*max) {
    // Registered as a custom field because one JSON value fills two members. The lambda keeps the
    // name pointer itself, not a copy of the text, so name must live as long as the table; string
    // literals do. Returning the table lets the caller chain Optional() onto this field.
    return table.Custom(name, [name, min, max](T& object, FieldReader& reader) {
        const auto numbers = ReadNumbers(reader.fields, name, 2, "two numbers [min, max]");
        if (!numbers.has_value()) {
            return;
        }
        // Equal ends are allowed and give a fixed value: [2, 2] passes, [3, 2] is refused. Both
        // members are written only after this test, so a refused range leaves the pair as it was
        // instead of changing one end.
        if ((*numbers)[0] > (*numbers)[1]) {
            reader.fields.Problem(name, "must not start above its end");
            return;
        }
        object.*min = (*numbers)[0];
        object.*max = (*numbers)[1];
    });
}

// An enumerator of the views written by its label.
template <typename E>
std::function<std::optional<E>(JsonFields&, const std::string&)>
Labelled(std::vector<std::pair<const char*, E>> labels) {
    // The labels are moved into the returned function, which therefore owns them for as long as a
    // table holds it. The comparison is exact, so "Round" does not match "round".
    return [labels = std::move(labels)](JsonFields& fields, const std::string& name) -> std::optional<E> {
        const std::optional<std::string> text = fields.Text(name);
        if (!text.has_value()) {
            return std::nullopt;
        }
        // Collects the labels passed over so far. It is used only when no label matched, and by
        // then it lists all of them, for example "open, bell" for the flower shapes.
        std::string known;
        for (const auto& [label, value] : labels) {
            if (*text == label) {
                return value;
            }
            known += (known.empty() ? "" : ", ") + std::string(label);
        }
        fields.Problem(name, "must be one of " + known);
        return std::nullopt;
    };
}

// An empty array is a valid result here, since both points and bushes use this reader and only
// bushes demand at least one key. That rule is in the check of BushViewFields.
std::optional<std::vector<std::string>> ReadKeys(JsonFields& fields, const std::string& name) {
    const json* list = fields.Array(name);
    if (list == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string> keys;
    for (std::size_t j = 0; j < list->size(); ++j) {
        // A bad entry is reported and skipped rather than ending the read, so one pass names each
        // bad entry and still returns the good keys.
        if (!(*list)[j].is_string() || (*list)[j].get<std::string>().empty()) {
            fields.Problem(name + "[" + std::to_string(j) + "]", "must be a part key");
            continue;
        }
        keys.push_back((*list)[j].get<std::string>());
    }
    return keys;
}

// The number is read as a signed int and then converted, which wraps modulo 2^32: a seed of -1
// would become 4294967295. The wrap is harmless for a seed, where only the bit pattern has to be
// repeatable.
std::optional<std::uint32_t> ReadSeed(JsonFields& fields, const std::string& name) {
    const std::optional<int> seed = fields.Int(name);
    return seed.has_value() ? std::optional(static_cast<std::uint32_t>(*seed)) : std::nullopt;
}

// For sizes, masses and durations where zero itself is refused. Fields that may be zero pass
// {0.0f, false} instead.
constexpr FloatRule ABOVE_ZERO{0.0f, true};

// Like the other tables, this one is a static inside a function, so it is built once, on the first
// call, and does not depend on the order in which globals of different source files are
// initialised. Optional() applies to the field added just before it; the key has none and must be
// given.
const FieldTable<GroundSettings>& GroundFields() {
    static const FieldTable<GroundSettings> table = FieldTable<GroundSettings>()
                                                        .Text("key", &GroundSettings::key, true)
                                                        .Float("depth", &GroundSettings::depth)
                                                        .Optional()
                                                        .Float("size", &GroundSettings::size, ABOVE_ZERO)
                                                        .Optional();
    return table;
}

// Every field is optional, so an empty berryShape object leaves the settings at the values they
// were constructed with. A new field needs its own Optional(), or files without it will be
// refused.
const FieldTable<BerryShapeSettings>& BerryShapeFields() {
    using S = BerryShapeSettings;
    static const FieldTable<S> table = FieldTable<S>()
                                           .Float("colliderRadius", &S::colliderRadius, ABOVE_ZERO)
                                           .Optional()
                                           .Float("ripeRadius", &S::ripeRadius, ABOVE_ZERO)
                                           .Optional()
                                           .Float("rottenRadius", &S::rottenRadius, ABOVE_ZERO)
                                           .Optional()
                                           .Int("petalCount", &S::petalCount, 0)
                                           .Optional()
                                           .Float("petalLength", &S::petalLength)
                                           .Optional()
                                           .Float("petalWidth", &S::petalWidth)
                                           .Optional()
                                           .Float("flowerCenterRadius", &S::flowerCenterRadius)
                                           .Optional()
                                           .Float("popDuration", &S::popDuration, {0.0f, false})
                                           .Optional()
                                           .Float("mass", &S::mass, ABOVE_ZERO)
                                           .Optional()
                                           .Float("tumbleSpeed", &S::tumbleSpeed)
                                           .Optional()
                                           .Float("proudOffset", &S::proudOffset, {0.0f, false})
                                           .Optional()
                                           .Float("ripeDepthPull", &S::ripeDepthPull, {0.0f, false})
                                           .Optional()
                                           .Float("ripeOutlinePull", &S::ripeOutlinePull, {0.0f, false})
                                           .Optional()
                                           .Float("ripeOutlineWidth", &S::ripeOutlineWidth, ABOVE_ZERO)
                                           .Optional();
    return table;
}

// The labels are the spelling used in the JSON, so a new enumerator of BerryShape or FlowerShape
// cannot be chosen in a file until it is listed here. The accent falls back to the crown colour,
// which is why it stands after crown: the fallback copies look.crown, and that has to hold its
// final value by then.
const FieldTable<BerryLookSettings>& BerryLookFields() {
    using S = BerryLookSettings;
    static const FieldTable<S> table =
        FieldTable<S>()
            .Text("key", &S::key, true)
            .Value("shape", &S::shape,
                   Labelled<BerryShape>({{"round", BerryShape::ROUND},
                                         {"oval", BerryShape::OVAL},
                                         {"pair", BerryShape::PAIR},
                                         {"drupelets", BerryShape::DRUPELETS},
                                         {"cone", BerryShape::CONE},
                                         {"sprig", BerryShape::SPRIG},
                                         {"cluster", BerryShape::CLUSTER}}))
            .Optional()
            .Value("flower", &S::flower,
                   Labelled<FlowerShape>({{"open", FlowerShape::OPEN}, {"bell", FlowerShape::BELL}}))
            .Optional()
            .Float("size", &S::size, ABOVE_ZERO)
            .Optional()
            .Float("stretch", &S::stretch, ABOVE_ZERO)
            .Optional()
            .Value<glm::vec4>("berry", &S::berry, ReadColor)
            .Value<glm::vec4>("overripe", &S::overripe, ReadColor)
            .Value<glm::vec4>("rotten", &S::rotten, ReadColor)
            .Value<glm::vec4>("petal", &S::petal, ReadColor)
            .Value<glm::vec4>("flowerCenter", &S::flowerCenter, ReadColor)
            .Value<glm::vec4>("crown", &S::crown, ReadColor)
            .Value<glm::vec4>("accent", &S::accent, ReadColor)
            .Optional([](S& look) { look.accent = look.crown; });
    return table;
}

// One table serves both kinds of part, so a branch has to give radius and color just as leaves do,
// and length or twigs are accepted on either kind. Without a leafColor the leaves take the part's
// own color, so leafColor has to stay after color.
const FieldTable<BushPartSettings>& BushPartFields() {
    using S = BushPartSettings;
    static const FieldTable<S> table = FieldTable<S>()
                                           .Text("key", &S::key, true)
                                           .Value("kind", &S::kind,
                                                  Labelled<BushPartKind>({{"leaves", BushPartKind::LEAVES},
                                                                          {"branch", BushPartKind::BRANCH}}))
                                           .Optional()
                                           .Float("radius", &S::radius, ABOVE_ZERO)
                                           .Int("lumps", &S::lumps, 0)
                                           .Optional()
                                           .Value<std::uint32_t>("seed", &S::seed, ReadSeed)
                                           .Optional()
                                           .Int("subdivisions", &S::subdivisions, 0)
                                           .Optional()
                                           .Value<glm::vec3>("stretch", &S::stretch, ReadStretch)
                                           .Optional()
                                           .Value<glm::vec4>("color", &S::color, ReadColor)
                                           .Int("leafCount", &S::leafCount, 0)
                                           .Optional()
                                           .Float("leafSize", &S::leafSize)
                                           .Optional()
                                           .Value<glm::vec4>("leafColor", &S::leafColor, ReadColor)
                                           .Optional([](S& part) { part.leafColor = part.color; })
                                           .Float("length", &S::length, ABOVE_ZERO)
                                           .Optional()
                                           .Int("twigs", &S::twigs, 0)
                                           .Optional();
    return table;
}

const FieldTable<AttachmentPointSettings>& PointFields() {
    using S = AttachmentPointSettings;
    // Range is a free function that takes the table by reference and cannot be part of a member
    // chain started on a temporary. The table is therefore put together in a lambda that runs at
    // once, and the static is still initialised in a single step.
    static const FieldTable<S> table = [] {
        FieldTable<S> fields;
        fields.Value<glm::vec3>("position", &S::position, ReadVector).Optional();
        fields.Value<std::vector<std::string>>("variants", &S::variants, ReadKeys).Optional();
        Range(fields, "scale", &S::scaleMin, &S::scaleMax).Optional();
        fields.Value<glm::vec3>("rotationMin", &S::rotationMin, ReadVector).Optional();
        fields.Value<glm::vec3>("rotationMax", &S::rotationMax, ReadVector).Optional();
        return fields;
    }();
    return table;
}

// PointFields() is called while this table is being built, so the table of points is complete
// before this one and, as statics are destroyed in reverse order, also outlives it. The points
// list has no Optional(), unlike the trunk sizes.
const FieldTable<BushLayoutSettings>& LayoutFields() {
    using S = BushLayoutSettings;
    static const FieldTable<S> table = FieldTable<S>()
                                           .Text("name", &S::name, true)
                                           .Float("trunkHeight", &S::trunkHeight)
                                           .Optional()
                                           .Float("trunkRadius", &S::trunkRadius)
                                           .Optional()
                                           .Objects("points", &S::points, PointFields());
    return table;
}

// Both the layout and the variants are names that point into other lists. This table only sees to
// it that they are read; whether they exist is decided in RequireReferences, when the other lists
// are there to search.
const FieldTable<BushViewSettings>& BushViewFields() {
    using S = BushViewSettings;
    static const FieldTable<S> table =
        FieldTable<S>()
            .Text("key", &S::key, true)
            .Text("layout", &S::layout, true)
            .Value<std::vector<std::string>>("variants", &S::variants, ReadKeys)
            .Check([](const S& bush, JsonFields& fields) {
                // An empty array gets through ReadKeys without a problem, so it has to be caught
                // here. A list whose entries were all refused also arrives empty and gets this
                // problem on top of those for its entries.
                if (bush.variants.empty()) {
                    fields.Problem("variants", "must name at least one part");
                }
            })
            .Value<glm::vec4>("trunk", &S::trunk, ReadColor);
    return table;
}

const FieldTable<EffectSettings>& EffectFields() {
    using S = EffectSettings;
    static const FieldTable<S> table = [] {
        FieldTable<S> fields;
        fields.Text("key", &S::key, true)
            .Value<glm::vec4>("start", &S::start, ReadColor)
            .Value<glm::vec4>("end", &S::end, ReadColor)
            .Float("endSize", &S::endSize)
            .Optional()
            .Int("count", &S::count, 0)
            .Optional();
        // The speed range interrupts the member chain, as Range needs the table as an argument;
        // this is why the table is filled in several statements inside a lambda.
        Range(fields, "speed", &S::speedMin, &S::speedMax).Optional();
        fields.Float("lifetime", &S::lifetime, ABOVE_ZERO)
            .Optional()
            .Float("size", &S::size)
            .Optional()
            .Float("gravity", &S::gravity)
            .Optional();
        return fields;
    }();
    return table;
}

// Read by hand because the JSON names are themselves data, the berry state types, and the values
// go into a container keyed by state rather than into fixed members. Entries are judged one at a
// time: a bad one is reported and the rest are still stored.
void ReadStateSounds(LevelViewSettings& settings, FieldReader& reader) {
    const json* sounds = reader.fields.Get("stateSounds");
    if (sounds == nullptr) {
        return;
    }
    if (!sounds->is_object()) {
        reader.fields.Problem("stateSounds", "must be an object of state type to sound name");
        return;
    }
    for (const auto& [type, name] : sounds->items()) {
        // NULL_ is a value of the enum but not a state that can have a sound, so finding the name
        // is not enough. The type is judged before the sound name, so an entry wrong in both gets
        // one problem, about its type.
        const std::optional<data::BerryStateType> state = EnumFromName<data::BerryStateType>(type);
        if (!state.has_value() || *state == data::BerryStateType::NULL_) {
            reader.fields.Problem("stateSounds." + type, "is not a berry state type (FLOWER, READY, ROTTEN)");
        } else if (!name.is_string() || name.get<std::string>().empty()) {
            reader.fields.Problem("stateSounds." + type, "must be a sound name");
        } else {
            settings.stateSounds[*state] = name.get<std::string>();
        }
    }
}

// A linear search that returns the first match, or null when there is none. The pointer leads into
// the caller's vector, so it must not be kept past a change to that vector or the end of its
// owner.
template <typename T>
const T* FindNamed(const std::vector<T>& items, std::string T::*field, const std::string& name) {
    for (const T& item : items) {
        if (item.*field == name) {
            return &item;
        }
    }
    return nullptr;
}

// Every part key a bush names must be a part of the file, or its level never finishes assembling.
void RequireParts(const LevelViewSettings& settings, const std::vector<std::string>& keys,
                  const std::string& field, JsonFields& fields) {
    // Each unknown key is reported with its index, such as "bushViews[0].variants[1]", and the
    // loop goes on to the next. An empty list passes.
    for (std::size_t j = 0; j < keys.size(); ++j) {
        if (settings.FindPart(keys[j]) == nullptr) {
            fields.Problem(field + "[" + std::to_string(j) + "]",
                           "names no part of bushParts: \"" + keys[j] + "\"");
        }
    }
}

// Template keys are looked up by the asset loader, so one key names one template.
void RequireUniqueKeys(const LevelViewSettings& settings, JsonFields& fields) {
    // One set is shared by the ground, berry views, bush parts, bush views and effects, so a part
    // and an effect may not have the same key either. The ground's key goes in first, which means
    // a clash with it is reported on the other entry.
    std::set<std::string> keys{settings.ground.key};
    const auto unique = [&](const std::string& key, const std::string& field) {
        // insert() reports through second whether the key was new, so the later of two equal keys
        // is the one blamed. With "leaf" as a part and again as the first effect, the problem
        // lands on "effects[0].key".
        if (!keys.insert(key).second) {
            fields.Problem(field, "the template key \"" + key + "\" is already used");
        }
    };
    // Generic because the four lists hold different structs; each call passes the pointer to that
    // struct's own key member.
    const auto each = [&](const auto& list, const char* name, auto member) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            unique(list[i].*member, std::string(name) + "[" + std::to_string(i) + "].key");
        }
    };
    each(settings.berryViews, "berryViews", &BerryLookSettings::key);
    each(settings.bushParts, "bushParts", &BushPartSettings::key);
    each(settings.bushViews, "bushViews", &BushViewSettings::key);
    each(settings.effects, "effects", &EffectSettings::key);
    // Layout names have a set of their own because bushes look them up by name within bushLayouts.
    // A layout may therefore share its name with a template key, but not with another layout.
    std::set<std::string> layouts;
    for (std::size_t i = 0; i < settings.bushLayouts.size(); ++i) {
        if (!layouts.insert(settings.bushLayouts[i].name).second) {
            fields.Problem("bushLayouts[" + std::to_string(i) + "].name",
                           "the layout name \"" + settings.bushLayouts[i].name + "\" is already used");
        }
    }
}

// Needs bushParts, bushLayouts and bushViews to be filled already, as it searches one list for
// names found in another. It is attached to the table of the whole file for that reason, after the
// last list.
void RequireReferences(const LevelViewSettings& settings, JsonFields& fields) {
    for (std::size_t i = 0; i < settings.bushLayouts.size(); ++i) {
        const auto& points = settings.bushLayouts[i].points;
        for (std::size_t j = 0; j < points.size(); ++j) {
            RequireParts(settings, points[j].variants,
                         "bushLayouts[" + std::to_string(i) + "].points[" + std::to_string(j) + "].variants",
                         fields);
        }
    }
    for (std::size_t i = 0; i < settings.bushViews.size(); ++i) {
        const BushViewSettings& bush = settings.bushViews[i];
        const std::string field = "bushViews[" + std::to_string(i) + "]";
        // An empty layout name is passed over instead of being looked up, so it does not draw a
        // misleading message about a layout called "".
        if (!bush.layout.empty() && settings.FindLayout(bush.layout) == nullptr) {
            fields.Problem(field + ".layout", "names no layout of bushLayouts: \"" + bush.layout + "\"");
        }
        RequireParts(settings, bush.variants, field + ".variants", fields);
    }
    RequireUniqueKeys(settings, fields);
}

} // namespace

// The rotation speed and the five lists must be given, while the layers, ground, berry shape and
// state sounds may be left out. Building this table also builds the nested ones. A new list with
// references to others belongs before the final check, and its keys need adding to
// RequireUniqueKeys if they name templates.
const FieldTable<LevelViewSettings>& LevelViewSettings::Fields() {
    using S = LevelViewSettings;
    static const FieldTable<S> table = FieldTable<S>()
                                           .Float("rotationSpeed", &S::rotationSpeed)
                                           .Int("foliageLayer", &S::foliageLayer, 0, 31)
                                           .Optional()
                                           .Int("berryLayer", &S::berryLayer, 0, 31)
                                           .Optional()
                                           .Object("ground", &S::ground, GroundFields())
                                           .Optional()
                                           .Object("berryShape", &S::berryShape, BerryShapeFields())
                                           .Optional()
                                           .Custom("stateSounds", ReadStateSounds)
                                           .Optional()
                                           .Objects("berryViews", &S::berryViews, BerryLookFields())
                                           .Objects("bushParts", &S::bushParts, BushPartFields())
                                           .Objects("bushLayouts", &S::bushLayouts, LayoutFields())
                                           .Objects("bushViews", &S::bushViews, BushViewFields())
                                           .Objects("effects", &S::effects, EffectFields())
                                           .Check(RequireReferences);
    return table;
}

// Does not throw for problems it reports but returns whatever could be read, so the caller has to
// look at the report before using the settings. The file name serves only to label problems.
LevelViewSettings LevelViewSettings::Parse(const std::string& text, const std::string& fileName,
                                           ContentReport& report) {
    LevelViewSettings settings;
    // ReadContentObject asks a callback for the text. The one given here ignores the name it is
    // passed and hands over the text already in memory, so nothing is read from disk.
    const std::optional<json> document =
        ReadContentObject([&text](const std::string&) { return std::optional(text); }, report, fileName);
    // Without a JSON object there are no fields to read, and the settings go back as constructed.
    if (!document.has_value()) {
        return settings;
    }
    // The document is a local of this function, so it stays alive while the fields are read from
    // it.
    JsonFields fields(report, fileName, "", *document);
    FieldReader reader{fields};
    Fields().ReadInto(settings, reader);
    return settings;
}

// Starts from an empty report, so only problems of this text can make it throw. The exception is
// raised after the whole text has been read and carries all the problems together, not just the
// first.
LevelViewSettings LevelViewSettings::Parse(const std::string& text, const std::string& fileName) {
    ContentReport report;
    LevelViewSettings settings = Parse(text, fileName, report);
    if (!report.Empty()) {
        throw ContentError(report);
    }
    return settings;
}

// An unreadable file raises std::runtime_error with the reason, while readable but wrong content
// raises ContentError from Parse. The size limit is passed to the read itself, and the full path
// becomes the file name shown in problems.
LevelViewSettings LevelViewSettings::Load(const std::string& assetRoot) {
    const std::string path = assetRoot + "/" + CONTENT_KEY;
    const ov::common::FileBytes file = engine::ReadRegularFile(path, ov::common::MAX_CONTENT_FILE_BYTES);
    if (!file.Read()) {
        throw std::runtime_error(path + ": cannot be read (" + file.Reason + ")");
    }
    return Parse(file.Bytes, path);
}

// Returns null for an unknown key. Here and in the two lookups below, the pointer refers to an
// element of this object's own list, so it must not outlive the settings.
const BushViewSettings* LevelViewSettings::FindBush(const std::string& key) const {
    return FindNamed(bushViews, &BushViewSettings::key, key);
}

// Also used by RequireParts while the settings are being checked, so it depends on nothing but
// bushParts being filled.
const BushPartSettings* LevelViewSettings::FindPart(const std::string& key) const {
    return FindNamed(bushParts, &BushPartSettings::key, key);
}

// Searches by the layout's name, the value a bush gives in its layout field. RequireReferences
// reports a bush whose layout is not found here.
const BushLayoutSettings* LevelViewSettings::FindLayout(const std::string& name) const {
    return FindNamed(bushLayouts, &BushLayoutSettings::name, name);
}

} // namespace ov::main
