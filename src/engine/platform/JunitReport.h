#pragma once

#include <string>
#include <vector>

namespace engine {

// One assertion of a script run, as a CI system reads it.
struct JunitCase {
    enum class Outcome { SKIPPED, PASSED, FAILED };

    // "<file>:<line>: <the command's words>".
    std::string name;
    Outcome outcome = Outcome::SKIPPED;
    // Seconds of the engine's clock the assertion took.
    double seconds = 0.0;
    // For a failure: the message, and the error line the run printed.
    std::string message;
    std::string detail;
};

// A JUnit XML document holding one test suite of these cases.
std::string JunitXml(const std::string& suiteName, const std::vector<JunitCase>& cases);

} // namespace engine
