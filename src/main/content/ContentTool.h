#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ov::main {

// The command line of orvanta-content: "check [DIR]" reports every content problem. Exit codes: 0 when
// the content is sound, 1 when it has problems, 2 for a bad command line.
class ContentTool {
public:
    // args excludes the program name.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace ov::main
