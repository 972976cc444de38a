/*
 * Serves a folder and registered handlers over HTTP or HTTPS on the loopback address, and spoils
 * chosen answers on request. Start and StartTls go through Launch, which binds the port and runs
 * the library's listen loop on its own thread. Worker threads pass each routed request to
 * Dispatch, which takes at most one fault, records the request, and answers from a route or else
 * from a file; SendBody streams the body and applies the faults that concern it. The owner and the
 * workers meet in Shared, whose locks and atomics guard what both sides change while running. Stop
 * wakes the waits and joins the thread before the server is destroyed.
 */
#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <fnmatch.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

namespace Tools {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The longest single poll, so a waiting connection notices a stop within about this time whatever
// its full timeout is.
constexpr int POLL_SLICE_MS = 50;
constexpr int READ_TIMEOUT_MS = 5000;
constexpr int WRITE_TIMEOUT_MS = 30000;
constexpr int KEEP_ALIVE_TIMEOUT_MS = 5000;
constexpr std::size_t KEEP_ALIVE_MAX_REQUESTS = 1000;
// A connection keeps its worker until it closes, idle keep-alive time included, so this is also
// the number of connections served at once; further ones queue.
constexpr std::size_t WORKER_THREADS = 32;
constexpr std::size_t CHUNK_BYTES = 1024 * 1024;
constexpr std::size_t READ_BUFFER_BYTES = 4096;
// Sets the pause between slow chunks: 10 ticks make it 100 ms, with a tenth of the rate sent at
// each tick.
constexpr int SLOW_TICKS_PER_SECOND = 10;
// Replaced by the server's own base URL when the settings file is served, so the file need not
// know the port.
constexpr std::string_view HOST_PLACEHOLDER = "{host}";
constexpr std::string_view SETTINGS_FILE_NAME = "setting.json";

// The faults that act while a body is being sent. Status, Stall and EmptyBody are finished in
// Dispatch before that point and have no value here.
enum class BodyFault {
    None,
    Reset,
    Truncate,
    FlipBytes,
    Slow,
    StallAfter,
    CutWithoutLength,
    Oversize,
    OversizeWithoutLength
};

// The connection being served by this thread, so a body fault can cut it with a reset.
struct Connection {
    int socket = -1;
    // Set by the body provider and read by the connection loop once the request is done, because
    // only the loop closes the socket.
    bool reset = false;
    bool close = false;  // a body without a length ends with the connection
};
// Set only inside LoopbackServer's connection loop. It stays null on the TLS server, so users test
// it first, and there a Reset fault just ends the body halfway.
thread_local Connection* t_connection = nullptr;

bool GlobMatch(const std::string& pattern, const std::string& path) {
    return fnmatch(pattern.c_str(), path.c_str(), 0) == 0;
}

// The comparison is case sensitive: ".JSON" falls through to the binary type.
std::string ContentTypeOf(const fs::path& path) {
    auto ext = path.extension().string();
    if (ext == ".json") return "application/json";
    if (ext == ".csv") return "text/csv";
    if (ext == ".txt") return "text/plain";
    if (ext == ".html") return "text/html";
    return "application/octet-stream";
}

// HTTP gives these answers no body; bytes sent after their headers would be read by a client
// that reuses the connection as the start of its next answer.
bool StatusHasBody(int status) {
    return status >= 200 && status != 204 && status != 304;
}

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty one is found at every position.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (auto pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

}  // namespace

// These factories fill DevFault by position: kind, pattern, count, status, seconds, bytes per
// second, bytes. A change to the field order in the struct must be followed in all of them.
DevFault DevFault::WithStatus(std::string pattern, int status, int count) {
    return DevFault{Kind::Status, std::move(pattern), count, status, 0.0, 0};
}
DevFault DevFault::Stall(std::string pattern, double seconds, int count) {
    return DevFault{Kind::Stall, std::move(pattern), count, 0, seconds, 0};
}
DevFault DevFault::Reset(std::string pattern, int count) {
    return DevFault{Kind::Reset, std::move(pattern), count, 0, 0.0, 0};
}
DevFault DevFault::Truncate(std::string pattern, int count) {
    return DevFault{Kind::Truncate, std::move(pattern), count, 0, 0.0, 0};
}
DevFault DevFault::FlipBytes(std::string pattern, int count) {
    return DevFault{Kind::FlipBytes, std::move(pattern), count, 0, 0.0, 0};
}
DevFault DevFault::EmptyBody(std::string pattern, int count) {
    return DevFault{Kind::EmptyBody, std::move(pattern), count, 0, 0.0, 0};
}
DevFault DevFault::Slow(std::string pattern, std::size_t bytesPerSecond, int count) {
    return DevFault{Kind::Slow, std::move(pattern), count, 0, 0.0, bytesPerSecond};
}
// Here `bytes` is the position in the body where the pause comes; for the two oversize faults the
// same field holds the number of extra bytes.
DevFault DevFault::StallAfter(std::string pattern, std::size_t bytes, double seconds, int count) {
    return DevFault{Kind::StallAfter, std::move(pattern), count, 0, seconds, 0, bytes};
}
DevFault DevFault::CutWithoutLength(std::string pattern, int count) {
    return DevFault{Kind::CutWithoutLength, std::move(pattern), count, 0, 0.0, 0};
}
DevFault DevFault::Oversize(std::string pattern, std::size_t extraBytes, int count) {
    return DevFault{Kind::Oversize, std::move(pattern), count, 0, 0.0, 0, extraBytes};
}
DevFault DevFault::OversizeWithoutLength(std::string pattern, std::size_t extraBytes, int count) {
    return DevFault{Kind::OversizeWithoutLength, std::move(pattern), count, 0, 0.0, 0, extraBytes};
}

// The name goes into the request records. The switch has no default, so a compiler that checks
// enum switches can point out a kind that was added without a name.
const char* DevFaultKindName(DevFault::Kind kind) {
    switch (kind) {
        case DevFault::Kind::Status:
            return "status";
        case DevFault::Kind::Stall:
            return "stall";
        case DevFault::Kind::Reset:
            return "reset";
        case DevFault::Kind::Truncate:
            return "truncate";
        case DevFault::Kind::FlipBytes:
            return "flip-bytes";
        case DevFault::Kind::EmptyBody:
            return "empty-body";
        case DevFault::Kind::Slow:
            return "slow";
        case DevFault::Kind::StallAfter:
            return "stall-after";
        case DevFault::Kind::CutWithoutLength:
            return "cut-without-length";
        case DevFault::Kind::Oversize:
            return "oversize";
        case DevFault::Kind::OversizeWithoutLength:
            return "oversize-without-length";
    }
    return "unknown";
}

// Accepts "/a/b.csv" but refuses "/", "/a/", "/a//b", "/.x" and "/a/../b". Refusing every segment
// with a leading dot covers "..", so no parent step is ever joined to the root, and it hides dot
// files as well.
bool IsSafeContentPath(std::string_view path) {
    if (path.size() < 2 || path.front() != '/') return false;
    if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) return false;
    path.remove_prefix(1);
    while (!path.empty()) {
        auto slash = path.find('/');
        // On the last segment `slash` is npos, and substr then takes all that is left.
        auto segment = path.substr(0, slash);
        if (segment.empty() || segment.front() == '.') return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
        // Nothing after a slash means the path ended in one, which names a folder and not a file.
        if (path.empty()) return false;
    }
    return true;
}

