#include "Net/WebRequestManager.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Base/Debug.h"
#include "Base/Guard.h"
#include "Base/LargeBuffer.h"
#include "Base/PrivateFiles.h"
#include "Base/ProcessState.h"
#include "Core/Application.h"
#include "Net/WebRequestState.h"

namespace Engine {
namespace {

using Detail::WebRequestState;

// Large reads keep the per-chunk work small against the bytes moved.
constexpr long RECEIVE_BUFFER_BYTES = 256 * 1024;
constexpr long MAX_REDIRECTS = 32;
// A Content-Length beyond this is not trusted for reserving memory up front.
constexpr curl_off_t MAX_RESERVE_BYTES = curl_off_t{256} << 20;
constexpr const char* TEMP_SUFFIX = ".download";
using Clock = std::chrono::steady_clock;

WebRequestError MapCurlCode(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return WebRequestError::None;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return WebRequestError::CannotResolveHost;
        case CURLE_COULDNT_CONNECT:
            return WebRequestError::CannotConnect;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED:
            return WebRequestError::SecureChannelFailed;
        case CURLE_SEND_ERROR:
            return WebRequestError::SendFailed;
        case CURLE_RECV_ERROR:
            return WebRequestError::ReceiveFailed;
        case CURLE_PARTIAL_FILE:
            return WebRequestError::IncompleteBody;
        case CURLE_GOT_NOTHING:
            return WebRequestError::NoResponse;
        case CURLE_URL_MALFORMAT:
            return WebRequestError::MalformedUrl;
        case CURLE_UNSUPPORTED_PROTOCOL:
            return WebRequestError::UnsupportedProtocol;
        case CURLE_TOO_MANY_REDIRECTS:
            return WebRequestError::TooManyRedirects;
        case CURLE_OPERATION_TIMEDOUT:
            return WebRequestError::TimedOut;
        case CURLE_WRITE_ERROR:
            return WebRequestError::FileWriteFailed;
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_READ_ERROR:
            return WebRequestError::FileReadFailed;
        case CURLE_FILESIZE_EXCEEDED:
            return WebRequestError::BodyTooLarge;
        default:
            return WebRequestError::Unknown;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// Set by the network thread's curl callbacks when bytes of an answer came in.
thread_local bool receivedAnswerBytes = false;

void EnsureCurlGlobal() {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    CLIENT_ASSERT(initialised);
}

// One transfer, owned by the network thread: the easy handle, the header list, the file being
// written and the error buffer. The shared state carries what the game's handle sees.
class Transfer {
public:
    explicit Transfer(std::shared_ptr<WebRequestState> state) : _state(std::move(state)) {}
    ~Transfer() {
        CloseFile(false);
        if (_easy) curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    [[nodiscard]] CURL* Easy() const { return _easy; }
    [[nodiscard]] const std::shared_ptr<WebRequestState>& State() const { return _state; }

    // False with the state's error set when the transfer cannot start.
    bool Configure(const std::string& defaultCaFile);
    void Finish(CURLcode code);
    void Discard() { CloseFile(false); }

private:
    static size_t OnBody(char* data, size_t size, size_t count, void* user);
    static size_t OnHeader(char* data, size_t size, size_t count, void* user);
    static int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t uploadTotal,
                          curl_off_t uploaded);

    bool OpenFile();
    // Closes the temporary file; with `commit` it replaces the target, else it is removed.
    bool CloseFile(bool commit);
    void AppendHeader(std::string_view line);

    std::shared_ptr<WebRequestState> _state;
    CURL* _easy = nullptr;
    curl_slist* _headers = nullptr;
    std::FILE* _file = nullptr;
    std::string _tempPath;
    bool _writeFailed = false;
    bool _storeFailed = false;
    bool _tooLarge = false;
    bool _reserved = false;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

bool Transfer::Configure(const std::string& defaultCaFile) {
    auto& s = *_state;
    _easy = curl_easy_init();
    if (!_easy) {
        s.Fail(WebRequestError::Unknown, "curl_easy_init failed");
        return false;
    }
    curl_easy_setopt(_easy, CURLOPT_URL, s.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _errorBuffer);
    curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(_easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(_easy, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
    curl_easy_setopt(_easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(_easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(_easy, CURLOPT_BUFFERSIZE, RECEIVE_BUFFER_BYTES);
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string& caFile = s.caFile.empty() ? defaultCaFile : s.caFile;
    if (!caFile.empty()) curl_easy_setopt(_easy, CURLOPT_CAINFO, caFile.c_str());
    // curl refuses a Content-Length past the limit before any of the body; OnBody bounds the rest.
    curl_easy_setopt(_easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.BodyLimit()));

    // Never a null pointer: with POSTFIELDS null curl would read the body from stdin.
    static const char EMPTY_BODY[] = "";
    const char* body = s.body.empty() ? EMPTY_BODY : reinterpret_cast<const char*>(s.body.data());
    auto bodySize = static_cast<curl_off_t>(s.body.size());
    if (s.method == "GET" && !s.hasBody) {
        curl_easy_setopt(_easy, CURLOPT_HTTPGET, 1L);
    } else if (s.method == "HEAD") {
        curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
    } else if (s.method == "POST") {
        curl_easy_setopt(_easy, CURLOPT_POST, 1L);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body);
    } else {
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, s.method.c_str());
        if (s.hasBody) {
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
            curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, body);
        }
    }

    bool hasContentType = false;
    bool hasExpect = false;
    CaseInsensitiveLess less;
    auto same = [&](std::string_view a, std::string_view b) { return !less(a, b) && !less(b, a); };
    for (const auto& [name, value] : s.headers) {
        hasContentType = hasContentType || same(name, "Content-Type");
        hasExpect = hasExpect || same(name, "Expect");
        // "Name;" is how curl sends a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        _headers = curl_slist_append(_headers, line.c_str());
    }
    if (s.hasBody && !hasContentType)
        _headers = curl_slist_append(_headers, "Content-Type: application/octet-stream");
    // The wait for "100 Continue" only adds a round trip.
    if (!hasExpect) _headers = curl_slist_append(_headers, "Expect:");
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);

    if (!s.downloadFile.empty() && !OpenFile()) return false;
    return true;
}

bool Transfer::OpenFile() {
    auto& s = *_state;
    std::error_code ec;
    auto parent = std::filesystem::path(s.downloadFile).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    _tempPath = s.downloadInPlace ? s.downloadFile : s.downloadFile + TEMP_SUFFIX;
    // The download cache is the player's own, like the saves.
    const int fd =
        ::open(_tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFiles::FILE_MODE);
    _file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (!_file && fd >= 0) ::close(fd);
    if (!_file) {
        s.Fail(WebRequestError::FileWriteFailed, "cannot create " + _tempPath);
        return false;
    }
    return true;
}

bool Transfer::CloseFile(bool commit) {
    if (!_file) return false;
    bool ok = std::fclose(_file) == 0 && !_writeFailed;
    _file = nullptr;
    if (commit && ok) {
        if (_state->downloadInPlace) return true;
        std::error_code ec;
        std::filesystem::rename(_tempPath, _state->downloadFile, ec);
        if (!ec) return true;
    }
    std::remove(_tempPath.c_str());
    return false;
}

void Transfer::Finish(CURLcode code) {
    auto& s = *_state;
    long status = 0;
    if (curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0)
        s.responseCode = status;
    if (char* effective = nullptr;
        curl_easy_getinfo(_easy, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        s.effectiveUrl = effective;
    if (code != CURLE_OK) {
        std::string detail =
            _errorBuffer[0] ? std::string(_errorBuffer) : std::string(curl_easy_strerror(code));
        if (_tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            // What came of a body that is refused is of no use to anyone.
            std::vector<std::uint8_t>().swap(s.incoming);
            s.Fail(WebRequestError::BodyTooLarge,
                   "the body is larger than " + std::to_string(s.BodyLimit()) + " bytes");
        } else if (_writeFailed)
            s.Fail(WebRequestError::FileWriteFailed, std::move(detail));
        else if (_storeFailed)
            s.Fail(WebRequestError::Unknown, "out of memory for the body");
        else
            s.Fail(MapCurlCode(code), std::move(detail));
        CloseFile(false);
        return;
    }
    if (s.downloadTotal == 0) s.downloadTotal = s.downloaded.load();
    const long responseCode = s.responseCode;
    if (responseCode >= 400)
        s.errorText = s.statusLine.empty() ? "HTTP " + std::to_string(responseCode) : s.statusLine;
    if (_file) {
        // An abort asked for meanwhile still wins; the file is left as it was.
        bool success =
            (responseCode == 0 || (responseCode >= 200 && responseCode < 300)) && !s.abortRequested;
        if (!CloseFile(success) && success)
            s.Fail(WebRequestError::FileWriteFailed, "cannot complete " + s.downloadFile);
    }
}

size_t Transfer::OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    receivedAnswerBytes = true;
    try {
        auto& s = *self->_state;
        // Ended before the chunk is kept, so a body never takes more than its limit.
        const std::uint64_t limit = s.BodyLimit();
        if (bytes > limit - std::min(limit, s.downloaded.load())) {
            self->_tooLarge = true;
            return 0;
        }
        // The length is set before the first bytes count, so a reader on the main thread never
        // sees the unknown-length estimate fall back to the real ratio.
        if (s.downloadTotal.load() == 0) {
            curl_off_t length = -1;
            if (curl_easy_getinfo(self->_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                length > 0)
                s.downloadTotal = static_cast<std::uint64_t>(length);
        }
        if (s.onBody) s.onBody(reinterpret_cast<const std::uint8_t*>(data), bytes);
        if (self->_file) {
            if (std::fwrite(data, 1, bytes, self->_file) != bytes) {
                self->_writeFailed = true;
                return 0;
            }
        } else {
            if (!self->_reserved) {
                self->_reserved = true;
                curl_off_t length = -1;
                if (curl_easy_getinfo(self->_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
                    length > 0 && length <= MAX_RESERVE_BYTES) {
                    ReserveLargeBuffer(s.incoming, static_cast<size_t>(length));
                }
            }
            AppendToLargeBuffer(s.incoming, reinterpret_cast<const std::uint8_t*>(data), bytes);
        }
        s.downloaded += bytes;
        return bytes;
    } catch (...) {
        self->_storeFailed = true;
        return 0;
    }
}

size_t Transfer::OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    receivedAnswerBytes = true;
    try {
        self->AppendHeader(std::string_view(data, bytes));
    } catch (...) {
        return 0;
    }
    return bytes;
}

void Transfer::AppendHeader(std::string_view raw) {
    auto& s = *_state;
    std::string_view line = Trim(raw);
    if (line.empty()) return;
    if (line.substr(0, 5) == "HTTP/") {
        // A new status line: an interim answer or a redirect came before.
        s.responseHeaders.clear();
        s.statusLine = std::string(line);
        auto space = line.find(' ');
        if (space != std::string_view::npos) {
            long code = 0;
            for (size_t i = space + 1; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
                code = code * 10 + (line[i] - '0');
            s.responseCode = code;
        }
        return;
    }
    auto colon = line.find(':');
    if (colon == std::string_view::npos) return;
    std::string name(Trim(line.substr(0, colon)));
    std::string value(Trim(line.substr(colon + 1)));
    auto [it, inserted] = s.responseHeaders.try_emplace(std::move(name), value);
    if (!inserted) it->second += ", " + value;
}

int Transfer::OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t uploadTotal,
                         curl_off_t uploaded) {
    auto& s = *static_cast<Transfer*>(user)->_state;
    if (downloadTotal > 0) s.downloadTotal = static_cast<std::uint64_t>(downloadTotal);
    if (uploadTotal > 0) s.uploadTotal = static_cast<std::uint64_t>(uploadTotal);
    if (uploaded > 0) s.uploaded = static_cast<std::uint64_t>(uploaded);
    return 0;
}

// A header line is built from the name and value as they are, so a line break (or any control
// character) in either would add headers of its own; names must be HTTP tokens.
bool IsHeaderName(std::string_view name) {
    static constexpr std::string_view TOKEN_MARKS = "!#$%&'*+-.^_`|~";
    if (name.empty()) return false;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (!std::isalnum(u) && TOKEN_MARKS.find(c) == std::string_view::npos) return false;
    }
    return true;
}

bool IsHeaderValue(std::string_view value) {
    for (char c : value) {
        const auto u = static_cast<unsigned char>(c);
        if ((u < 0x20 && u != '\t') || u == 0x7F) return false;
    }
    return true;
}

// The first header that cannot be sent as it is, as a text for the error (never its value).
std::optional<std::string> InvalidHeader(const std::vector<std::pair<std::string, std::string>>& headers) {
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const auto& [name, value] = headers[i];
        if (!IsHeaderName(name)) return "request header " + std::to_string(i + 1) + " has an invalid name";
        if (!IsHeaderValue(value)) return "request header " + name + " has a control character in its value";
    }
    return std::nullopt;
}

bool IsFileUrl(const std::string& url) {
    return url.size() >= 7 && (url.compare(0, 7, "file://") == 0 || url.compare(0, 7, "FILE://") == 0);
}

// Whatever goes wrong while a result is written (memory for the body's headers or texts, a file
// that cannot be moved) ends that request as failed instead of leaving the network thread.
void FinishGuarded(Transfer& transfer, CURLcode code) {
    try {
        transfer.Finish(code);
    } catch (const std::exception& error) {
        transfer.Discard();
        transfer.State()->Fail(WebRequestError::Unknown, error.what());
    }
}

std::unique_ptr<WebRequestManager>& Slot() {
    return ProcessState<std::unique_ptr<WebRequestManager>>();
}

// What crosses between the main thread and the others: transfers handed to the network thread,
// transfers it hands back, and results posted by workers. One lock and one signal for all, so a
// wait on the main thread wakes for whichever comes first. Kept apart from any one manager: a
// worker may post while the manager is being replaced (tests) or gone (exit).
struct ResultMailbox {
    std::mutex mutex;
    std::condition_variable ready;
    std::size_t expected = 0;
    std::deque<std::function<void()>> posted;

    ResultMailbox() {
        // A fork copies the lock as it is: taken around the fork, it is free in both processes.
        // A child has none of the parent's threads, so it lets the parent's manager go (its
        // transfers are the parent's) and makes its own on first use.
        pthread_atfork([] { Mailbox().mutex.lock(); }, [] { Mailbox().mutex.unlock(); },
                       [] {
                           Mailbox().mutex.unlock();
                           (void)Slot().release();
                       });
    }
    static ResultMailbox& Mailbox() { return ProcessState<ResultMailbox>(); }

    std::size_t Count() {
        std::lock_guard lock(mutex);
        return expected + posted.size();
    }
    // Runs what is posted, in order, one at a time, so a result may post more.
    void RunPosted() {
        for (;;) {
            std::function<void()> result;
            {
                std::lock_guard lock(mutex);
                if (posted.empty()) return;
                result = std::move(posted.front());
                posted.pop_front();
            }
            if (result) RunGuarded("a posted web result", result);
        }
    }
};

// How long the network thread sleeps in curl's wait when nothing wakes it.
constexpr int IDLE_POLL_MS = 1000;
// The longest a pump waits for the network thread to drop the transfers aborted before it, or to
// take the requests sent before it.
constexpr auto ABORT_WAIT = std::chrono::seconds(1);
constexpr auto HAND_OVER_WAIT = std::chrono::seconds(1);

}  // namespace

struct WebRequestManager::Impl {
    // Fixed at construction.
    CURLM* multi = nullptr;
    std::thread::id mainThread;
    std::string defaultCaFile;  // main thread; copied into each start

