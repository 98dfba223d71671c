#pragma once

#include "data/entity/ISerializable.h"

namespace ov::data {

// Save-file record of one ingredient amount; ID is the ingredient's EntityID.
struct SerializableIngredientData : public ISerializable {
    int ID = 0;
    int Count = 0;

    SerializableIngredientData() = default;
    SerializableIngredientData(int id, int count) : ID(id), Count(count) {}

    friend bool operator==(const SerializableIngredientData& a, const SerializableIngredientData& b) {
        return a.ID == b.ID && a.Count == b.Count;
    }
};

} // namespace ov::data
