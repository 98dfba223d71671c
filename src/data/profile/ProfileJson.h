#pragma once

#include "data/profile/PlayerProfileEntity.h"
#include "data/structure/SerializableBushMetaData.h"
#include "data/structure/SerializableIngredientData.h"

#include <nlohmann/json.hpp>

namespace ov::data {

// The save file's JSON mapping of the profile and its records: keys are the field names, in field order.
// Reading matches keys by name, ignores unknown ones and leaves missing ones at their default; a value
// of the wrong type or out of its range throws std::invalid_argument naming the key.
void to_json(nlohmann::ordered_json& json, const SerializableIngredientData& record);
void from_json(const nlohmann::ordered_json& json, SerializableIngredientData& record);
void to_json(nlohmann::ordered_json& json, const SerializableBushMetaData& record);
void from_json(const nlohmann::ordered_json& json, SerializableBushMetaData& record);

void to_json(nlohmann::ordered_json& json, const IPlayerProfileEntity& profile);
void from_json(const nlohmann::ordered_json& json, PlayerProfileEntity& profile);

} // namespace ov::data