    // Main thread only.
    // Requests that ended before reaching the network thread; reported by the next pump.
    std::vector<std::shared_ptr<WebRequestState>> endedAtStart;
    // Completions not yet delivered, in the order their transfers ended.
    std::deque<std::shared_ptr<WebRequestState>> completions;
    // Requests sent and not yet reported.
    std::size_t inFlight = 0;
    // Requests handed to the network thread and not yet back.
    std::vector<std::shared_ptr<WebRequestState>> running;
    // An abort was asked for since the last pump.
    bool abortAsked = false;
    bool pumping = false;
    bool completeInIdle = false;

    // Under the mailbox's lock.
    struct Start {
        std::shared_ptr<WebRequestState> state;
        std::string caFile;
    };
    std::vector<Start> starting;
    std::deque<std::shared_ptr<WebRequestState>> ended;
    bool stop = false;
    // Counts the network thread's rounds that received answers, for Wait().
    std::uint64_t moves = 0;
    // Requests handed over so far, and how many of them curl has had one round with.
    std::uint64_t startsHanded = 0;
    std::uint64_t startsPerformed = 0;

    // Network thread only.
    std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

    std::thread thread;

    void Wake() const { curl_multi_wakeup(multi); }

    void Run() {
        auto& box = ResultMailbox::Mailbox();
        std::vector<Start> incoming;
        std::vector<std::shared_ptr<WebRequestState>> done;
        for (;;) {
            std::uint64_t taken = 0;
            {
                std::lock_guard lock(box.mutex);
                if (stop) return;
                incoming.swap(starting);
                taken = startsHanded;
            }
            // Aborts first, so a retry of an aborted transfer never meets its predecessor's file.
            for (auto it = transfers.begin(); it != transfers.end();) {
                if (!it->second->State()->abortRequested) {
                    ++it;
                    continue;
                }
                curl_multi_remove_handle(multi, it->first);
                it->second->Discard();
                it->second->State()->Fail(WebRequestError::Aborted);
                done.push_back(it->second->State());
                it = transfers.erase(it);
            }
            for (auto& start : incoming)
                Add(std::move(start), done);
            incoming.clear();
            if (!transfers.empty()) {
                int running = 0;
                const CURLMcode mc = curl_multi_perform(multi, &running);
                if (mc != CURLM_OK)
                    Debug::LogError(std::string("curl_multi_perform: ") + curl_multi_strerror(mc));
                int queued = 0;
                while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
                    if (message->msg != CURLMSG_DONE) continue;
                    auto it = transfers.find(message->easy_handle);
                    if (it == transfers.end()) continue;
                    const CURLcode code = message->data.result;
                    curl_multi_remove_handle(multi, it->first);
                    FinishGuarded(*it->second, code);
                    done.push_back(it->second->State());
                    transfers.erase(it);
                }
            }
            const bool received = std::exchange(receivedAnswerBytes, false);
            if (!done.empty() || received || taken != startsPerformed) {
                {
                    std::lock_guard lock(box.mutex);
                    for (auto& state : done) {
                        state->handedBack = true;
                        ended.push_back(std::move(state));
                    }
                    ++moves;
                    startsPerformed = taken;
                }
                done.clear();
                box.ready.notify_all();
            }
            curl_multi_poll(multi, nullptr, 0, IDLE_POLL_MS, nullptr);
        }
    }

