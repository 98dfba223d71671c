#include "icons/IconBank.h"
#include "icons/PngWriter.h"
#include "sounds/SoundBank.h"
#include "sounds/WavWriter.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

// Writes the game's generated assets. Every run gives the same bytes, so the build can regenerate them
// freely.
int main(int argc, char** argv) {
    CLI::App app{"orvanta-assetgen: synthesises the game's generated assets"};
    app.require_subcommand(1);

    std::string soundsDir;
    CLI::App* sounds = app.add_subcommand("sounds", "write the game's sounds as WAV files");
    sounds->add_option("--out", soundsDir, "folder to write the WAV files into")->required();

    std::string iconsDir;
    CLI::App* icons = app.add_subcommand("icons", "write the game's icons as PNG files");
    icons->add_option("--out", iconsDir, "folder the icon paths are relative to")->required();

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        std::cerr << "orvanta-assetgen: " << error.what() << "\n"
                  << "Run with --help for usage.\n";
        return 2;
    }

    try {
        if (*sounds) {
            std::filesystem::create_directories(soundsDir);
            for (const ov::assetgen::GeneratedSound& sound : ov::assetgen::SoundBank::All()) {
                ov::assetgen::WavWriter::Write(std::filesystem::path(soundsDir) / sound.file, sound.samples);
            }
        }
        if (*icons) {
            for (const ov::assetgen::GeneratedIcon& icon : ov::assetgen::IconBank::All()) {
                ov::assetgen::PngWriter::Write(std::filesystem::path(iconsDir) / icon.file,
                                               icon.canvas.Width(), icon.canvas.Height(),
                                               icon.canvas.ToRgba8());
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "orvanta-assetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
