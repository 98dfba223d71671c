/*
 * Adds bushes to the meta context's garden and hands out identities and slots that respect the
 * kept records as well. Kept records never enter the garden map; they only count when positions
 * are listed or a new identity is chosen.
 */
#include "businesslogic/service/GardenService.h"

#include "businesslogic/context/IAppContext.h"
#include "businesslogic/service/BushIdentity.h"

#include <utility>

namespace ov::businesslogic {

GardenService::GardenService(const std::shared_ptr<common::ILocator>& locator)
    : _metaContext(locator->Get<IAppContext>()->GetMetaContext()), _locator(locator) {}

bool GardenService::UpdateGarden(const data::IGardenEntity& data) {
    const auto& saved = data.BushesMetaData();
    auto& current = _metaContext->Garden()->BushesMetaData();
    // Only the counts are compared: with 3 bushes on each side nothing is copied, even if their
    // identities differ.
    if (current.Count() >= saved.Count()) {
        return false;
    }
    for (const auto& [entityID, bush] : saved) {
        // A bush already in the garden wins over the saved one with the same identity; the two are
        // not merged.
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
    // Raised after the insertion, so handlers already find the bush in the garden.
    _onAddNewBush.Invoke(bushMetaData);
    return true;
}

std::vector<int> GardenService::GetBushPositions() const {
    std::vector<int> positions;
    for (const auto& entry : _metaContext->Garden()->BushesMetaData()) {
        positions.push_back(entry.second->Position());
    }
    for (const auto& kept : _keptBushes) {
        // A kept record with a negative position occupies no slot.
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
    std::vector<int> taken;
    for (const auto& entry : _metaContext->Garden()->BushesMetaData()) {
        taken.push_back(entry.first);
    }
    for (const auto& kept : _keptBushes) {
        // With planted bushes 0 and 1 and a kept 5, the next identity is 6, so the kept bush
        // cannot clash with a new one.
        taken.push_back(kept.EntityID);
    }
    return BushIdentity::Next(taken);
}

} // namespace ov::businesslogic
