#pragma once

#include "common/locator/ILocator.h"
#include "data/entity/IBushMetaData.h"
#include "data/entity/IGardenEntity.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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

    struct Arguments {
        std::optional<int> bushID;
        // The command line without the flag and its value, for the platform's own parser.
        std::vector<std::string> rest;
        // Set when the flag is malformed (no value, not a number).
        std::string error;
    };

    static Arguments Parse(int argc, const char* const* argv);

    // The first bush of the garden, in garden order, whose bush entity has that identity.
    static std::shared_ptr<data::IBushMetaData> SelectBush(const data::IGardenEntity& garden, int bushID);
    // The last step of start-up: fills the garden from the profile as the garden scene would, then loads
    // the level of the selected bush. Throws StartLevelError for an unknown or absent bush.
    static void Load(const common::ILocator& appLocator, int bushID);
};

} // namespace ov::main