    void Add(Start start, std::vector<std::shared_ptr<WebRequestState>>& done) {
        if (start.state->abortRequested) {
            start.state->Fail(WebRequestError::Aborted);
            done.push_back(std::move(start.state));
            return;
        }
        auto transfer = std::make_unique<Transfer>(start.state);
        if (!transfer->Configure(start.caFile)) {
            done.push_back(std::move(start.state));
            return;
        }
        CURL* easy = transfer->Easy();
        if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
            transfer->Discard();
            start.state->Fail(WebRequestError::Unknown, "curl_multi_add_handle failed");
            done.push_back(std::move(start.state));
            return;
        }
        transfers.emplace(easy, std::move(transfer));
    }

    // Something a pump would act on now.
    bool HasReady() const {
        return !endedAtStart.empty() || !completions.empty() || !ended.empty() ||
               !ResultMailbox::Mailbox().posted.empty();
    }
};

WebRequestManager& WebRequestManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot.reset(new WebRequestManager());
        Application::SetNetworkPump([] { WebRequestManager::Instance().Pump(); });
        Application::SetNetworkIdleWait([](std::chrono::steady_clock::time_point deadline) {
            WebRequestManager::Instance().IdleUntil(deadline);
        });
        Application::SetNetworkBusy([] { return WebRequestManager::Instance().ActiveCount() > 0; });
    }
    return *slot;
}

