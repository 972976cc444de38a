/*
 * Runs the dev server as a child process whose stdout comes back through a pipe. Start() spawns it
 * on port 0, reads up to the address line and keeps the URL and port; Stop() ends the child, reaps
 * it and clears that state. A _pid above 0 marks a running child, and both methods test it first.
 */
#include "devserver/DevServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace Tools {
namespace {

constexpr std::string_view READY_PREFIX = "devserver listening on ";

}  // namespace

DevServerProcess::~DevServerProcess() {
    Stop();
}

Engine::Status DevServerProcess::Start(const std::string& executable, const std::string& root,
                                       std::vector<std::string> extra) {
    if (_pid > 0) return Engine::Error{1, "the dev server process is already running"};
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return Engine::Error{2, "pipe failed"};
    // Quiet: nothing reads the output after the address line.
    std::vector<std::string> args = {executable, "--root", root, "--port", "0", "--quiet"};
    args.insert(args.end(), extra.begin(), extra.end());
    // These pointers lead into the strings of args, so args must not change before the spawn.
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = -1;
    int spawned = posix_spawn(&pid, executable.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end open, fgets would never see the end of the pipe when
    // the child exits early.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return Engine::Error{3, "cannot start " + executable};
    }
    _pid = pid;

    // Blocks until the server reports its address or exits (end of the pipe).
    std::FILE* out = fdopen(pipeFds[0], "r");
    // Stays open until Stop(): a child that writes to a pipe without a reader gets SIGPIPE.
    _output = out;
    char line[512];
    while (out && std::fgets(line, sizeof(line), out)) {
        std::string text(line);
        if (text.compare(0, READY_PREFIX.size(), READY_PREFIX) != 0) continue;
        auto url = text.substr(READY_PREFIX.size());
        url = url.substr(0, url.find_first_of(" \n"));
        _baseUrl = url;
        _port = std::atoi(url.substr(url.rfind(':') + 1).c_str());
        break;
    }
    if (_port <= 0) {
        // Reaps the child and resets _pid, so Start() can be called again.
        Stop();
        return Engine::Error{4, "the dev server did not report its address"};
    }
    return Engine::Success();
}

int DevServerProcess::Stop() {
    if (_pid <= 0) return -1;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    if (_output) std::fclose(_output);
    _output = nullptr;
    _pid = -1;
    _port = 0;
    _baseUrl.clear();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Tools
