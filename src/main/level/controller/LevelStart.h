#pragma once

#include "common/locator/ILocator.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IGardenEntity.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace ov::main {

// The garden has no bush of the asked identity: the command line reports it with exit code 2.
class StartLevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `orvanta --start-level BUSHID`: the start-up ends in the level of the garden's first bush whose content
// identity is BUSHID (101 for BLUE0) instead of the garden scene.
class LevelStart {
public:
    static constexpr const char* FLAG = "--start-level";
    static constexpr int EXIT_BAD_INPUT = 2;

    // The first bush of the garden, in garden order, whose bush entity has that identity.
    static std::shared_ptr<data::IBushMetaData> SelectBush(const data::IGardenEntity& garden, int bushID);
    // The last step of start-up: fills the garden from the profile as the garden scene would, then loads
    // the level of the selected bush. Throws StartLevelError for an unknown or absent bush.
    static void Load(const common::ILocator& appLocator, int bushID);
};

} // namespace ov::main