void WebRequestManager::Reset() {
    Slot().reset();
}

WebRequestManager::WebRequestManager() : _impl(std::make_unique<Impl>()) {
    EnsureCurlGlobal();
    _impl->multi = curl_multi_init();
    CLIENT_ASSERT(_impl->multi != nullptr);
    _impl->mainThread = std::this_thread::get_id();
    (void)ResultMailbox::Mailbox();
    _impl->thread = std::thread([impl = _impl.get()] { impl->Run(); });
}

WebRequestManager::~WebRequestManager() {
    auto& box = ResultMailbox::Mailbox();
    {
        std::lock_guard lock(box.mutex);
        _impl->stop = true;
    }
    _impl->Wake();
    if (_impl->thread.joinable()) _impl->thread.join();
    // The thread is gone: what it held is ours now, and ends without callbacks.
    auto finish = [](const std::shared_ptr<WebRequestState>& state) {
        state->onCompleted = nullptr;
        if (state->error == WebRequestError::None) state->Fail(WebRequestError::Aborted);
        state->phase = WebRequestState::Phase::Done;
    };
    for (auto& [easy, transfer] : _impl->transfers) {
        curl_multi_remove_handle(_impl->multi, easy);
        transfer->Discard();
        finish(transfer->State());
    }
    _impl->transfers.clear();
    for (auto& start : _impl->starting)
        finish(start.state);
    for (auto& state : _impl->ended)
        state->phase = WebRequestState::Phase::Done;
    for (auto& state : _impl->endedAtStart)
        state->phase = WebRequestState::Phase::Done;
    for (auto& state : _impl->completions)
        state->phase = WebRequestState::Phase::Done;
    curl_multi_cleanup(_impl->multi);
}

