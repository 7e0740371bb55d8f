#pragma once
// Runs a program as a child process, output discarded, headless (offscreen video, dummy audio), and
// reports what the child cost: its peak resident memory, wall time and CPU time (every thread, the
// software renderer's included). The game's benchmarks measure it this way, as a player would run it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

struct ProcessCost {
    bool ok = false;
    std::string error;
    double peakMiB = 0;
    double seconds = 0;
    double cpuSeconds = 0;
};

// `args[0]` is the program; `extraEnv` entries ("NAME=value") are added to the environment; the
// standard output goes to `stdoutFile` when one is named.
inline ProcessCost RunProcess(std::vector<std::string> args, std::vector<std::string> extraEnv = {},
                              const std::string& stdoutFile = "") {
    ProcessCost result;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (std::string& e : extraEnv) env.push_back(e);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (!entry.starts_with("SDL_VIDEODRIVER=") && !entry.starts_with("SDL_AUDIODRIVER="))
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.empty() ? "/dev/null" : stdoutFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        result.error = "cannot start " + args[0];
        return result;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        result.error = "lost the child process";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = args[0] + " failed (status " + std::to_string(status) + ")";
    } else {
        result.ok = true;
        result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return result;
}
