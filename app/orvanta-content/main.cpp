#include "main/content/ContentTool.h"
#include "main/level/viewer/BushPreview.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string>
#include <vector>

namespace {

// "bush BUSHID PREVIEW.png [--assets DIR]": assembles one bush type offscreen and writes its picture.
int RunBush(const std::vector<std::string>& args) {
    CLI::App app("Assemble one bush type offscreen, framed as in the level, and write a PNG preview",
                 "orvanta-content bush");
    std::string bushId;
    std::string path;
    std::string assets = ORVANTA_ASSETS_DIR;
    app.add_option("BUSHID", bushId, "The bush's asset name, BushTypeID or EntityID")->required();
    app.add_option("PREVIEW", path, "The PNG file to write")->required();
    app.add_option("--assets", assets, "The assets folder (holds content/)")->capture_default_str();
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        std::cerr << "orvanta-content bush: " << error.what() << "\nRun with --help for usage.\n";
        return 2;
    }
    return ov::main::BushPreview::Run(assets, bushId, path, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args.front() == "bush") {
        return RunBush({args.begin() + 1, args.end()});
    }
    const int result = ov::main::ContentTool::Run(args, std::cout, std::cerr);
    if (!args.empty() && (args.front() == "--help" || args.front() == "-h")) {
        std::cout
            << "  bush BUSHID PREVIEW.png     Assemble one bush type offscreen and write a PNG preview\n";
    }
    return result;
}
