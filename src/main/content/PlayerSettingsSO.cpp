#include "main/content/PlayerSettingsSO.h"

#include <utility>

namespace ov::main {

PlayerSettingsSO::PlayerSettingsSO(std::string assetName) : _name(std::move(assetName)) {}

std::string PlayerSettingsSO::ProfilePath() const {
    return _persistentDataPath + SAVE_FILE_NAME + SAVE_FILE_VERSION;
}

} // namespace ov::main
