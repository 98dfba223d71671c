#pragma once

#include "common/locator/IService.h"
#include "data/entity/IIngredientEntity.h"
#include "data/entity/ISerializable.h"
#include "data/entity/ISerializeData.h"
#include "data/structure/OrderedMap.h"
#include "data/structure/SerializableBushMetaData.h"
#include "data/structure/SerializableIngredientData.h"

#include <memory>
#include <typeinfo>
#include <vector>

namespace ov::businesslogic {

// Live game data (ingredient amounts, planted bushes) to save-file records and back. Content is looked
// up by identity in the game-settings factory; a record whose identity the content lacks turns into null.
class ISerializeService : public common::IService {
public:
    // An IIngredientData becomes a SerializableIngredientData; anything else is taken as an
    // IBushMetaData (other data throws std::bad_cast).
    virtual std::shared_ptr<data::ISerializable>
    SerializeItem(const std::shared_ptr<data::ISerializeData>& data) = 0;

    // SerializeItem of every element, in order; a result that is not a T throws std::bad_cast.
    template <typename T, typename T1>
    std::vector<T> SerializeList(const std::vector<std::shared_ptr<T1>>& data) {
        std::vector<T> records;
        records.reserve(data.size());
        for (const std::shared_ptr<T1>& item : data) {
            const auto record = std::dynamic_pointer_cast<T>(SerializeItem(item));
            if (record == nullptr) {
                throw std::bad_cast();
            }
            records.push_back(*record);
        }
        return records;
    }

    // An OVPair<IIngredientEntity, int> or a BushMetaData; null for an identity the content lacks.
    // Records of other kinds throw std::invalid_argument.
    virtual std::shared_ptr<data::ISerializeData> DeserializeItem(const data::ISerializable& data) = 0;

    // DeserializeItem of every element, in order; a null result stays as a null element at its place.
    template <typename T, typename T2>
    std::vector<std::shared_ptr<T>> DeserializeList(const std::vector<T2>& data) {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(data.size());
        for (const T2& record : data) {
            const std::shared_ptr<data::ISerializeData> item = DeserializeItem(record);
            std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item);
            if (item != nullptr && typed == nullptr) {
                throw std::bad_cast();
            }
            items.push_back(std::move(typed));
        }
        return items;
    }

    // One SerializableIngredientData per entry, in the map's order.
    virtual std::vector<data::SerializableIngredientData>
    SerializeList(const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& data) = 0;

    // The records whose identity the current content lacks, in order: the save keeps writing them back.
    virtual std::vector<data::SerializableIngredientData>
    UnknownIngredients(const std::vector<data::SerializableIngredientData>& records) const = 0;
    virtual std::vector<data::SerializableBushMetaData>
    UnknownBushes(const std::vector<data::SerializableBushMetaData>& records) const = 0;
};

} // namespace ov::businesslogic
