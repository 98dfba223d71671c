/*
 * Builds the CLI11 validators and the message texts that the tools' command lines share. Each
 * validator returns an empty string for a value it accepts and otherwise a sentence of the form
 * "expected ..., got ...", with the rejected text passed through Quote. The sentences that depend
 * on bounds or choices are put together once and captured by value, so a validator stays usable
 * after the function that made it has returned. After a failed parse, Describe turns the error
 * into text and ReportBadUsage prints such a text and supplies the exit code.
 */
#include "cli/CommandLineStyle.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ostream>

namespace ov::cli {

namespace {

constexpr std::size_t MAX_QUOTED = 40;

// Whole seconds print without a fraction, so the bound in a message reads as typed.
std::string NumberText(double value) {
    // The magnitude limit keeps the cast to long long in range and sends infinity to the other
    // branch: 3600.0 gives "3600", 0.5 gives "0.500000".
    if (value == std::floor(value) && std::abs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    return std::to_string(value);
}

// A plain decimal number and nothing else; false for any other text.
bool ReadDecimal(const std::string& text, double& value) {
#ifdef __cpp_lib_to_chars
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "1.5s" reads 1.5 but leaves stop
    // at the "s" and is refused.
    return error == std::errc() && stop == end;
#else
    // libc++ (the browser build's) reads no floating-point numbers with from_chars. strtod reads the same
    // decimals once what it accepts beyond them is refused: leading space, a plus sign, hexadecimal.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front())) || text.front() == '+' ||
        text.find_first_of("xX") != std::string::npos) {
        return false;
    }
    char* stop = nullptr;
    value = std::strtod(text.c_str(), &stop);
    return stop == text.c_str() + text.size();
#endif
}

} // namespace

CLI::Validator CommandLineStyle::WholeNumber(std::uint64_t min, std::uint64_t max) {
    const std::string expected =
        "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    return CLI::Validator(
        [min, max, expected](std::string& text) -> std::string {
            std::uint64_t value = 0;
            const char* end = text.data() + text.size();
            const auto [stop, error] = std::from_chars(text.data(), end, value);
            const bool digitsOnly = !text.empty() && text.front() != '-' && text.front() != '+';
            // A number too big for 64 bits leaves value at 0, which a min of 0 would let through,
            // so the error code has to be tested as well as the range.
            if (!digitsOnly || error != std::errc() || stop != end || value < min || value > max) {
                return expected + ", got " + Quote(text);
            }
            return {};
        },
        "");
}

CLI::Validator CommandLineStyle::Seconds(double max) {
    const std::string expected = "expected a number of seconds above 0 and at most " + NumberText(max);
    return CLI::Validator(
        [max, expected](std::string& text) -> std::string {
            double value = 0.0;
            // ReadDecimal accepts "inf" and "nan", hence the finiteness test on top of the range.
            if (text.empty() || !ReadDecimal(text, value) || !std::isfinite(value) || !(value > 0.0) ||
                value > max) {
                return expected + ", got " + Quote(text);
            }
            return {};
        },
        "");
}

CLI::Validator CommandLineStyle::OneOf(const std::vector<std::string>& choices) {
    std::string expected = "expected one of";
    for (std::size_t i = 0; i < choices.size(); ++i) {
        expected += (i == 0 ? " " : ", ") + choices[i];
    }
    return CLI::Validator(
        [choices, expected](std::string& text) -> std::string {
            // The match is exact, including case.
            for (const std::string& choice : choices) {
                if (text == choice) {
                    return {};
                }
            }
            return expected + ", got " + Quote(text);
        },
        "");
}

CLI::Validator CommandLineStyle::NonEmptyPath() {
    // Only emptiness is tested; whether the path exists is not looked at here.
    return CLI::Validator(
        [](std::string& text) -> std::string { return text.empty() ? "expected a path, got \"\"" : ""; }, "");
}

std::string CommandLineStyle::Quote(const std::string& value) {
    std::string quoted(1, '"');
    quoted.append(value, 0, std::min(value.size(), MAX_QUOTED));
    // A value of 45 characters shows its first 40, then the dots, the closing quote and "(45
    // characters)"; one of exactly 40 is shown whole.
    if (value.size() > MAX_QUOTED) {
        quoted.append("...\" (").append(std::to_string(value.size())).append(" characters)");
    } else {
        quoted.push_back('"');
    }
    return quoted;
}

std::string CommandLineStyle::VersionLine(const std::string& program) {
    return program + " " + ORVANTA_VERSION;
}

void CommandLineStyle::AddVersionFlag(CLI::App& app, const std::string& program) {
    app.set_version_flag("--version", VersionLine(program), "print the version and exit");
}

std::string CommandLineStyle::Describe(const CLI::Error& error, const CLI::App& app) {
    // The cast is made on a pointer, so an error of another kind yields null instead of throwing.
    if (dynamic_cast<const CLI::ExtrasError*>(&error) == nullptr) {
        return error.what();
    }
    // CLI11 joins the extra words back to front.
    const std::vector<std::string> extras = app.remaining(true);
    std::string message = extras.size() > 1 ? "The following arguments were not expected:"
                                            : "The following argument was not expected:";
    for (const std::string& word : extras) {
        message += " " + word;
    }
    return message;
}

int CommandLineStyle::ReportBadUsage(const std::string& program, const std::string& message,
                                     std::ostream& err) {
    err << program << ": " << message << "\n"
        << "Run " << program << " --help for more information.\n";
    return EXIT_BAD_USAGE;
}

} // namespace ov::cli