// State shared by the server threads and the owner.
struct DevServer::Shared {
    Options options;
    std::string root;
    std::atomic<int> port{0};
    std::atomic<bool> stopping{false};
    std::string scheme = "http";

    std::string BaseUrl() const { return scheme + "://127.0.0.1:" + std::to_string(port); }
    // Held while `stopping` is set to true, so that the change can't slip in between a waiter's
    // test and its sleep.
    std::mutex waitMutex;
    std::condition_variable waitCondition;

    mutable std::mutex mutex;  // faults, routes, records
    std::vector<DevFault> faults;
    // Keyed by method and exact path; globs apply to faults and request counts, not to routes.
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::vector<DevRequestRecord> records;
    // Handlers run one at a time, so they need no lock against each other. It is separate from
    // `mutex`, so a handler may itself add routes, inject faults or read the records.
    std::mutex handlerMutex;

    // Kept by LoopbackServer alone; both counts stay at 0 while serving TLS.
    std::atomic<int> activeConnections{0};
    std::atomic<int> peakConnections{0};

    // Sleeps up to `duration`; false when the server stops meanwhile.
    bool Wait(Clock::duration duration) {
        // The condition is tested before sleeping, so a wait begun after the stop returns false at
        // once.
        std::unique_lock lock(waitMutex);
        return !waitCondition.wait_for(lock, duration, [this] { return stopping.load(); });
    }

