#include "businesslogic/service/GardenService.h"

#include "businesslogic/context/IAppContext.h"

#include <algorithm>
#include <utility>

namespace ov::businesslogic {

GardenService::GardenService(const std::shared_ptr<common::ILocator>& locator)
    : _metaContext(locator->Get<IAppContext>()->GetMetaContext()), _locator(locator) {}

bool GardenService::UpdateGarden(const data::IGardenEntity& data) {
    const auto& saved = data.BushesMetaData();
    auto& current = _metaContext->Garden()->BushesMetaData();
    if (current.Count() >= saved.Count()) {
        return false;
    }
    for (const auto& [entityID, bush] : saved) {
        if (!current.Contains(entityID)) {
            current.Add(entityID, bush);
        }
    }
    _onUpdateGarden.Invoke();
    return true;
}

bool GardenService::AddNewBush(const std::shared_ptr<data::IBushMetaData>& bushMetaData) {
    if (bushMetaData == nullptr || bushMetaData->BushEntity() == nullptr) {
        return false;
    }
    _metaContext->Garden()->BushesMetaData().Add(bushMetaData->EntityID(), bushMetaData);
    _onAddNewBush.Invoke(bushMetaData);
    return true;
}

std::vector<int> GardenService::GetBushPositions() const {
    std::vector<int> positions;
    for (const auto& entry : _metaContext->Garden()->BushesMetaData()) {
        positions.push_back(entry.second->Position());
    }
    for (const auto& kept : _keptBushes) {
        if (kept.Position >= 0) {
            positions.push_back(kept.Position);
        }
    }
    return positions;
}

void GardenService::KeepUnknownBushes(std::vector<data::SerializableBushMetaData> bushes) {
    _keptBushes = std::move(bushes);
}

int GardenService::NextBushEntityID() const {
    // The count alone could collide once identities have gaps (a kept bush numbered past the others).
    const auto& garden = _metaContext->Garden()->BushesMetaData();
    int next = static_cast<int>(garden.Count() + _keptBushes.size());
    for (const auto& entry : garden) {
        next = std::max(next, entry.first + 1);
    }
    for (const auto& kept : _keptBushes) {
        next = std::max(next, kept.EntityID + 1);
    }
    return next;
}

} // namespace ov::businesslogic
