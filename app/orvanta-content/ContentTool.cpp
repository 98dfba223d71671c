#include "orvanta-content/ContentTool.h"

#include "main/content/ContentChecker.h"
#include "orvanta-content/BushPreview.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace ov::main {

int ContentTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App app("Checks the game's content: assets/content and the text table they use.", "orvanta-content");
    app.require_subcommand(1);
    std::string folder = ORVANTA_ASSETS_DIR;
    CLI::App* check =
        app.add_subcommand("check", "Load all content and report every problem with file and field");
    check->add_option("DIR", folder, "The assets folder (holds content/ and i18n/)")->capture_default_str();
    std::string bushId;
    std::string previewPath;
    CLI::App* bush = app.add_subcommand(
        "bush", "Assemble one bush type offscreen, framed as in the level, and write a PNG preview");
    bush->add_option("BUSHID", bushId, "The bush's asset name, BushTypeID or EntityID")->required();
    bush->add_option("PREVIEW", previewPath, "The PNG file to write")->required();
    bush->add_option("--assets", folder, "The assets folder (holds content/)")->capture_default_str();

    if (!args.empty() && !args.front().empty() && args.front().front() != '-' && args.front() != "check" &&
        args.front() != "bush") {
        err << "orvanta-content: unknown command \"" << args.front() << "\"\nRun with --help for usage.\n";
        return 2;
    }
    // CLI11 parses the arguments back to front.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::ParseError& error) {
        err << (bush->parsed() ? "orvanta-content bush: " : "orvanta-content: ") << error.what() << "\n"
            << "Run with --help for usage.\n";
        return 2;
    }

    if (bush->parsed()) {
        return BushPreview::Run(folder, bushId, previewPath, out, err);
    }
    const ContentReport report = ContentChecker::CheckFolder(folder);
    if (report.Empty()) {
        out << "ok: " << folder << "\n";
        return 0;
    }
    for (const ContentProblem& problem : report.Problems()) {
        out << problem.Text() << "\n";
    }
    out << report.Problems().size() << (report.Problems().size() == 1 ? " problem" : " problems") << " in "
        << folder << "\n";
    return 1;
}

} // namespace ov::main
