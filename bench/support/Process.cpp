/*
 * Runs a command as a child process and times it from just before the spawn until it has been
 * waited for, and builds the curl command line that can be timed this way. Any failure, whether in
 * starting or in the exit status, becomes -1.
 */
#include "Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstddef>

extern char** environ;

namespace Bench {

double TimeProcess(std::vector<std::string> args, bool quietErrors) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers lead into the strings of args, which must stay unchanged until the spawn; the
    // list has to end with a null pointer.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 is reopened in the child only, so this process keeps its own standard error.
    if (quietErrors) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

std::vector<std::string> CurlCommand(const std::vector<std::string>& urls,
                                     const std::vector<std::string>& outputs, int parallel) {
    std::vector<std::string> args = {"curl", "-s", "-f", "--create-dirs"};
    // A single URL gets no parallel options. The loop below pairs by index, so outputs needs at
    // least as many entries as urls.
    if (urls.size() > 1) args.insert(args.end(), {"--parallel", "--parallel-max", std::to_string(parallel)});
    for (std::size_t i = 0; i < urls.size(); ++i) {
        args.push_back("-o");
        args.push_back(outputs[i]);
        args.push_back(urls[i]);
    }
    return args;
}

}  // namespace Bench
