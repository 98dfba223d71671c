/*
 * Repairs a loaded profile in two independent passes, one over the ingredients and one over the
 * bushes, both adding their lines to one shared list of changes. That list also decides the
 * result: if it is empty the profile is copied as it is, otherwise a new one is built from the
 * repaired lists and the untouched fields.
 */
#include "businesslogic/save/SaveProfileMender.h"

#include "businesslogic/service/BushIdentity.h"

#include <set>
#include <utility>

namespace ov::businesslogic {
namespace {

std::vector<data::SerializableBushMetaData>
WithDistinctIdentities(const std::vector<data::SerializableBushMetaData>& bushes,
                       std::vector<std::string>& changes) {
    // Holds the identities of all bushes, later ones included, so that Next is told about those
    // the loop has not reached yet.
    std::vector<int> taken;
    for (const auto& bush : bushes) {
        taken.push_back(bush.EntityID);
    }
    std::vector<data::SerializableBushMetaData> mended;
    std::set<int> seen;
    for (data::SerializableBushMetaData bush : bushes) {
        // The first bush with an identity keeps it. For 4, 7, 4 the first two are inserted, and
        // the third fails to insert and gets a new identity.
        if (!seen.insert(bush.EntityID).second) {
            const int identity = BushIdentity::Next(taken);
            // Recorded at once, so the next duplicate is given an identity with this one already
            // counted as taken.
            taken.push_back(identity);
            seen.insert(identity);
            changes.push_back("two bushes have EntityID " + std::to_string(bush.EntityID) + "; the bush " +
                              std::to_string(bush.BushID) + " at position " + std::to_string(bush.Position) +
                              " now has EntityID " + std::to_string(identity));
            bush.EntityID = identity;
        }
        mended.push_back(bush);
    }
    return mended;
}

std::vector<data::SerializableIngredientData>
WithoutNegativeCounts(const std::vector<data::SerializableIngredientData>& ingredients,
                      std::vector<std::string>& changes) {
    std::vector<data::SerializableIngredientData> kept;
    for (const auto& ingredient : ingredients) {
        // A count of zero is valid and stays; only values below zero are dropped.
        if (ingredient.Count < 0) {
            changes.push_back("ingredient " + std::to_string(ingredient.ID) + " has the negative count " +
                              std::to_string(ingredient.Count) + "; it is dropped");
            continue;
        }
        kept.push_back(ingredient);
    }
    return kept;
}

} // namespace

MendedProfile SaveProfileMender::Mend(const data::PlayerProfileEntity& profile) {
    std::vector<std::string> changes;
    // The ingredient pass runs first, so its lines come before the bush lines in Changes.
    auto ingredients = WithoutNegativeCounts(profile.IngredientsData(), changes);
    auto bushes = WithDistinctIdentities(profile.BushesMetaData(), changes);
    if (changes.empty()) {
        return MendedProfile{profile, {}};
    }
    return MendedProfile{
        data::PlayerProfileEntity(profile.EntityID(), profile.GoldData(), std::move(ingredients),
                                  std::move(bushes), profile.Recipes(), profile.AdsTrackingConsent(),
                                  profile.PrivacyPolicyConsent(), profile.TutorialPassedSteps(),
                                  profile.MusicOn(), profile.SoundOn(), profile.RewardedGoldDelay()),
        std::move(changes)};
}

} // namespace ov::businesslogic
