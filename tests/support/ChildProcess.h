#pragma once
// Runs a program for a test: collects what it prints on both streams, can signal it while it runs, and
// never leaves it behind.
#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

struct ChildResult {
    // The exit status, or 128 + the number of the signal that ended the child (as a shell reports it).
    int status = -1;
    bool signalled = false;  // ended by a signal it did not handle
    bool timedOut = false;   // killed by Wait for running too long
    std::string out, err;
};

class ChildProcess {
public:
    // argv[0] is looked up on PATH unless it holds a slash; `environment` entries ("NAME=value") are
    // added to (or replace those of) the test's own environment. The child reads from /dev/null.
    explicit ChildProcess(const std::vector<std::string>& argv,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();  // kills and reaps a child still running
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // Waits until the child handles `signal` itself (its handler is installed); false when it ended
    // first or the time ran out. The limit is only for a child that never gets there: a sanitizer
    // build on a loaded machine may take many seconds to start.
    bool WaitUntilHandling(int signal, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    void Signal(int signal);
    // Reads both streams to their end and reaps the child; past the timeout it is killed. The limit is
    // only for a child that hangs: a level played by the bot takes about 30 s on two idle cores and
    // over two minutes on a machine running ten such tests at once, so it sits well above both (and
    // below the case's own ctest limit of 900 s).
    ChildResult Wait(std::chrono::milliseconds timeout = std::chrono::seconds(600));

private:
    pid_t pid_ = -1;
    int outFd_ = -1, errFd_ = -1;
};

// Starts the program, waits for it and returns what it did.
ChildResult RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});
// The same for a shell command line (for quoting and environment prefixes).
ChildResult RunShell(const std::string& command);
