/*
 * Turns ingredient entities into models, reading the icons, title and description through three
 * interfaces of the entity. The overloads for a data object and for a list unpack their input and
 * end in the same check, so an entity lacking one of the interfaces never becomes a model.
 */
#include "adapter/storage/IngredientModelFactory.h"

#include "adapter/storage/IngredientModel.h"
#include "data/entity/IHaveDescription.h"
#include "data/entity/IHaveTitle.h"
#include "data/entity/IIngredientContent.h"

#include <utility>

namespace ov::adapter {

std::shared_ptr<IIngredientModel>
IngredientModelFactory::Create(const std::shared_ptr<data::IIngredientEntity>& entity, int amountData) {
    // A dynamic_cast of a null pointer gives null, so a null entity also ends in the null result
    // below.
    const auto* content = dynamic_cast<const data::IIngredientContent*>(entity.get());
    const auto* title = dynamic_cast<const data::IHaveTitle*>(entity.get());
    const auto* description = dynamic_cast<const data::IHaveDescription*>(entity.get());
    if (content == nullptr || title == nullptr || description == nullptr) {
        return nullptr;
    }
    return std::make_shared<IngredientModel>(
        entity, amountData, content->StorageIcon(), content->InactiveStorageIcon(),
        IngredientModel::Texts{title->Title(), description->Description(), content->QuantityFormat()});
}

std::vector<std::shared_ptr<IIngredientModel>>
IngredientModelFactory::Create(const std::vector<std::shared_ptr<data::IIngredientData>>& data) {
    std::vector<std::shared_ptr<IIngredientModel>> models;
    for (const auto& element : data) {
        // A null element ends the list and is not just skipped: from {a, null, b} at most a gets a
        // model.
        if (element == nullptr) {
            break;
        }
        // A set holds no empty entries: an ingredient that content does not describe is left out.
        if (auto model = Create(element)) {
            models.push_back(std::move(model));
        }
    }
    return models;
}

// The data must not be null, as it is dereferenced at once; the list overload tests each element
// before calling this. The result can still be null.
std::shared_ptr<IIngredientModel>
IngredientModelFactory::Create(std::shared_ptr<data::IIngredientData> data) {
    return Create(data->Ingredient(), data->Amount());
}

} // namespace ov::adapter
