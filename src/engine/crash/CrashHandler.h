#pragma once

#include <string>

namespace engine {

// Leaves a report when the process dies: on a fatal signal (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) or
// std::terminate it writes "crash-<UTC date>-<time>-<pid>.txt" into the report folder, with the reason and
// the stack of the crashing thread (symbol names first, then demangled), and then lets the process die as
// it would have. It writes that one new file and touches nothing else, the save file included. The browser
// build has no such handler (web/CrashHandler.cpp): a crash there is an uncaught error in the console.
class CrashHandler {
public:
    static constexpr const char* REPORT_PREFIX = "crash-";
    static constexpr const char* REPORT_SUFFIX = ".txt";

    // Installs the handlers once per process; a later call only changes the folder and the header line
    // (the game's name and version). A folder or header too long for the handler's buffers is cut.
    static void Install(const std::string& reportFolder, const std::string& header);
    static bool IsInstalled();
};

} // namespace engine
