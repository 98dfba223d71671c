/*
 * Converts live ingredients and bushes to plain records that refer to content by number, and
 * resolves those numbers again through the game-settings factory. The direction to records needs
 * no lookup, while the way back depends on the current content and gives null for a number it
 * lacks. UnknownIngredients and UnknownBushes pick out those same records, so that a caller can
 * keep them.
 */
#include "businesslogic/save/SerializeService.h"

#include "data/entity/IBushMetaData.h"
#include "data/entity/IIngredientData.h"
#include "data/entity/impl/BushMetaData.h"
#include "data/structure/OVPair.h"

#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace ov::businesslogic {

// The locator must not be null: it is used at once to fetch the factory, which is then held for
// the lookups.
SerializeService::SerializeService(std::shared_ptr<common::ILocator> locator)
    : _locator(locator), _gameSettingsFactory(locator->Get<data::IGameSettingsFactory>()) {
    // A lenient locator answers a missing entry with null; fail here rather than on the first lookup.
    if (_gameSettingsFactory == nullptr) {
        throw std::invalid_argument("SerializeService needs an IGameSettingsFactory in its locator");
    }
}

std::shared_ptr<data::ISerializable>
SerializeService::SerializeItem(const std::shared_ptr<data::ISerializeData>& data) {
    if (const auto ingredient = std::dynamic_pointer_cast<data::IIngredientData>(data)) {
        return std::make_shared<data::SerializableIngredientData>(ingredient->Ingredient()->EntityID(),
                                                                  ingredient->Amount());
    }
    // A null item also fails both casts, so it ends in std::bad_cast like data of a foreign type.
    const auto bush = std::dynamic_pointer_cast<data::IBushMetaData>(data);
    if (bush == nullptr) {
        throw std::bad_cast();
    }
    // Two identities are stored: the planted bush's own EntityID and that of its kind of bush,
    // which becomes BushID. The restoring time is stored as ticks.
    return std::make_shared<data::SerializableBushMetaData>(bush->EntityID(), bush->BushEntity()->EntityID(),
                                                            bush->Position(), bush->RestoringTime().Ticks());
}

std::shared_ptr<data::ISerializeData> SerializeService::DeserializeItem(const data::ISerializable& data) {
    // The pointer form of dynamic_cast gives null on a mismatch, which lets the next record type
    // be tried without an exception.
    if (const auto* ingredient = dynamic_cast<const data::SerializableIngredientData*>(&data)) {
        const auto* entity = _gameSettingsFactory->Ingredients().Find(ingredient->ID);
        if (entity == nullptr) {
            return nullptr;
        }
        return std::make_shared<data::OVPair<std::shared_ptr<data::IIngredientEntity>, int>>(
            *entity, ingredient->Count);
    }
    if (const auto* bush = dynamic_cast<const data::SerializableBushMetaData*>(&data)) {
        // The lookup goes by BushID, the kind of bush; the record's own EntityID is only passed
        // on, so its value never decides whether the bush is known.
        const auto* entity = _gameSettingsFactory->Bushes().Find(bush->BushID);
        if (entity == nullptr) {
            return nullptr;
        }
        // Rebuilds the time from the stored ticks, the counterpart of the Ticks() call in
        // SerializeItem.
        return std::make_shared<data::BushMetaData>(bush->EntityID, *entity, bush->Position,
                                                    common::DateTime(bush->RestoringTime));
    }
    // Since typeid is applied to a reference, the message names the record's actual type and not
    // the interface.
    throw std::invalid_argument(std::string("DeserializeItem does not support ") + typeid(data).name());
}

std::vector<data::SerializableIngredientData>
SerializeService::SerializeList(const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& data) {
    std::vector<data::SerializableIngredientData> records;
    records.reserve(data.Count());
    for (const auto& [ingredient, amount] : data) {
        records.emplace_back(ingredient->EntityID(), amount);
    }
    return records;
}

std::vector<data::SerializableIngredientData>
SerializeService::UnknownIngredients(const std::vector<data::SerializableIngredientData>& records) const {
    std::vector<data::SerializableIngredientData> unknown;
    for (const auto& record : records) {
        // Tests the same ID that DeserializeItem looks up; both must use the same key, or a record
        // could be lost or kept although it is known.
        if (!_gameSettingsFactory->Ingredients().Contains(record.ID)) {
            unknown.push_back(record);
        }
    }
    return unknown;
}

std::vector<data::SerializableBushMetaData>
SerializeService::UnknownBushes(const std::vector<data::SerializableBushMetaData>& records) const {
    std::vector<data::SerializableBushMetaData> unknown;
    for (const auto& record : records) {
        // Tests BushID, not EntityID: a bush is unknown when its kind is gone from the content.
        // Two bushes of a missing kind are both returned.
        if (!_gameSettingsFactory->Bushes().Contains(record.BushID)) {
            unknown.push_back(record);
        }
    }
    return unknown;
}

} // namespace ov::businesslogic
