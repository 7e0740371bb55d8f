/*
 * Runs a program as a child and collects its output, exit status and end by signal. The
 * constructor spawns it with standard output and error on two pipes, and Wait drains both until
 * they close or time runs out, then reaps the child. In between, a caller can wait until the child
 * handles a signal and then send it. The process id marks a child still to be reaped, and Wait
 * clears it.
 */
#include "support/ChildProcess.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

extern char** environ;

namespace {
// Inherited entries whose name occurs in extra are left out, so an override replaces the old value
// instead of standing beside it. An entry without '=' counts as a name as a whole.
std::vector<std::string> MergedEnvironment(const std::vector<std::string>& extra) {
    std::vector<std::string> merged;
    auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        bool replaced = false;
        for (const std::string& x : extra) replaced = replaced || name(x) == name(entry);
        if (!replaced) merged.push_back(entry);
    }
    merged.insert(merged.end(), extra.begin(), extra.end());
    return merged;
}

// The pointers refer into texts, which must outlive them and stay unchanged. The closing null ends
// the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

// The bit of `signal` in a mask line of /proc/<pid>/status ("SigCgt:\t0000000000004002").
bool MaskHas(const std::string& line, int signal) {
    // Signal n is bit n - 1: 0x4002 has bits 1 and 14 set, which are signals 2 and 15.
    const unsigned long long mask = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
    return (mask >> (signal - 1)) & 1u;
}
}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& environment) {
    int out[2], err[2];
    if (argv.empty() || pipe2(out, O_CLOEXEC) != 0) return;
    if (pipe2(err, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The pipe ends close on exec, but the copies made here as 1 and 2 stay open in the child.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<std::string> args = argv, env = MergedEnvironment(environment);
    std::vector<char*> argp = Pointers(args), envp = Pointers(env);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or its reads would never see the end of the output.
    close(out[1]);
    close(err[1]);
    outFd_ = out[0];
    errFd_ = err[0];
}

ChildProcess::~ChildProcess() {
    // A zero timeout kills a child that is still there and reaps it, so no zombie is left.
    if (pid_ > 0) Wait(std::chrono::milliseconds(0));
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
}

// Sending a signal before the child has installed its handler would trigger the default action, so
// callers wait here first.
bool ChildProcess::WaitUntilHandling(int signal, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    const std::string status = "/proc/" + std::to_string(pid_) + "/status";
    while (pid_ > 0 && std::chrono::steady_clock::now() < end) {
        siginfo_t info{};
        // WNOWAIT leaves the child to be reaped later, and si_pid stays 0 while it runs.
        if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            info.si_pid != 0)
            return false;  // ended (it stays to be reaped by Wait)
        std::ifstream in(status);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("SigCgt:", 0) == 0 && MaskHas(line, signal)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

ChildResult ChildProcess::Wait(std::chrono::milliseconds timeout) {
    ChildResult r;
    if (pid_ <= 0) return r;
    const auto end = std::chrono::steady_clock::now() + timeout;
    pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
    std::string* into[2] = {&r.out, &r.err};
    int open = 2;
    while (open > 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            r.timedOut = true;
            kill(pid_, SIGKILL);
            break;
        }
        // An interrupted poll is repeated with the remaining time worked out afresh.
        if (poll(fds, 2, static_cast<int>(left.count())) < 0) continue;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                into[i]->append(buffer, static_cast<size_t>(n));
            } else {
                // poll skips negative descriptors, so the finished pipe no longer wakes it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    // The id may be reused after reaping; clearing it keeps later calls from reaching another
    // process.
    pid_ = -1;
    r.signalled = WIFSIGNALED(status) && !r.timedOut;
    // Follows the shell's convention: an end by signal 15 gives 143.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    return r;
}

ChildResult RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment) {
    return ChildProcess(argv, environment).Wait();
}

ChildResult RunShell(const std::string& command) {
    return RunChild({"/bin/sh", "-c", command});
}