void WebRequestManager::Start(std::shared_ptr<WebRequestState> state) {
    auto& impl = *_impl;
    ++impl.inFlight;
    if (auto invalid = InvalidHeader(state->headers)) {
        state->Fail(WebRequestError::InvalidHeader, std::move(*invalid));
        impl.endedAtStart.push_back(std::move(state));
        return;
    }
    if (Application::InternetReachability() == NetworkReachability::NotReachable && !IsFileUrl(state->url)) {
        state->Fail(WebRequestError::NotReachable);
        impl.endedAtStart.push_back(std::move(state));
        return;
    }
    impl.running.push_back(state);
    // A buffer handed back by the caller is grown by the network thread from here on.
    state->incoming = std::move(state->data);
    state->data.clear();
    {
        auto& box = ResultMailbox::Mailbox();
        std::lock_guard lock(box.mutex);
        impl.starting.push_back(Impl::Start{std::move(state), impl.defaultCaFile});
        ++impl.startsHanded;
    }
    impl.Wake();
}

void WebRequestManager::NoteAbort() {
    if (auto& slot = Slot()) {
        slot->_impl->abortAsked = true;
        slot->_impl->Wake();
    }
}

void WebRequestManager::Pump() {
    auto& impl = *_impl;
    if (impl.pumping) return;
    impl.pumping = true;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{impl.pumping};

    std::vector<std::shared_ptr<WebRequestState>> ended = std::move(impl.endedAtStart);
    impl.endedAtStart.clear();
    {
        auto& box = ResultMailbox::Mailbox();
        std::unique_lock lock(box.mutex);
        // A request sent before this pump has been through one round of curl by its end, as
        // when the pump moved the sockets itself: what frames count (a no-progress time-out)
        // starts from a request that went out. Short, and bounded in case it is not.
        const std::uint64_t sent = impl.startsHanded;
        box.ready.wait_for(lock, HAND_OVER_WAIT, [&] { return impl.startsPerformed >= sent; });
        if (impl.abortAsked) {
            // An aborted transfer is reported by this pump, its file gone: the network thread
            // drops it at once when woken, so this wait is short (bounded in case it is not).
            impl.abortAsked = false;
            box.ready.wait_for(lock, ABORT_WAIT, [&] {
                return std::none_of(impl.running.begin(), impl.running.end(), [](const auto& state) {
                    return state->abortRequested && !state->handedBack;
                });
            });
        }
        for (auto& state : impl.ended)
            ended.push_back(std::move(state));
        impl.ended.clear();
        std::erase_if(impl.running, [](const auto& state) { return state->handedBack; });
    }

    // Every request that ended since the last pump reads as done before any callback runs. An
    // abort asked for after the transfer ended still wins: nothing was reported yet.
    for (auto& state : ended) {
        if (state->abortRequested && state->error == WebRequestError::None) {
            state->Fail(WebRequestError::Aborted);
            if (!state->downloadFile.empty() && state->responseCode >= 200 && state->responseCode < 300) {
                std::error_code ec;
                std::filesystem::remove(state->downloadFile, ec);
            }
        }
        state->data = std::move(state->incoming);
        state->phase = WebRequestState::Phase::Done;
        impl.completions.push_back(std::move(state));
    }
    while (!impl.completions.empty()) {
        auto state = std::move(impl.completions.front());
        impl.completions.pop_front();
        --impl.inFlight;
        auto callback = std::move(state->onCompleted);
        state->onCompleted = nullptr;
        if (!callback) continue;
        // Callbacks reach the game on its own thread only.
        CLIENT_ASSERT(std::this_thread::get_id() == impl.mainThread);
        // The pump never throws: a callback that does is reported and the others still run.
        RunGuarded("a web request's completion callback", callback);
    }
    CLIENT_ASSERT(std::this_thread::get_id() == impl.mainThread);
    ResultMailbox::Mailbox().RunPosted();
}

