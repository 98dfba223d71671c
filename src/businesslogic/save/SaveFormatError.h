#pragma once

#include <stdexcept>
#include <string>

namespace ov::businesslogic {

// The layers of the save file, outer to inner (File is the reading itself); a damaged file is rejected
// by exactly one of them.
enum class SaveLayer { File, Container, Base64, Cipher, Json };

// "file", "container", "base64", "cipher", "json": the names log lines and the save tool print.
const char* ToString(SaveLayer layer);

// A save file that one layer cannot decode. Configuration errors (a bad key) are not of this kind.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(SaveLayer layer, const std::string& message);

    SaveLayer Layer() const { return _layer; }

private:
    SaveLayer _layer;
};

} // namespace ov::businesslogic
