#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFileCodec.h"
#include "businesslogic/save/SaveFormatError.h"
#include "engine/core/PosixFileSystem.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace ov::businesslogic;

constexpr int EXIT_BAD_USAGE = 2;

// A file that cannot be read is refused by the file layer, like the game's loader does.
std::string ReadFileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw SaveFormatError(SaveLayer::File, "cannot open " + path);
    }
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw SaveFormatError(SaveLayer::File, "cannot read " + path);
    }
    return bytes;
}

std::string SecurityKey(const std::optional<std::string>& keyOption, const std::string& settingsPath) {
    if (keyOption) {
        return *keyOption;
    }
    if (std::optional<std::string> key = SaveFileCodec::ReadSecurityKey(settingsPath)) {
        return *key;
    }
    throw CLI::ValidationError("--key",
                               "no player settings at " + settingsPath + "; give the key with --key");
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads, writes and checks Orvanta save files."};
    app.require_subcommand(1);

    std::optional<std::string> key;
    std::string settingsPath = std::string(ORVANTA_ASSETS_DIR) + "/content/player_settings.json";
    app.add_option("--key", key, "the save-file key (else the player settings' _securityKey)");
    app.add_option("--settings", settingsPath, "player settings file holding _securityKey")
        ->capture_default_str();

    std::string saveFile;
    std::string jsonFile;
    CLI::App* decode = app.add_subcommand("decode", "print the JSON text of a save file");
    decode->add_option("SAVE_FILE", saveFile, "save file")->required();
    CLI::App* encode = app.add_subcommand("encode", "write a save file from a profile's JSON text");
    encode->add_option("JSON_FILE", jsonFile, "profile JSON")->required();
    encode->add_option("SAVE_FILE", saveFile, "save file to write")->required();
    CLI::App* check = app.add_subcommand("check", "say whether a save file loads, or which layer rejects it");
    check->add_option("SAVE_FILE", saveFile, "save file")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return EXIT_BAD_USAGE;
    }

    try {
        EncryptionService encryption(nullptr, SecurityKey(key, settingsPath));
        const JsonService json;
        if (*encode) {
            std::string bytes;
            try {
                bytes = SaveFileCodec::Encode(ReadFileBytes(jsonFile), encryption, json);
            } catch (const JsonError& error) {
                std::cerr << jsonFile << ": " << error.what() << '\n';
                return 1;
            }
            engine::PosixFileSystem().WriteAtomically(saveFile, bytes, ov::common::FileDurability::Synced);
            return 0;
        }
        const std::string text = SaveFileCodec::Decode(ReadFileBytes(saveFile), encryption, json, !*decode);
        if (*decode) {
            std::cout << text << '\n';
        } else {
            std::cout << "ok\n";
        }
        return 0;
    } catch (const CLI::ValidationError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_BAD_USAGE;
    } catch (const SaveFormatError& error) {
        std::cerr << "rejected by the " << ToString(error.Layer()) << " layer: " << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