    // The first match in injection order wins and a request takes only that one. With a count of 2
    // the first request leaves 1, the second brings it to 0 and erases the fault. A fault for
    // every request is never erased, so it hides later faults for the same paths until the list is
    // cleared.
    std::optional<DevFault> TakeFault(const std::string& path) {
        std::lock_guard lock(mutex);
        for (auto it = faults.begin(); it != faults.end(); ++it) {
            if (!GlobMatch(it->pathPattern, path)) continue;
            // Copied before the erase below, which would leave `it` invalid.
            DevFault fault = *it;
            if (it->count != DevFault::EVERY_REQUEST && --it->count <= 0) faults.erase(it);
            return fault;
        }
        return std::nullopt;
    }
};

namespace {

// A socket stream whose every wait gives up when the server stops, so Stop() returns promptly.
class StoppableStream final : public httplib::Stream {
public:
    StoppableStream(int socket, DevServer::Shared& shared) : _socket(socket), _shared(shared) {}

    // Bytes already in the buffer are invisible to poll, so they have to be checked first.
    bool is_readable() const override { return _offset < _size || WaitFor(POLLIN, READ_TIMEOUT_MS); }
    bool is_writable() const override { return WaitFor(POLLOUT, WRITE_TIMEOUT_MS); }

    // Small reads are served from a buffer, so the library can read headers in tiny steps without
    // a system call for each. Returns 0 when the peer has closed and -1 on an error, a timeout or
    // a stop.
    ssize_t read(char* ptr, size_t size) override {
        if (_offset < _size) return TakeBuffered(ptr, size);
        if (!WaitFor(POLLIN, READ_TIMEOUT_MS)) return -1;
        // Only reached with an empty buffer, so filling the caller's memory directly can't
        // overtake bytes received earlier.
        if (size >= READ_BUFFER_BYTES) return Receive(ptr, size);
        ssize_t n = Receive(_buffer, READ_BUFFER_BYTES);
        if (n <= 0) return n;
        _offset = 0;
        _size = static_cast<size_t>(n);
        return TakeBuffered(ptr, size);
    }

    // May send less than `size`; the count tells the caller how much remains to be written.
    ssize_t write(const char* ptr, size_t size) override {
        if (!WaitFor(POLLOUT, WRITE_TIMEOUT_MS)) return -1;
        for (;;) {
            // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise
            // SIGPIPE and could end the whole process.
            ssize_t n = ::send(_socket, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(false, ip, port); }
    socket_t socket() const override { return _socket; }

    // Lets the connection loop see a following request that arrived together with the previous
    // one.
    [[nodiscard]] bool HasBuffered() const { return _offset < _size; }

    // Polls in short slices and recomputes the time left each round, so interruptions don't extend
    // the timeout. A closed or failed socket also makes poll return above 0; the recv or send that
    // follows then reports it.
    bool WaitFor(short events, int timeoutMs) const {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!_shared.stopping) {
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) return false;
            pollfd pfd{_socket, events, 0};
            int r = ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left, POLL_SLICE_MS)));
            if (r > 0) return true;
            if (r < 0 && errno != EINTR) return false;
        }
        return false;
    }

private:
    ssize_t Receive(char* ptr, size_t size) {
        for (;;) {
            ssize_t n = ::recv(_socket, ptr, size, 0);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    ssize_t TakeBuffered(char* ptr, size_t size) {
        size_t n = std::min(size, _size - _offset);
        std::copy_n(_buffer + _offset, n, ptr);
        _offset += n;
        return static_cast<ssize_t>(n);
    }

    // Leaves both outputs untouched when the lookup fails or the address isn't IPv4.
    void Address(bool peer, std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof(address);
        int r = peer ? ::getpeername(_socket, reinterpret_cast<sockaddr*>(&address), &length)
                     : ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        if (r != 0 || address.ss_family != AF_INET) return;
        const auto* in = reinterpret_cast<const sockaddr_in*>(&address);
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text));
        ip = text;
        port = ntohs(in->sin_port);
    }

    // Borrowed: the connection loop closes it, not the stream.
    int _socket;
    DevServer::Shared& _shared;
    char _buffer[READ_BUFFER_BYTES] = {};
    // The unread bytes lie from _offset up to _size; when the two are equal the buffer is empty.
    size_t _offset = 0;
    size_t _size = 0;
};

