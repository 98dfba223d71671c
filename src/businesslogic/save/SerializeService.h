/*
 * Declares the converter between live data objects and their serializable records, for single
 * items and for the ingredient map. Two const filters sit beside it, each taking a list of records
 * and returning a list of the same record type.
 */
#pragma once

#include "businesslogic/save/ISerializeService.h"
#include "common/locator/ILocator.h"
#include "data/factory/IGameSettingsFactory.h"

#include <memory>

namespace ov::businesslogic {

class SerializeService : public ISerializeService {
public:
    // Looks up IGameSettingsFactory at once.
    explicit SerializeService(std::shared_ptr<common::ILocator> locator);

    using ISerializeService::SerializeList;

    std::shared_ptr<data::ISerializable>
    SerializeItem(const std::shared_ptr<data::ISerializeData>& data) override;
    std::shared_ptr<data::ISerializeData> DeserializeItem(const data::ISerializable& data) override;
    // Overriding this overload alone would hide the base's other SerializeList overloads from
    // callers of this class; the using-declaration above keeps them visible.
    std::vector<data::SerializableIngredientData>
    SerializeList(const data::OrderedMap<std::shared_ptr<data::IIngredientEntity>, int>& data) override;
    std::vector<data::SerializableIngredientData>
    UnknownIngredients(const std::vector<data::SerializableIngredientData>& records) const override;
    std::vector<data::SerializableBushMetaData>
    UnknownBushes(const std::vector<data::SerializableBushMetaData>& records) const override;

    std::shared_ptr<common::ILocator> GetLocator() const override { return _locator.lock(); }
    void SetLocator(std::shared_ptr<common::ILocator> locator) override { _locator = locator; }

private:
    // Weak, so the service does not keep the locator alive; GetLocator returns null once it is
    // gone.
    std::weak_ptr<common::ILocator> _locator;
    std::shared_ptr<data::IGameSettingsFactory> _gameSettingsFactory;
};

} // namespace ov::businesslogic
