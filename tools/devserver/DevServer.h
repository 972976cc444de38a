#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Result.h"
#include "Text/Strings.h"

namespace Tools {

// Header names compare without regard to case, as the client's web requests compare them.
using DevHeaders = std::map<std::string, std::string, Engine::Strings::CaseInsensitiveLess>;

struct DevRequest {
    std::string method;
    std::string path;
    std::string query;
    DevHeaders headers;
    std::string body;
};

struct DevResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// A misbehaviour of the server for the next `count` requests whose path matches `pathPattern`
// (a shell glob where "*" also crosses "/"). The first matching fault with requests left wins.
struct DevFault {
    enum class Kind {
        Status,      // answer `status` with a short text body
        Stall,       // send nothing for `seconds`, then answer normally
        Reset,       // headers and half the body, then a TCP reset
        Truncate,    // headers and half the body, then a normal close
        FlipBytes,   // the first, middle and last byte inverted
        EmptyBody,   // 200 with no body
        Slow,        // the body at `bytesPerSecond`
        StallAfter,  // the first `bytes` of the body, then nothing for `seconds` (connection held), then the
                     // rest
        CutWithoutLength,       // no Content-Length, half the body, then a normal close
        Oversize,               // the body followed by `bytes` spaces, all counted in Content-Length
        OversizeWithoutLength,  // the same without Content-Length, ended by a normal close
    };
    static constexpr int EVERY_REQUEST = -1;

    Kind kind = Kind::Status;
    std::string pathPattern = "*";
    int count = 1;
    int status = 500;
    double seconds = 0.0;
    std::size_t bytesPerSecond = 0;
    std::size_t bytes = 0;

    static DevFault WithStatus(std::string pattern, int status, int count = 1);
    static DevFault Stall(std::string pattern, double seconds, int count = 1);
    static DevFault Reset(std::string pattern, int count = 1);
    static DevFault Truncate(std::string pattern, int count = 1);
    static DevFault FlipBytes(std::string pattern, int count = 1);
    static DevFault EmptyBody(std::string pattern, int count = 1);
    static DevFault Slow(std::string pattern, std::size_t bytesPerSecond, int count = 1);
    static DevFault StallAfter(std::string pattern, std::size_t bytes, double seconds, int count = 1);
    static DevFault CutWithoutLength(std::string pattern, int count = 1);
    // Spaces keep a JSON body valid: only a limit on the size can refuse it.
    static DevFault Oversize(std::string pattern, std::size_t extraBytes, int count = 1);
    static DevFault OversizeWithoutLength(std::string pattern, std::size_t extraBytes, int count = 1);
};

const char* DevFaultKindName(DevFault::Kind kind);

struct DevRequestRecord {
    std::string method;
    std::string path;
    std::string fault;  // the fault applied, empty for none
};

// The content host (and later the game server) on 127.0.0.1. Serves the files of a content
// tree; "{host}" in any "setting.json" becomes the server's own address (BaseUrl()).
// Handlers registered with Route() answer their exact path first. Requests run on the server's
// threads; route handlers run one at a time.
class DevServer {
public:
    using Handler = std::function<DevResponse(const DevRequest& request)>;

    struct Options {
        bool logRequests = false;
    };

    DevServer();
    explicit DevServer(Options options);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Port 0 picks a free port. Returns when the server accepts connections.
    Engine::Status Start(std::string root, int port = 0);
    // The same over TLS with a PEM certificate and key; BaseUrl() then starts with "https://".
    Engine::Status StartTls(std::string root, const std::string& certificateFile, const std::string& keyFile,
                            int port = 0);
    // Returns promptly even while requests stall or trickle: they are cut off.
    void Stop();
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] int Port() const;
    // "http://127.0.0.1:<port>" (or https)
    [[nodiscard]] std::string BaseUrl() const;
    [[nodiscard]] const std::string& Root() const;

    void Route(std::string method, std::string path, Handler handler);

    void InjectFault(DevFault fault);
    void ClearFaults();

    [[nodiscard]] std::size_t RequestCount() const;
    [[nodiscard]] std::size_t RequestCount(std::string_view pathPattern) const;
    [[nodiscard]] std::vector<DevRequestRecord> Requests() const;
    [[nodiscard]] int ActiveConnections() const;
    [[nodiscard]] int PeakConnections() const;
    void ResetCounters();

    struct Shared;

private:
    Engine::Status Launch(std::string root, int port, const std::string& certificateFile,
                          const std::string& keyFile);

    std::shared_ptr<Shared> _shared;
    struct Runner;
    std::unique_ptr<Runner> _runner;
};

// Whether a request path names a file inside the tree: no "..", ".", empty or hidden segments,
// no backslashes or NUL bytes.
bool IsSafeContentPath(std::string_view path);

}  // namespace Tools
