#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace ov::main {

// The command line of orvanta-content: "check [DIR]" reports every problem of the files the game reads; "bush
// BUSHID PREVIEW.png [--assets DIR]" writes a bush's preview. Exit codes: 0 when the content is sound or the
// preview written, 1 when the content has problems or the preview failed, 2 for a bad command line.
class ContentTool {
public:
    // args excludes the program name.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace ov::main
