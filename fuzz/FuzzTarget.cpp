/*
 * Reports a broken property on stderr, then aborts the process.
 */
#include "FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

namespace ov::fuzz {

void Violated(const std::string& what) {
    std::fprintf(stderr, "fuzz target: %s\n", what.c_str());
    std::abort();
}

} // namespace ov::fuzz
