#pragma once
// SIGINT and SIGTERM as a request to stop, shared by the game and the tools. A program installs the
// handler first thing (before SDL starts, which otherwise turns the signals into quit events that a
// program without an event loop never sees), checks Requested() where it can stop cleanly, and then
// exits with ExitStatus(): 128 + the signal's number, as a shell reports a program the signal ended
// (130 for SIGINT, 143 for SIGTERM). A second signal ends the process at once.
#include <string>

namespace StopSignal {
void Install();
bool Requested();
// The signal caught, or 0.
int Number();
int ExitStatus();
// "stopped by SIGTERM" (or SIGINT).
std::string Describe();
}  // namespace StopSignal
