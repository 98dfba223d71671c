/*
 * Offers three subcommands that synthesise sounds, app icons or web page icons and write them to
 * the folder given with --out. The command line is parsed in full before any output is made, and
 * usage errors leave through CommandLineStyle with its return value. The chosen bank then hands
 * over finished samples or canvases, which the matching writer turns into files. An exception
 * thrown during that work becomes a message on stderr and exit code 1.
 */
#include "icons/EconomyIcons.h"
#include "icons/IconBank.h"
#include "icons/PngWriter.h"
#include "icons/TutorialIcons.h"
#include "icons/WebIcons.h"
#include "sounds/SoundBank.h"
#include "sounds/WavWriter.h"

#include "cli/CommandLineStyle.h"

#include <CLI/CLI.hpp>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

// Writes the game's generated assets. Every run gives the same bytes, so the build can regenerate them
// freely.
int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's generated assets.", "orvanta-assetgen"};
    // Exactly one subcommand per run, so a call without one is an error and not a silent success.
    app.require_subcommand(1);
    ov::cli::CommandLineStyle::AddVersionFlag(app, "orvanta-assetgen");

    std::string soundsDir;
    CLI::App* sounds = app.add_subcommand("sounds", "write the game's sounds as WAV files");
    sounds->add_option("--out", soundsDir, "folder to write the WAV files into")
        ->type_name("DIR")
        ->required();

    std::string iconsDir;
    CLI::App* icons = app.add_subcommand("icons", "write the game's icons as PNG files");
    icons->add_option("--out", iconsDir, "folder the icon paths are relative to")
        ->type_name("DIR")
        ->required();

    std::string webIconsDir;
    CLI::App* webIcons =
        app.add_subcommand("web-icons", "write the browser page's icons as PNG and ICO files");
    webIcons->add_option("--out", webIconsDir, "folder to write the icons into")->required();

    // CLI11 reports an unknown first word as a missing subcommand; name the word instead.
    if (argc > 1 && argv[1][0] != '-' && std::string(argv[1]) != "sounds" &&
        std::string(argv[1]) != "icons" && std::string(argv[1]) != "web-icons") {
        // Arguments starting with a dash are left to the parser, so --help still reaches it. The
        // names tested above must match the add_subcommand calls, or a newly added command would
        // be refused here before parsing.
        return ov::cli::CommandLineStyle::ReportBadUsage("orvanta-assetgen",
                                                         "unknown command " +
                                                             ov::cli::CommandLineStyle::Quote(argv[1]) +
                                                             " (expected sounds, icons or web-icons)",
                                                         std::cerr);
    }
    // Help and version requests derive from ParseError, so their handlers must stand before the
    // general one; otherwise asking for help would be reported as bad usage.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        return app.exit(help);
    } catch (const CLI::CallForVersion& version) {
        return app.exit(version);
    } catch (const CLI::ParseError& error) {
        return ov::cli::CommandLineStyle::ReportBadUsage(
            "orvanta-assetgen", ov::cli::CommandLineStyle::Describe(error, app), std::cerr);
    }

    try {
        if (*sounds) {
            std::filesystem::create_directories(soundsDir);
            for (const ov::assetgen::GeneratedSound& sound : ov::assetgen::SoundBank::All()) {
                ov::assetgen::WavWriter::Write(std::filesystem::path(soundsDir) / sound.file, sound.samples);
            }
        }
        if (*icons) {
            // The braced list is built before the loop starts, so all three banks are drawn in
            // memory before the first icon is written.
            for (const auto& bank : {ov::assetgen::IconBank::All(), ov::assetgen::EconomyIcons::All(),
                                     ov::assetgen::TutorialIcons::All()}) {
                for (const ov::assetgen::GeneratedIcon& icon : bank) {
                    ov::assetgen::PngWriter::Write(std::filesystem::path(iconsDir) / icon.file,
                                                   icon.canvas.Width(), icon.canvas.Height(),
                                                   icon.canvas.ToRgba8());
                }
            }
        }
        if (*webIcons) {
            ov::assetgen::WebIcons::Write(webIconsDir);
        }
    } catch (const std::exception& error) {
        // Files written before the failure stay on disk.
        std::cerr << "orvanta-assetgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
