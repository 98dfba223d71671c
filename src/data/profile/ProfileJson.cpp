/*
 * Converts the profile and its ingredient and bush records to JSON and back through overloads that
 * nlohmann::json finds by argument-dependent lookup. Writing sets the keys one by one, and
 * ordered_json keeps that order. Reading passes each value through a checked reader, because the
 * library's own number conversion would quietly turn 1.5 into 1 or cut off a number that is too
 * large. Lists are read element by element with the same readers.
 */
#include "data/profile/ProfileJson.h"

#include "common/time/DateTime.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ov::data {
namespace {

using Json = nlohmann::ordered_json;

// Builds messages such as "_goldData: expected a 32-bit integer". Being noreturn, it lets the
// readers carry on after a check without an else branch.
[[noreturn]] void Reject(const std::string& key, const std::string& expected) {
    throw std::invalid_argument(key + ": expected " + expected);
}

// Both bounds are inclusive. The first branch compares only with max, so min must be zero or less
// and max must not be negative. A number written as 5.0 is a float to the library and is rejected.
std::int64_t ReadInteger(const Json& value, const std::string& key, std::int64_t min, std::int64_t max,
                         const char* expected) {
    // The parser stores non-negative numbers as unsigned. They must be handled first, since
    // is_number_integer is true for them too and reading 18446744073709551615 as signed would give
    // -1.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) {
            Reject(key, expected);
        }
        return static_cast<std::int64_t>(number);
    }
    if (!value.is_number_integer()) {
        Reject(key, expected);
    }
    // Only signed values get here, such as the negative numbers of a parsed file.
    const auto number = value.get<std::int64_t>();
    if (number < min || number > max) {
        Reject(key, expected);
    }
    return number;
}

// The range check makes the narrowing cast exact: 2147483648 is rejected instead of wrapping to a
// negative number.
int ReadInt32(const Json& value, const std::string& key) {
    return static_cast<int>(ReadInteger(value, key, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), "a 32-bit integer"));
}

std::int64_t ReadInt64(const Json& value, const std::string& key) {
    return ReadInteger(value, key, std::numeric_limits<std::int64_t>::min(),
                       std::numeric_limits<std::int64_t>::max(), "a 64-bit integer");
}

// Accepts only JSON's own true and false; 0, 1 and the string "true" are rejected.
bool ReadBool(const Json& value, const std::string& key) {
    if (!value.is_boolean()) {
        Reject(key, "true or false");
    }
    return value.get<bool>();
}

// Needed before any key lookup: find on an array or a string merely reports no match, so such a
// value would pass as a record full of defaults.
const Json& ObjectOf(const Json& json, const std::string& what) {
    if (!json.is_object()) {
        Reject(what, "a JSON object");
    }
    return json;
}

// Calls read(value) when the key is present; a missing key keeps the field's default.
template <typename Read> void IfPresent(const Json& object, const char* key, Read read) {
    // A key whose value is null counts as present, so the reader gets the null and rejects it.
    const auto found = object.find(key);
    if (found != object.end()) {
        read(*found);
    }
}

std::vector<int> ReadIntList(const Json& value, const std::string& key) {
    if (!value.is_array()) {
        Reject(key, "an array of integers");
    }
    std::vector<int> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The index goes into the key, so a bad third entry of _recipes is reported as
        // "_recipes[2]".
        list.push_back(ReadInt32(value[i], key + "[" + std::to_string(i) + "]"));
    }
    return list;
}

template <typename Record> std::vector<Record> ReadRecordList(const Json& value, const std::string& key) {
    if (!value.is_array()) {
        Reject(key, "an array of objects");
    }
    std::vector<Record> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Checked here although from_json checks again, because only this place knows the index. A
        // bad field inside a record is still reported by its bare name, such as "Count".
        ObjectOf(value[i], key + "[" + std::to_string(i) + "]");
        list.push_back(value[i].get<Record>());
    }
    return list;
}

} // namespace

void to_json(Json& json, const SerializableIngredientData& record) {
    // Starts from an empty object, so nothing that json held before is kept.
    json = Json::object();
    json["ID"] = record.ID;
    json["Count"] = record.Count;
}

void from_json(const Json& json, SerializableIngredientData& record) {
    ObjectOf(json, "ingredient record");
    // Resets the record first, so a missing key gives the default and not a value left from
    // earlier use.
    record = SerializableIngredientData();
    IfPresent(json, "ID", [&](const Json& v) { record.ID = ReadInt32(v, "ID"); });
    IfPresent(json, "Count", [&](const Json& v) { record.Count = ReadInt32(v, "Count"); });
}

void to_json(Json& json, const SerializableBushMetaData& record) {
    json = Json::object();
    json["EntityID"] = record.EntityID;
    json["BushID"] = record.BushID;
    json["Position"] = record.Position;
    // Written as the raw tick count; from_json checks its range when it is read back.
    json["RestoringTime"] = record.RestoringTime;
}

