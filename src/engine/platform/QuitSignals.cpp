#include "engine/platform/QuitSignals.h"

#include <csignal>

#include <signal.h>

namespace engine {

namespace {

constexpr int QUIT_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t received = 0;

void OnQuitSignal(int /*signal*/) {
    received = 1;
}

} // namespace

void QuitSignals::Install() {
    for (const int signal : QUIT_SIGNALS) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        // The default comes back after the first: a second signal ends a quit that hangs.
        action.sa_flags = SA_RESETHAND;
        ::sigaction(signal, &action, nullptr);
    }
}

bool QuitSignals::Received() {
    return received != 0;
}

} // namespace engine