// The library's server with our own connection loop: stop-aware waits, connection counts and
// the socket at hand for a reset.
class LoopbackServer final : public httplib::Server {
public:
    explicit LoopbackServer(DevServer::Shared& shared) : _shared(shared) {}

private:
    // Serves one connection from accept to close on a worker thread. Every way out of the request
    // loop leads through the cleanup below, so the socket is closed and the count lowered exactly
    // once.
    bool process_and_close_socket(socket_t sock) override {
        int active = ++_shared.activeConnections;
        int peak = _shared.peakConnections.load();
        // A failed exchange reloads `peak`. With 5 active and a peak of 3, another thread may
        // store 6 in between; the test then fails and the higher value stays.
        while (active > peak && !_shared.peakConnections.compare_exchange_weak(peak, active)) {
        }
        Connection connection{sock, false, false};
        t_connection = &connection;
        StoppableStream stream(sock, _shared);
        bool ok = false;
        for (size_t left = KEEP_ALIVE_MAX_REQUESTS; left > 0 && !_shared.stopping; --left) {
            if (!stream.HasBuffered() && !stream.WaitFor(POLLIN, KEEP_ALIVE_TIMEOUT_MS)) break;
            bool closed = false;
            // On the last permitted request the second argument is true, which tells the library
            // to announce the close to the client.
            ok = process_request(stream, left == 1, closed, nullptr);
            if (!ok || closed || connection.reset || connection.close) break;
        }
        // `connection` lives on this stack frame while the worker thread goes on to other
        // connections, so the pointer must not outlast it.
        t_connection = nullptr;
        if (connection.reset) {
            // Lingering for zero seconds makes close drop unsent data and send a reset. This
            // branch skips the shutdown, which would first announce an orderly end.
            linger hard{1, 0};
            ::setsockopt(sock, SOL_SOCKET, SO_LINGER, &hard, sizeof(hard));
        } else {
            ::shutdown(sock, SHUT_RDWR);
        }
        ::close(sock);
        --_shared.activeConnections;
        return ok;
    }

    DevServer::Shared& _shared;
};

// Where a response body comes from: memory or a file read in chunks, then `padding` spaces
// made as they are sent.
struct BodySource {
    // Used in preference to `file` when set. Both are shared pointers because the source is copied
    // into the body provider, and the copies must keep the data alive.
    std::shared_ptr<const std::string> memory;
    std::shared_ptr<std::FILE> file;
    // Counts the real bytes only; the padding comes on top.
    size_t size = 0;
    size_t padding = 0;

