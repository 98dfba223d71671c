#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
class Error;
class Validator;
} // namespace CLI

namespace ov::cli {

// The one style of the tools' command lines (orvanta, orvanta-save, orvanta-content, orvanta-assetgen): a
// bad value reads
//   orvanta: --frames: expected a whole number from 1 to 1892160000, got "abc"
// followed by a pointer to --help, and exits with 2.
class CommandLineStyle {
public:
    static constexpr int EXIT_BAD_USAGE = 2;

    // Digits only, within [min, max]; no sign, no fraction, no empty text.
    static CLI::Validator WholeNumber(std::uint64_t min, std::uint64_t max);
    // A finite number of seconds above 0 and at most max.
    static CLI::Validator Seconds(double max);
    static CLI::Validator OneOf(const std::vector<std::string>& choices);
    // An empty path would count as no path at all.
    static CLI::Validator NonEmptyPath();

    // A value as a message shows it: quoted, and cut when it is long.
    static std::string Quote(const std::string& value);
    // "<program> <version>", the first line help2man and packagers expect of --version.
    static std::string VersionLine(const std::string& program);
    // Adds --version; parsing it throws CLI::CallForVersion carrying VersionLine(program).
    static void AddVersionFlag(CLI::App& app, const std::string& program);

    // What a failed parse of app says: CLI11's own text, but extra words in the order they were given.
    static std::string Describe(const CLI::Error& error, const CLI::App& app);

    // Prints "<program>: <message>" and the hint to run --help; returns EXIT_BAD_USAGE.
    static int ReportBadUsage(const std::string& program, const std::string& message, std::ostream& err);
};

} // namespace ov::cli
