#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Base/Result.h"

namespace Tools {

// The dev server executable as a child process, for tests that need it out of process. Start()
// returns once the server prints its address; Stop() ends it with SIGTERM and waits.
class DevServerProcess {
public:
    DevServerProcess() = default;
    ~DevServerProcess();
    DevServerProcess(const DevServerProcess&) = delete;
    DevServerProcess& operator=(const DevServerProcess&) = delete;

    Engine::Status Start(const std::string& executable, const std::string& root,
                         std::vector<std::string> extra = {});
    // The exit status of the process (-1 when it was not running or did not exit normally).
    int Stop();

    [[nodiscard]] bool IsRunning() const { return _pid > 0; }
    [[nodiscard]] pid_t Pid() const { return _pid; }
    [[nodiscard]] int Port() const { return _port; }
    [[nodiscard]] const std::string& BaseUrl() const { return _baseUrl; }

private:
    pid_t _pid = -1;
    std::FILE* _output = nullptr;
    int _port = 0;
    std::string _baseUrl;
};

}  // namespace Tools
