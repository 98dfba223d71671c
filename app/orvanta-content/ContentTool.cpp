/*
 * Parses the arguments with CLI11 and runs one of two commands: bush hands over to BushPreview,
 * check prints what GameAssetsChecker reports about the folder. Both fill the same locals during
 * the parse, and nothing is loaded before the parse has succeeded. Results go to out and problems
 * to err, while the return value is the process's exit code.
 */
#include "orvanta-content/ContentTool.h"

#include "cli/CommandLineStyle.h"
#include "main/level/view/GameAssetsChecker.h"
#include "orvanta-content/BushPreview.h"

#include <CLI/CLI.hpp>

#include <algorithm>

namespace ov::main {

namespace {

constexpr const char* PROGRAM = "orvanta-content";

} // namespace

int ContentTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    using Style = cli::CommandLineStyle;
    CLI::App app("Checks the game's content: assets/content and the text table they use.", PROGRAM);
    // Exactly one subcommand must be given, which is why the code after the parse can treat
    // everything that is not bush as check.
    app.require_subcommand(1);
    Style::AddVersionFlag(app, PROGRAM);
    // Shared by check's DIR and bush's --assets. Since only one command runs, the two cannot
    // compete, and the built-in folder stays when neither is given.
    std::string folder = ORVANTA_ASSETS_DIR;
    CLI::App* check = app.add_subcommand(
        "check", "read every file the game reads and report every problem with file and field");
    check
        ->add_option("DIR", folder, "the assets folder (holds content/ and i18n/); the game's own by default")
        ->type_name("DIR");
    std::string bushId;
    std::string previewPath;
    CLI::App* bush = app.add_subcommand(
        "bush", "assemble one bush type offscreen, framed as in the level, and write a PNG preview");
    bush->add_option("BUSHID", bushId, "the bush's asset name, BushTypeID or EntityID")
        ->type_name("ID")
        ->required();
    bush->add_option("PREVIEW", previewPath, "the PNG file to write")->type_name("FILE")->required();
    bush->add_option("--assets", folder, "the assets folder (holds content/); the game's own by default")
        ->type_name("DIR");

    // Looks at the first argument only, so that "chek" is named in the message. An empty list, an
    // empty word and anything starting with a dash, such as --help, are left to CLI11. The empty
    // tests come first because front() needs an element.
    if (!args.empty() && !args.front().empty() && args.front().front() != '-' && args.front() != "check" &&
        args.front() != "bush") {
        return Style::ReportBadUsage(
            PROGRAM, "unknown command " + Style::Quote(args.front()) + " (expected check or bush)", err);
    }
    // CLI11 parses the arguments back to front.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 signals help and version by exceptions derived from ParseError, so their handlers must
    // stand before the ParseError one; otherwise --help would end as bad usage.
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        out << version.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& error) {
        // The bush prefix tells the user which command's arguments were at fault.
        return Style::ReportBadUsage(PROGRAM, (bush->parsed() ? "bush: " : "") + Style::Describe(error, app),
                                     err);
    }

    if (bush->parsed()) {
        return BushPreview::Run(folder, bushId, previewPath, out, err);
    }
    const ContentReport report = GameAssetsChecker::CheckFolder(folder);
    if (report.Empty()) {
        out << "ok: " << folder << "\n";
        return 0;
    }
    // Problems are diagnostics: they go to stderr, so a pipe of stdout sees only the verdict of a clean run.
    for (const ContentProblem& problem : report.Problems()) {
        err << problem.Text() << "\n";
    }
    // The closing count reads "1 problem in" or "2 problems in", followed by the folder.
    err << report.Problems().size() << (report.Problems().size() == 1 ? " problem" : " problems") << " in "
        << folder << "\n";
    return 1;
}

} // namespace ov::main
