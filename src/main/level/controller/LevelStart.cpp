#include "main/level/controller/LevelStart.h"

#include "businesslogic/context/IAppContext.h"
#include "businesslogic/profile/IPlayerProfileService.h"
#include "businesslogic/service/IGardenService.h"
#include "businesslogic/service/ISceneLoadingService.h"

#include <charconv>
#include <string_view>

namespace ov::main {

namespace {

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

LevelStart::Arguments LevelStart::Parse(int argc, const char* const* argv) {
    Arguments arguments;
    const std::string flag = FLAG;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        std::optional<std::string> value;
        if (argument == flag) {
            if (i + 1 >= argc) {
                arguments.error = flag + " needs a bush identity";
                continue;
            }
            value = argv[++i];
        } else if (argument.rfind(flag + "=", 0) == 0) {
            value = argument.substr(flag.size() + 1);
        } else {
            arguments.rest.push_back(argument);
            continue;
        }
        const auto number = ParseNumber(*value);
        if (!number) {
            arguments.error = flag + ": the bush identity must be a number, not '" + *value + "'";
            continue;
        }
        arguments.bushID = number;
    }
    return arguments;
}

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
    appLocator.Get<businesslogic::ISceneLoadingService>()->LoadLevel(SelectBush(*garden, bushID));
}

} // namespace ov::main
