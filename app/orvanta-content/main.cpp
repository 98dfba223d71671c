/*
 * Hands the arguments after the program name to the content tool.
 */
#include "orvanta-content/ContentTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    return ov::main::ContentTool::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