void WebRequestManager::ExpectResult() {
    auto& mailbox = ResultMailbox::Mailbox();
    std::lock_guard lock(mailbox.mutex);
    ++mailbox.expected;
}

void WebRequestManager::PostResult(std::function<void()> result) {
    auto& mailbox = ResultMailbox::Mailbox();
    {
        std::lock_guard lock(mailbox.mutex);
        if (mailbox.expected > 0) --mailbox.expected;
        mailbox.posted.push_back(std::move(result));
    }
    mailbox.ready.notify_all();
}

namespace {

// Waits on the main thread until something is ready to report or `deadline`. False when the
// deadline came first.
template <class Ready>
bool WaitReady(Clock::time_point deadline, Ready&& ready) {
    auto& box = ResultMailbox::Mailbox();
    std::unique_lock lock(box.mutex);
    return box.ready.wait_until(lock, deadline, ready);
}

}  // namespace

void WebRequestManager::Wait(int timeoutMs) {
    auto& impl = *_impl;
    if (ActiveCount() == 0) return;
    std::uint64_t moves = 0;
    {
        std::lock_guard lock(ResultMailbox::Mailbox().mutex);
        moves = impl.moves;
    }
    WaitReady(Clock::now() + std::chrono::milliseconds(timeoutMs),
              [&] { return impl.HasReady() || impl.moves != moves; });
}