    bool Read(size_t offset, char* out, size_t length) const {
        // With size 10, a read of 6 at offset 8 has 2 real bytes: the last 4 places are filled
        // with spaces and `length` shrinks to 2. A read that starts at or past the end is spaces
        // only.
        if (offset + length > size) {
            const size_t real = offset < size ? size - offset : 0;
            std::fill(out + real, out + length, ' ');
            if (real == 0) return true;
            length = real;
        }
        if (memory) {
            std::copy_n(memory->data() + offset, length, out);
            return true;
        }
        // pread takes its own offset and so doesn't depend on a file position. A short read, as
        // when the file shrank after its size was taken, counts as a failure.
        return ::pread(fileno(file.get()), out, length, static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(length);
    }
};

// Only installs a provider; the library calls it after Dispatch has returned. The provider
// therefore holds copies of everything but `shared`, which lasts because Stop waits for the
// workers.
void SendBody(httplib::Response& res, BodySource source, const std::string& contentType, BodyFault fault,
              const DevFault& detail, DevServer::Shared& shared) {
    if (fault == BodyFault::Oversize || fault == BodyFault::OversizeWithoutLength)
        source.padding = detail.bytes;
    const size_t size = source.size + source.padding;
    const bool withoutLength =
        fault == BodyFault::CutWithoutLength || fault == BodyFault::OversizeWithoutLength;
    const bool halved =
        fault == BodyFault::Reset || fault == BodyFault::Truncate || fault == BodyFault::CutWithoutLength;
    // For 1000 bytes, Reset and Truncate still announce 1000 but stop at 500, so the client can
    // tell that data is missing. CutWithoutLength stops at 500 with no announced length, and the
    // answer looks complete.
    const size_t limit = halved ? size / 2 : size;
    // Position 0 pauses before the first body byte. A position at or past the end is capped to the
    // size, where the provider has nothing left to send, so no pause happens.
    const size_t stallAt = fault == BodyFault::StallAfter ? std::min(detail.bytes, size) : size;
    const auto stallFor =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(detail.seconds));
    const size_t bytesPerSecond = detail.bytesPerSecond;
    auto buffer = std::make_shared<std::vector<char>>();
    // Shared and not a plain captured value, so the flag stays common to all copies of the
    // provider.
    auto stalled = std::make_shared<bool>(false);
    auto provider = [source, size, limit, stallAt, stallFor, fault, withoutLength, bytesPerSecond, buffer,
                     stalled, &shared](size_t offset, size_t length, httplib::DataSink& sink) {
        // Reached when a body was cut short or has no announced length; otherwise the library
        // stops asking once `size` bytes are out.
        if (offset >= limit) {
            if (fault == BodyFault::Reset && t_connection) t_connection->reset = true;
            // Ending without a length is a regular end for the library, so it is reported as done,
            // and the flag makes the loop close the connection.
            if (withoutLength) {
                if (t_connection) t_connection->close = true;
                sink.done();
                return true;
            }
            // Fewer bytes than announced have gone out, so the connection can't be reused; false
            // makes the library give it up.
            return false;
        }
        if (offset == stallAt && !*stalled) {
            *stalled = true;
            if (!shared.Wait(stallFor)) return false;
        }
        size_t chunk = std::min({length, CHUNK_BYTES, limit - offset});
        // Ends a chunk exactly at the pause, since the test above needs the offset to equal
        // stallAt. For 3000 bytes with a pause at 1000 the chunks are 1000 and then 2000.
        if (offset < stallAt) chunk = std::min(chunk, stallAt - offset);
        if (fault == BodyFault::Slow) {
            // At 5000 bytes per second this sends 500 bytes every 100 ms, the first of them
            // without waiting. The minimum of one byte keeps the transfer moving, so rates under
            // 10 behave like 10.
            chunk = std::min(chunk, std::max<size_t>(1, bytesPerSecond / SLOW_TICKS_PER_SECOND));
            if (offset > 0 && !shared.Wait(std::chrono::milliseconds(1000 / SLOW_TICKS_PER_SECOND)))
                return false;
        }
        buffer->resize(chunk);
        if (!source.Read(offset, buffer->data(), chunk)) return false;
        if (fault == BodyFault::FlipBytes) {
            // Inverts the first, middle and last byte, for 10 bytes those at 0, 5 and 9. The
            // positions count from the start of the body, so it doesn't matter how it is split
            // into chunks. With 2 bytes the second is inverted twice and restored, but the first
            // still differs.
            for (size_t position : {size_t{0}, size / 2, size - 1}) {
                if (position >= offset && position < offset + chunk)
                    (*buffer)[position - offset] = static_cast<char>(~(*buffer)[position - offset]);
            }
        }
        return sink.write(buffer->data(), chunk);
    };
    // With an empty body the library has no reason to call the provider, so the reset is requested
    // here.
    if (size == 0 && fault == BodyFault::Reset && t_connection) t_connection->reset = true;
    if (withoutLength) {
        // Without a length the end of the body is the close of the connection.
        res.set_content_provider(contentType, [provider = std::move(provider), size](
                                                  size_t offset, httplib::DataSink& sink) mutable {
            return provider(offset, size - offset, sink);
        });
        return;
    }
    // Announces the full size, padding included, even when the provider will stop earlier; that
    // mismatch is what makes a cut visible.
    res.set_content_provider(size, contentType, std::move(provider));
}

}  // namespace

// The listen thread uses the server by reference, so it has to be joined before this is destroyed.
struct DevServer::Runner {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
};

DevServer::DevServer() : DevServer(Options{}) {}

