#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ov::main {

// One thing wrong with the content: the file, the field within it ("Blueberry._initialState") and why.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;

    // "file: field: message"
    std::string Text() const;
};

// Every problem found while loading or checking content, in the order found.
class ContentReport {
public:
    void Add(std::string file, std::string field, std::string message);

    const std::vector<ContentProblem>& Problems() const { return _problems; }
    bool Empty() const { return _problems.empty(); }
    // One problem per line.
    std::string Text() const;

private:
    std::vector<ContentProblem> _problems;
};

// Content that cannot be used; the message lists every problem with its file and field.
class ContentError : public std::runtime_error {
public:
    explicit ContentError(const ContentReport& report);

    const std::vector<ContentProblem>& Problems() const { return _problems; }

private:
    std::vector<ContentProblem> _problems;
};

} // namespace ov::main
