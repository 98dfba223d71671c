#include "businesslogic/save/EncryptionService.h"
#include "businesslogic/save/FileService.h"
#include "businesslogic/save/JsonService.h"
#include "businesslogic/save/SaveFileCodec.h"
#include "businesslogic/save/SaveFormatError.h"
#include "cli/CommandLineStyle.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/RegularFileReader.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ov::businesslogic;

using Style = ov::cli::CommandLineStyle;

constexpr const char* PROGRAM = "orvanta-save";
// UnknownCommand accepts just these words, so a new subcommand must be added here as well as to
// the parser, or it is refused before parsing.
const std::vector<std::string> COMMANDS = {"decode", "encode", "check"};

// A command line that cannot work: the message names what was wrong, and the tool exits with 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file that cannot be read is refused by the file layer, like the game's loader does: also a FIFO, a
// device or a file above the save's size limit, before a byte of it is read.
std::string ReadFileBytes(const std::string& path) {
    ov::common::FileBytes file = engine::ReadRegularFile(path, FileService::MAX_SAVE_BYTES);
    if (!file.Read()) {
        throw SaveFormatError(SaveLayer::File, file.Error);
    }
    return std::move(file.Bytes);
}

std::string SecurityKey(const std::optional<std::string>& keyOption, const std::string& settingsPath) {
    if (keyOption) {
        return *keyOption;
    }
    engine::PosixFileSystem fileSystem;
    if (std::optional<std::string> key = SaveFileCodec::ReadSecurityKey(fileSystem, settingsPath)) {
        return *key;
    }
    throw UsageError("--key: no player settings at " + settingsPath + "; give the key with --key");
}

// The input of encode is the user's own text, not a save: a missing one is a wrong argument.
std::string ReadJsonInput(const std::string& path) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        throw UsageError("encode: JSON_FILE " + Style::Quote(path) + " is a folder, not a file");
    }
    // Checked apart from the read so that the message can say the file is missing and not merely
    // unreadable.
    if (!std::filesystem::exists(path, error)) {
        throw UsageError("encode: JSON_FILE " + Style::Quote(path) + " does not exist");
    }
    try {
        // ReadFileBytes reports a refused save; here that is translated to UsageError, so a bad
        // input path does not appear as a rejected save.
        return ReadFileBytes(path);
    } catch (const SaveFormatError&) {
        throw UsageError("encode: JSON_FILE " + Style::Quote(path) + " cannot be read");
    }
}

// The save replaces SAVE_FILE by a rename, which would put a regular file in place of a device, a pipe or a
// folder (as root, /dev/full itself): such a target is a wrong argument.
void RefuseTargetThatIsNoFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw UsageError("encode: SAVE_FILE " + Style::Quote(path) + " exists and is not a regular file");
    }
}

// The key is checked before any file is touched, and a key of the wrong size is a wrong argument.
EncryptionService Encryption(const std::optional<std::string>& keyOption, const std::string& settingsPath) {
    try {
        // SecurityKey may throw UsageError, which is no invalid_argument and so passes this
        // handler with its own message intact.
        return EncryptionService(nullptr, SecurityKey(keyOption, settingsPath));
    } catch (const std::invalid_argument& error) {
        // Blames the option the key came from: --key when it was given, otherwise the settings
        // file.
        throw UsageError(std::string(keyOption ? "--key: " : "--settings: ") + error.what());
    }
}