DevServer::DevServer(Options options) : _shared(std::make_shared<Shared>()) {
    _shared->options = options;
}

// The workers and the listen thread refer to Shared, which this object owns, so they must end
// first.
DevServer::~DevServer() {
    Stop();
}

namespace {

// Runs on the worker threads, several at a time. The fault is taken before the route or file is
// looked up, so a fault can hit a path that doesn't exist.
void Dispatch(DevServer::Shared& shared, const httplib::Request& req, httplib::Response& res) {
    std::optional<DevFault> fault = shared.TakeFault(req.path);
    {
        std::lock_guard lock(shared.mutex);
        // Recorded before any stall, so a request is counted while its answer is still held back.
        // An empty fault name means none was taken.
        shared.records.push_back({req.method, req.path, fault ? DevFaultKindName(fault->kind) : ""});
    }
    BodyFault bodyFault = BodyFault::None;
    if (fault) {
        switch (fault->kind) {
            case DevFault::Kind::Status:
                res.status = fault->status;
                if (StatusHasBody(fault->status))
                    res.set_content("injected status " + std::to_string(fault->status) + "\n", "text/plain");
                return;
            // Only delays: afterwards the request is answered as usual, with its body intact. A
            // stop during the delay gives 503.
            case DevFault::Kind::Stall:
                if (!shared.Wait(std::chrono::duration_cast<Clock::duration>(
                        std::chrono::duration<double>(fault->seconds)))) {
                    res.status = 503;
                    return;
                }
                break;
            // Answers 200 without looking at the path, so even a missing file appears to exist and
            // be empty.
            case DevFault::Kind::EmptyBody:
                res.status = 200;
                res.set_content("", "application/octet-stream");
                return;
            // This and the remaining kinds only choose how SendBody will send. Answers that don't
            // pass through it, such as the 404 and 405 below, go out whole although the fault has
            // been used up.
            case DevFault::Kind::Reset:
                bodyFault = BodyFault::Reset;
                break;
            case DevFault::Kind::Truncate:
                bodyFault = BodyFault::Truncate;
                break;
            case DevFault::Kind::FlipBytes:
                bodyFault = BodyFault::FlipBytes;
                break;
            case DevFault::Kind::Slow:
                bodyFault = BodyFault::Slow;
                break;
            case DevFault::Kind::StallAfter:
                bodyFault = BodyFault::StallAfter;
                break;
            case DevFault::Kind::CutWithoutLength:
                bodyFault = BodyFault::CutWithoutLength;
                break;
            case DevFault::Kind::Oversize:
                bodyFault = BodyFault::Oversize;
                break;
            case DevFault::Kind::OversizeWithoutLength:
                bodyFault = BodyFault::OversizeWithoutLength;
                break;
        }
    }
    // Without a fault this is a default one, so SendBody can read its fields either way.
    const DevFault detail = fault.value_or(DevFault{});

    DevServer::Handler handler;
    {
        std::lock_guard lock(shared.mutex);
        // HEAD shares the GET route; the library leaves the body out of the answer.
        auto it = shared.routes.find({req.method == "HEAD" ? std::string("GET") : req.method, req.path});
        // Copied under the lock and called after it, so a slow handler doesn't block other
        // requests and Route may replace the entry meanwhile.
        if (it != shared.routes.end()) handler = it->second;
    }
    if (handler) {
        DevRequest request{req.method, req.path, {}, {}, req.body};
        // The path comes without its query, so the query is cut from the full target; "/a?x=1"
        // gives "x=1".
        if (auto q = req.target.find('?'); q != std::string::npos) request.query = req.target.substr(q + 1);
        // Repeated headers are joined, so a header sent twice shows.
        for (const auto& [name, value] : req.headers) {
            auto [it, inserted] = request.headers.try_emplace(name, value);
            if (!inserted) it->second += ", " + value;
        }
        DevResponse response;
        {
            std::lock_guard lock(shared.handlerMutex);
            response = handler(request);
        }
        res.status = response.status;
        for (const auto& [name, value] : response.headers)
            res.set_header(name, value);
        if (!StatusHasBody(response.status)) return;
        BodySource source{std::make_shared<const std::string>(std::move(response.body)), nullptr, 0};
        // The body was moved into the source, so the size has to be read from there and no longer
        // from `response`.
        source.size = source.memory->size();
        SendBody(res, std::move(source), response.contentType, bodyFault, detail, shared);
        return;
    }

    if (req.method != "GET" && req.method != "HEAD") {
        res.status = 405;
        res.set_content("method not allowed\n", "text/plain");
        return;
    }
    if (!IsSafeContentPath(req.path)) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        return;
    }
    // The leading slash has to go: joining an absolute path would discard the root.
    fs::path file = fs::path(shared.root) / req.path.substr(1);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        res.status = 404;
        res.set_content("not found\n", "text/plain");
        return;
    }
    BodySource source;
    // Matched by file name alone, so it applies in every folder. The file is read whole because
    // the replacement changes its length, and the size is taken afterwards.
    if (file.filename() == SETTINGS_FILE_NAME) {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text = ReplaceAll(std::move(text), HOST_PLACEHOLDER, shared.BaseUrl());
        source.memory = std::make_shared<const std::string>(std::move(text));
        source.size = source.memory->size();
    } else {
        std::FILE* handle = std::fopen(file.c_str(), "rb");
        if (!handle) {
            res.status = 404;
            res.set_content("not found\n", "text/plain");
            return;
        }
        // Closes the file when the last copy of the source goes, which is after the provider has
        // finished with it and not when Dispatch returns.
        source.file = std::shared_ptr<std::FILE>(handle, [](std::FILE* f) { std::fclose(f); });
        source.size = static_cast<size_t>(fs::file_size(file, ec));
    }
    res.status = 200;
    SendBody(res, std::move(source), ContentTypeOf(file), bodyFault, detail, shared);
}

}  // namespace

