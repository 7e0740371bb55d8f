#include "platform/core/StopSignal.h"

#include <csignal>

namespace StopSignal {
namespace {
volatile std::sig_atomic_t g_caught = 0;

void OnSignal(int signal) {
    g_caught = signal;
}
}  // namespace

void Install() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The handler is used once: the next signal of the kind takes its default action and ends the
    // process even if it no longer checks Requested().
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool Requested() {
    return g_caught != 0;
}

int Number() {
    return g_caught;
}

int ExitStatus() {
    return 128 + g_caught;
}

std::string Describe() {
    return g_caught == SIGINT    ? "stopped by SIGINT"
           : g_caught == SIGTERM ? "stopped by SIGTERM"
                                 : "not stopped";
}
}  // namespace StopSignal
