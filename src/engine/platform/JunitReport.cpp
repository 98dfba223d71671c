/*
 * Renders the results of a script run as JUnit XML, built up in one string. A first pass over the
 * cases totals the counts and times, because the opening tags carry them ahead of the cases; a
 * second pass writes one element per case. Names and messages go through the escaping helper,
 * which serves attributes and element text alike.
 */
#include "engine/platform/JunitReport.h"

#include <cstdio>

namespace engine {
namespace {

// Also drops the control characters XML 1.0 cannot hold, so any message yields a readable document.
std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            // The cast matters where char is signed: bytes of multi-byte UTF-8 characters would be
            // negative there and get dropped as control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') {
                out += c;
            }
        }
    }
    return out;
}

// Three decimals, so 0.0166 is written as 0.017.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

std::string JunitXml(const std::string& suiteName, const std::vector<JunitCase>& cases) {
    int failures = 0;
    int skipped = 0;
    double total = 0.0;
    for (const JunitCase& test : cases) {
        failures += test.outcome == JunitCase::Outcome::FAILED ? 1 : 0;
        skipped += test.outcome == JunitCase::Outcome::SKIPPED ? 1 : 0;
        total += test.seconds;
    }
    // Both the root and the suite element use these counts, as there is just one suite. Passed
    // cases have no count of their own: 5 tests with 1 failure and 1 skipped leave 3 passed.
    const std::string counts = " tests=\"" + std::to_string(cases.size()) + "\" failures=\"" +
                               std::to_string(failures) + "\" errors=\"0\" skipped=\"" +
                               std::to_string(skipped) + "\" time=\"" + Seconds(total) + "\"";
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<testsuites" + counts + ">\n";
    xml += "  <testsuite name=\"" + Escaped(suiteName) + "\"" + counts + ">\n";
    for (const JunitCase& test : cases) {
        xml += "    <testcase classname=\"" + Escaped(suiteName) + "\" name=\"" + Escaped(test.name) +
               "\" time=\"" + Seconds(test.seconds) + "\"";
        switch (test.outcome) {
        case JunitCase::Outcome::PASSED:
            xml += "/>\n";
            break;
        case JunitCase::Outcome::SKIPPED:
            // SKIPPED is the initial outcome of a case, so one that was never given a result ends
            // up here.
            xml += ">\n      <skipped message=\"the run ended before it\"/>\n    </testcase>\n";
            break;
        case JunitCase::Outcome::FAILED:
            xml += ">\n      <failure message=\"" + Escaped(test.message) + "\">" + Escaped(test.detail) +
                   "</failure>\n    </testcase>\n";
            break;
        }
    }
    xml += "  </testsuite>\n</testsuites>\n";
    return xml;
}

} // namespace engine