Engine::Status DevServer::Start(std::string root, int port) {
    return Launch(std::move(root), port, {}, {});
}

Engine::Status DevServer::StartTls(std::string root, const std::string& certificateFile,
                                   const std::string& keyFile, int port) {
    // Launch takes an empty certificate name to mean plain HTTP, so a missing one has to be
    // refused here or the server would start unencrypted.
    if (certificateFile.empty() || keyFile.empty())
        return Engine::Error{4, "a TLS server needs a certificate and a key"};
    return Launch(std::move(root), port, certificateFile, keyFile);
}

// The runner is stored only at the very end. On an earlier error it is dropped before a thread
// exists, so the server counts as not running and can be started again.
Engine::Status DevServer::Launch(std::string root, int port, const std::string& certificateFile,
                                 const std::string& keyFile) {
    if (_runner) return Engine::Error{1, "the dev server is already running"};
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return Engine::Error{2, "not a folder: " + root};
    auto& shared = *_shared;
    shared.root = fs::absolute(root, ec).lexically_normal().string();
    // Cleared for a restart after Stop. Routes, faults and records are kept from one run to the
    // next.
    shared.stopping = false;
    shared.scheme = certificateFile.empty() ? "http" : "https";

    auto runner = std::make_unique<Runner>();
    if (certificateFile.empty()) {
        // Only this server counts connections and can reset them; the TLS one runs the library's
        // own loop.
        runner->server = std::make_unique<LoopbackServer>(shared);
    } else {
        auto tls = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
        if (!tls->is_valid()) return Engine::Error{5, "cannot load the TLS certificate or key"};
        // The library's own connection loop waits this long on idle connections when stopping.
        tls->set_keep_alive_timeout(1);
        runner->server = std::move(tls);
    }
    auto& server = *runner->server;
    // The library's default shares the port with any other listener (SO_REUSEPORT); a second
    // server on a taken port must fail instead.
    // Accepted connections inherit TCP_NODELAY: an answer written in two pieces (headers, then
    // the body) otherwise waits for the client's delayed acknowledgement on a reused connection.
    server.set_socket_options([](socket_t sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    });
    // The library takes ownership of the pool, hence the plain new.
    server.new_task_queue = [] { return new httplib::ThreadPool(WORKER_THREADS); };
    auto dispatch = [&shared](const httplib::Request& req, httplib::Response& res) {
        Dispatch(shared, req, res);
    };
    // The library sends HEAD requests to the Get handlers as well.
    server.Get(".*", dispatch);
    // POST bodies are read here: the library's own reading refuses a form body over 8 KiB, and the
    // posting service's stand-in takes a Base64 picture as a form field.
    server.Post(".*", [&shared](const httplib::Request& req, httplib::Response& res,
                                const httplib::ContentReader& content) {
        // The request is const, so the body is gathered in a copy. Dispatch then finds it in
        // `body`, as it does for the other methods.
        httplib::Request full = req;
        content([&full](const char* data, std::size_t length) {
            full.body.append(data, length);
            return true;
        });
        Dispatch(shared, full, res);
    });
    server.Put(".*", dispatch);
    server.Patch(".*", dispatch);
    server.Delete(".*", dispatch);
    if (shared.options.logRequests) {
        server.set_logger([](const httplib::Request& req, const httplib::Response& res) {
            std::printf("devserver: %s %s -> %d\n", req.method.c_str(), req.target.c_str(), res.status);
            std::fflush(stdout);
        });
    }

    // Port 0 lets the system pick a free port, which Port and BaseUrl then report. Binding happens
    // before the thread starts, so a failure can still be returned to the caller.
    int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                          : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) return Engine::Error{3, "cannot listen on 127.0.0.1:" + std::to_string(port)};
    shared.port = bound;
    // `server` refers to the object behind the runner's pointer, so moving the runner below
    // doesn't disturb the thread.
    runner->thread = std::thread([&server] { server.listen_after_bind(); });
    // stop() is ignored until the listen loop runs, so wait for it.
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    _runner = std::move(runner);
    return Engine::Success();
}