// The least idle time left for which ended transfers are completed in the idle wait.
constexpr std::chrono::milliseconds IDLE_COMPLETION_RESERVE{2};

void WebRequestManager::IdleUntil(std::chrono::steady_clock::time_point deadline) {
    auto& impl = *_impl;
    if (impl.pumping) return;
    while (ActiveCount() > 0) {
        if (!WaitReady(deadline, [&] { return impl.HasReady(); })) return;
        if (!impl.completeInIdle) return;
        // Ended transfers are reported now, so their callers can start the next ones within
        // this idle time instead of a frame later; too close to the deadline, the frame's
        // pump takes them, so callbacks do not make the next frame late.
        if (deadline - Clock::now() < IDLE_COMPLETION_RESERVE) return;
        Pump();
    }
}

void WebRequestManager::SetCompleteInIdle(bool value) {
    _impl->completeInIdle = value;
}

std::size_t WebRequestManager::ActiveCount() const {
    return _impl->inFlight + ResultMailbox::Mailbox().Count();
}

std::size_t WebRequestManager::EndedCount() const {
    std::lock_guard lock(ResultMailbox::Mailbox().mutex);
    return _impl->ended.size() + _impl->endedAtStart.size();
}

void WebRequestManager::SetDefaultCaFile(std::string path) {
    _impl->defaultCaFile = std::move(path);
}

const std::string& WebRequestManager::DefaultCaFile() const {
    return _impl->defaultCaFile;
}

}  // namespace Engine