// CLI11 reports an unknown first word as a missing subcommand; name the word instead.
std::optional<std::string> UnknownCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // These options take the next word as their value, so it is skipped: in "--key check
        // decode FILE" the command is decode, not check. A new option with a separate value must
        // be added here.
        if (arg == "--key" || arg == "--settings") {
            ++i;
            continue;
        }
        // Other options, including the joined form --key=VALUE, carry no separate word to skip.
        if (arg.empty() || arg.front() == '-') {
            continue;
        }
        for (const std::string& command : COMMANDS) {
            // The first plain word settles the matter; later ones, such as file names, are not
            // looked at.
            if (arg == command) {
                return std::nullopt;
            }
        }
        return arg;
    }
    // No plain word at all is left to the parser, which reports the missing subcommand or prints
    // the help.
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads, writes and checks Orvanta save files.", PROGRAM};
    app.require_subcommand(1);
    // The options may stand before or after the subcommand.
    app.fallthrough();
    Style::AddVersionFlag(app, PROGRAM);

    std::optional<std::string> key;
    std::string settingsPath = std::string(ORVANTA_ASSETS_DIR) + "/content/player_settings.json";
    // On the tool and on each command alike, so either side of the command takes them and every --help
    // lists them.
    const auto addKeyOptions = [&key, &settingsPath](CLI::App& to) {
        to.add_option("--key", key, "the save-file key (else the player settings' _securityKey)")
            ->type_name("TEXT");
        to.add_option("--settings", settingsPath,
                      "player settings file holding _securityKey; the game's own by default")
            ->type_name("FILE");
    };
    addKeyOptions(app);

    std::string saveFile;
    std::string jsonFile;
    CLI::App* decode = app.add_subcommand("decode", "print the JSON text of a save file");
    decode->add_option("SAVE_FILE", saveFile, "save file")->type_name("FILE")->required();
    CLI::App* encode = app.add_subcommand("encode", "write a save file from a profile's JSON text");
    encode->add_option("JSON_FILE", jsonFile, "profile JSON")->type_name("FILE")->required();
    encode->add_option("SAVE_FILE", saveFile, "save file to write")->type_name("FILE")->required();
    bool force = false;
    encode->add_flag("--force", force, "write the save even when the JSON holds keys no profile field reads");
    CLI::App* check = app.add_subcommand("check", "say whether a save file loads, or which layer rejects it");
    check->add_option("SAVE_FILE", saveFile, "save file")->type_name("FILE")->required();
    for (CLI::App* command : {decode, encode, check}) {
        addKeyOptions(*command);
    }

    if (const std::optional<std::string> unknown = UnknownCommand(argc, argv)) {
        return Style::ReportBadUsage(
            PROGRAM, "unknown command " + Style::Quote(*unknown) + " (expected decode, encode or check)",
            std::cerr);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return Style::ReportBadUsage(PROGRAM, Style::Describe(error, app), std::cerr);
    }

    try {
        EncryptionService encryption = Encryption(key, settingsPath);
        const JsonService json;
        if (*encode) {
            RefuseTargetThatIsNoFile(saveFile);
            const std::string text = ReadJsonInput(jsonFile);
            std::string bytes;
            std::vector<std::string> unknown;
            try {
                bytes = SaveFileCodec::Encode(text, encryption, json);
                unknown = SaveFileCodec::UnknownKeys(text, json);
            } catch (const JsonError& error) {
                std::cerr << PROGRAM << ": " << jsonFile << ": " << error.what() << '\n';
                return 1;
            }
            for (const std::string& field : unknown) {
                std::cerr << PROGRAM << ": " << jsonFile << ": warning: " << Style::Quote(field)
                          << " is no field of a profile; the save would not keep it\n";
            }
            if (!unknown.empty() && !force) {
                std::cerr << PROGRAM
                          << ": nothing written; check the keys' spelling, or give --force to write "
                          << "the save without them\n";
                return 1;
            }
            engine::PosixFileSystem().WriteAtomically(saveFile, bytes, ov::common::FileDurability::Synced);
            return 0;
        }
        const std::string text = SaveFileCodec::Decode(ReadFileBytes(saveFile), encryption, json, !*decode);
        if (*decode) {
            std::cout << text << '\n';
            return 0;
        }
        // The game loads such a file only after changing it, so it is not reported as sound.
        const std::vector<std::string> mends = SaveFileCodec::Mends(text, json);
        for (const std::string& mend : mends) {
            std::cerr << "mended when the game loads it: " << mend << '\n';
        }
        if (!mends.empty()) {
            return 1;
        }
        std::cout << "ok\n";
        return 0;
    } catch (const UsageError& error) {
        return Style::ReportBadUsage(PROGRAM, error.what(), std::cerr);
    } catch (const SaveFormatError& error) {
        std::cerr << PROGRAM << ": rejected by the " << ToString(error.Layer()) << " layer: " << error.what()
                  << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << PROGRAM << ": " << error.what() << '\n';
        return 1;
    }
}