// The order matters: set the flag, wake the waiters, stop listening, join, and only then destroy
// the server. Must not be called from a handler, because the join waits for running handlers to
// finish. Does nothing when not running.
void DevServer::Stop() {
    if (!_runner) return;
    {
        std::lock_guard lock(_shared->waitMutex);
        // Set under waitMutex, or a thread that has just tested the flag could miss the
        // notification and sleep for its full duration.
        _shared->stopping = true;
    }
    _shared->waitCondition.notify_all();
    _runner->server->stop();
    if (_runner->thread.joinable()) _runner->thread.join();
    _runner.reset();
}

bool DevServer::IsRunning() const {
    return _runner != nullptr;
}

// Is 0 until the first successful start and keeps its last value after Stop.
int DevServer::Port() const {
    return _shared->port;
}

std::string DevServer::BaseUrl() const {
    return _shared->BaseUrl();
}

// The reference leads into Shared, so a later start changes the text behind it.
const std::string& DevServer::Root() const {
    return _shared->root;
}

// Replaces an earlier handler for the same method and path. It may be called while the server runs
// and applies to requests looked up afterwards.
void DevServer::Route(std::string method, std::string path, Handler handler) {
    std::lock_guard lock(_shared->mutex);
    _shared->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

// Goes to the end of the list, so faults injected earlier are used first.
void DevServer::InjectFault(DevFault fault) {
    std::lock_guard lock(_shared->mutex);
    _shared->faults.push_back(std::move(fault));
}

// Requests that have already taken a fault hold their own copy and still carry it out.
void DevServer::ClearFaults() {
    std::lock_guard lock(_shared->mutex);
    _shared->faults.clear();
}

std::size_t DevServer::RequestCount() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->records.size();
}

std::size_t DevServer::RequestCount(std::string_view pathPattern) const {
    // fnmatch needs a terminated string, which a string_view doesn't promise.
    std::string pattern(pathPattern);
    std::lock_guard lock(_shared->mutex);
    return static_cast<std::size_t>(std::count_if(_shared->records.begin(), _shared->records.end(),
                                                  [&](const auto& r) { return GlobMatch(pattern, r.path); }));
}

// Returns a copy, so the caller can walk it without the lock while requests keep arriving.
std::vector<DevRequestRecord> DevServer::Requests() const {
    std::lock_guard lock(_shared->mutex);
    return _shared->records;
}

// Includes idle connections that are being kept open for another request.
int DevServer::ActiveConnections() const {
    return _shared->activeConnections;
}

int DevServer::PeakConnections() const {
    return _shared->peakConnections;
}

void DevServer::ResetCounters() {
    std::lock_guard lock(_shared->mutex);
    _shared->records.clear();
    // Restarts from the connections still open and not from 0, so the peak isn't below the active
    // count.
    _shared->peakConnections = _shared->activeConnections.load();
}

}  // namespace Tools
