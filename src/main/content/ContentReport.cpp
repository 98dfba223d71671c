/*
 * Collects problems as plain entries and turns them into text, one line each, for the error that
 * ends a failed load.
 */
#include "main/content/ContentReport.h"

#include <utility>

namespace ov::main {

std::string ContentProblem::Text() const {
    std::string text = file;
    // An empty field is left out, giving "file: message".
    if (!field.empty()) {
        text += ": " + field;
    }
    return text + ": " + message;
}

void ContentReport::Add(std::string file, std::string field, std::string message) {
    _problems.push_back({std::move(file), std::move(field), std::move(message)});
}

std::string ContentReport::Text() const {
    std::string text;
    for (const ContentProblem& problem : _problems) {
        text += problem.Text() + "\n";
    }
    return text;
}

// Copies the problems, so the error outlives the report.
ContentError::ContentError(const ContentReport& report)
    : std::runtime_error("Content cannot be loaded:\n" + report.Text()), _problems(report.Problems()) {}

} // namespace ov::main