void from_json(const Json& json, SerializableBushMetaData& record) {
    ObjectOf(json, "bush record");
    record = SerializableBushMetaData();
    IfPresent(json, "EntityID", [&](const Json& v) { record.EntityID = ReadInt32(v, "EntityID"); });
    IfPresent(json, "BushID", [&](const Json& v) { record.BushID = ReadInt32(v, "BushID"); });
    IfPresent(json, "Position", [&](const Json& v) { record.Position = ReadInt32(v, "Position"); });
    IfPresent(json, "RestoringTime", [&](const Json& v) {
        // The ticks become a date-time when the garden is built; one outside its range could not.
        record.RestoringTime = ReadInteger(v, "RestoringTime", common::DateTime::MIN_TICKS,
                                           common::DateTime::MAX_TICKS, "ticks of a date-time");
    });
}

// Takes the interface, so any implementation of a profile can be written, while reading fills only
// a PlayerProfileEntity.
void to_json(Json& json, const IPlayerProfileEntity& profile) {
    json = Json::object();
    json["_entityID"] = profile.EntityID();
    json["_goldData"] = profile.GoldData();
    // The library converts the vector element by element through the record overload above; an
    // empty one becomes [].
    json["_ingredientsData"] = profile.IngredientsData();
    json["_bushesMetaData"] = profile.BushesMetaData();
    json["_recipes"] = profile.Recipes();
    json["_adsTrackingConsent"] = profile.AdsTrackingConsent();
    const std::shared_ptr<std::vector<int>> steps = profile.TutorialPassedSteps();
    // The interface does not rule out a null list; it is written as [] and so reads back as an
    // empty list.
    json["_tutorialPassedSteps"] = steps ? *steps : std::vector<int>();
    json["_musicOn"] = profile.MusicOn();
    json["_soundOn"] = profile.SoundOn();
    json["_privacyPolicyConsent"] = profile.PrivacyPolicyConsent();
    json["_rewardedGoldDelay"] = profile.RewardedGoldDelay();
}

// Gathers every value in locals and assigns the profile last, so a read that throws halfway leaves
// the profile as it was.
void from_json(const Json& json, PlayerProfileEntity& profile) {
    ObjectOf(json, "profile");
    // These defaults repeat the member initialisers of PlayerProfileEntity and must stay equal to
    // them, so that a missing key gives the same value as a default-built profile.
    int entityId = 0;
    int gold = 0;
    std::vector<SerializableIngredientData> ingredients;
    std::vector<SerializableBushMetaData> bushes;
    std::vector<int> recipes;
    int adsTrackingConsent = 0;
    auto steps = std::make_shared<std::vector<int>>();
    bool musicOn = false;
    bool soundOn = false;
    bool privacyPolicyConsent = false;
    std::int64_t rewardedGoldDelay = 0;

    IfPresent(json, "_entityID", [&](const Json& v) { entityId = ReadInt32(v, "_entityID"); });
    IfPresent(json, "_goldData", [&](const Json& v) { gold = ReadInt32(v, "_goldData"); });
    IfPresent(json, "_ingredientsData", [&](const Json& v) {
        ingredients = ReadRecordList<SerializableIngredientData>(v, "_ingredientsData");
    });
    IfPresent(json, "_bushesMetaData", [&](const Json& v) {
        bushes = ReadRecordList<SerializableBushMetaData>(v, "_bushesMetaData");
    });
    IfPresent(json, "_recipes", [&](const Json& v) { recipes = ReadIntList(v, "_recipes"); });
    IfPresent(json, "_adsTrackingConsent",
              [&](const Json& v) { adsTrackingConsent = ReadInt32(v, "_adsTrackingConsent"); });
    // Fills the list made above, so the pointer stays valid whether or not the key is present.
    IfPresent(json, "_tutorialPassedSteps",
              [&](const Json& v) { *steps = ReadIntList(v, "_tutorialPassedSteps"); });
    IfPresent(json, "_musicOn", [&](const Json& v) { musicOn = ReadBool(v, "_musicOn"); });
    IfPresent(json, "_soundOn", [&](const Json& v) { soundOn = ReadBool(v, "_soundOn"); });
    IfPresent(json, "_privacyPolicyConsent",
              [&](const Json& v) { privacyPolicyConsent = ReadBool(v, "_privacyPolicyConsent"); });
    IfPresent(json, "_rewardedGoldDelay",
              [&](const Json& v) { rewardedGoldDelay = ReadInt64(v, "_rewardedGoldDelay"); });

    // Replaces the tutorial list pointer as well: a list fetched from the profile before this call
    // is no longer the profile's own.
    profile = PlayerProfileEntity(entityId, gold, std::move(ingredients), std::move(bushes),
                                  std::move(recipes), adsTrackingConsent, privacyPolicyConsent,
                                  std::move(steps), musicOn, soundOn, rewardedGoldDelay);
}

} // namespace ov::data
