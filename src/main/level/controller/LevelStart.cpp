/*
 * Takes start-up straight into the level of a chosen bush. The garden is filled from the player's
 * profile first, because the search runs over the garden's bushes.
 */
#include "main/level/controller/LevelStart.h"

#include "businesslogic/context/IAppContext.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IGardenService.h"
#include "businesslogic/service/ISceneLoadingService.h"

namespace ov::main {

// Compares the identity inside the bush entity, not the key of the garden's collection, and passes
// over entries without a bush or an entity.
std::shared_ptr<data::IBushMetaData> LevelStart::SelectBush(const data::IGardenEntity& garden, int bushID) {
    for (const auto& [entityID, bush] : garden.BushesMetaData()) {
        if (bush != nullptr && bush->BushEntity() != nullptr && bush->BushEntity()->EntityID() == bushID) {
            return bush;
        }
    }
    throw StartLevelError("the garden has no bush " + std::to_string(bushID) + " to start a level with");
}

void LevelStart::Load(const common::ILocator& appLocator, int bushID) {
    const auto profile = appLocator.Get<businesslogic::IPlayerProfileService>();
    appLocator.Get<businesslogic::IGardenService>()->UpdateGarden(*profile->GetGardenData());
    const auto garden = appLocator.Get<businesslogic::IAppContext>()->GetMetaContext()->Garden();
    // SelectBush runs before LoadLevel is entered, so an unknown identity throws and no scene is
    // loaded.
    appLocator.Get<businesslogic::ISceneLoadingService>()->LoadLevel(SelectBush(*garden, bushID));
}

} // namespace ov::main
