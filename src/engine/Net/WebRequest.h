#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Base/Result.h"
#include "Text/Strings.h"

namespace Engine {

// Why a transfer failed without an HTTP answer. HTTP error statuses are not network errors.
enum class WebRequestError {
    None = 0,
    Aborted = 1,
    NotReachable = 2,
    CannotResolveHost = 3,
    CannotConnect = 4,
    SecureChannelFailed = 5,
    SendFailed = 6,
    ReceiveFailed = 7,
    IncompleteBody = 8,
    NoResponse = 9,
    MalformedUrl = 10,
    UnsupportedProtocol = 11,
    TooManyRedirects = 12,
    TimedOut = 13,
    FileWriteFailed = 14,
    FileReadFailed = 15,
    AlreadySent = 16,
    // A header name that is not an HTTP token, or a control character in a name or value: the
    // request ends at its first pump without any network traffic.
    InvalidHeader = 17,
    // The answer's body is larger than the request allows (by its Content-Length, or as it came):
    // the transfer ends before buffering past the limit.
    BodyTooLarge = 18,
    Unknown = 99,
};

const char* WebRequestErrorText(WebRequestError error);

// Header names compare without regard to case.
using CaseInsensitiveLess = Strings::CaseInsensitiveLess;
using WebHeaders = std::map<std::string, std::string, CaseInsensitiveLess>;

namespace Detail {
struct WebRequestState;
}

// One HTTP(S) or file transfer. Configure, Send(), then poll IsDone() once per frame; the bytes
// move on the manager's network thread, and the request ends (done, callback run) only inside
// WebRequestManager::Pump() on the main thread (the application's network pump).
// Destroying a request that is running, or whose callback has not run yet, drops the callback
// (and aborts the transfer).
class WebRequest {
public:
    using OnCompleted = std::function<void()>;
    // Sees each chunk of the body as it arrives, in order, on the network thread (so it must
    // touch nothing the main thread uses until the request is done).
    using OnBody = std::function<void(const std::uint8_t* data, std::size_t size)>;

    // What a body may take unless the caller sets a limit: answers kept in memory are API answers,
    // settings and small pictures; files are bounded too, so a host cannot fill the disk.
    static constexpr std::uint64_t DEFAULT_MAX_BODY_BYTES = std::uint64_t{16} << 20;
    static constexpr std::uint64_t DEFAULT_MAX_FILE_BYTES = std::uint64_t{256} << 20;

    explicit WebRequest(std::string url, std::string method = "GET");
    ~WebRequest();
    WebRequest(WebRequest&& other) noexcept;
    WebRequest& operator=(WebRequest&& other) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    [[nodiscard]] const std::string& Url() const;
    // Where the answer came from once the request is done: Url() unless redirects were followed.
    [[nodiscard]] const std::string& EffectiveUrl() const;
    [[nodiscard]] const std::string& Method() const;

    // Replaces a header of the same name whatever its case. Only before Send().
    void SetRequestHeader(std::string name, std::string value);
    [[nodiscard]] std::optional<std::string> GetRequestHeader(std::string_view name) const;
    // The raw request body. Without a Content-Type header it goes as application/octet-stream.
    void SetUploadData(std::vector<std::uint8_t> body);
    void SetUploadData(std::string_view body);
    // Streams the body into `path` instead of memory. Parent folders are created; the file
    // appears (replacing an older one) only when the transfer ends with a 2xx status.
    void SetDownloadFile(std::string path);
    // As SetDownloadFile for a path no one else uses (a transfer's own staging file): the body is
    // written there directly instead of beside it and renamed into place. A transfer that does
    // not end with a 2xx status still leaves no file.
    void SetDownloadFileInPlace(std::string path);
    [[nodiscard]] const std::string& DownloadFile() const;
    // The largest body accepted; a larger one fails with BodyTooLarge. Only before Send().
    void SetMaxBodyBytes(std::uint64_t bytes);
    // The caller's limit, else the default for memory or for a file download.
    [[nodiscard]] std::uint64_t MaxBodyBytes() const;
    // A PEM file of trusted certificates for this request; the manager's default otherwise.
    void SetCaFile(std::string path);
    // Runs once, on the main thread, from the pump after the transfer ended (never inside Send
    // or Abort).
    void SetOnCompleted(OnCompleted callback);
    // Only before Send().
    void SetOnBody(OnBody observer);
    // A buffer handed back by an earlier request: a body kept in memory grows into it (its
    // contents are dropped, its capacity kept). Only before Send().
    void SetReceiveBuffer(std::vector<std::uint8_t> buffer);

    // Starts the transfer. Fails when the request was already sent or aborted.
    Status Send();
    // Ends a running transfer; it is reported as Aborted by the next pump.
    void Abort();

    [[nodiscard]] bool IsSent() const;
    [[nodiscard]] bool IsDone() const;
    // 0 to 1; changes as bytes move. Without a known length it grows towards 1.
    [[nodiscard]] float UploadProgress() const;
    [[nodiscard]] float DownloadProgress() const;
    [[nodiscard]] std::uint64_t UploadedBytes() const;
    [[nodiscard]] std::uint64_t DownloadedBytes() const;

    // The HTTP status as far as received; 0 before any answer and for file transfers. The headers
    // once the request is done.
    [[nodiscard]] long ResponseCode() const;
    [[nodiscard]] const WebHeaders& ResponseHeaders() const;
    [[nodiscard]] std::optional<std::string> GetResponseHeader(std::string_view name) const;

    [[nodiscard]] bool IsNetworkError() const;
    [[nodiscard]] bool IsHttpError() const;
    [[nodiscard]] WebRequestError Error() const;
    // A short text for people; empty when there is no error. HTTP errors give the status line.
    [[nodiscard]] const std::string& ErrorText() const;
    // The transport's own description of a network error, for logs.
    [[nodiscard]] const std::string& ErrorDetail() const;

    // The body received into memory, once the request is done (empty for file downloads).
    [[nodiscard]] const std::vector<std::uint8_t>& Data() const;
    // Moves the body out without copying it; Data() is empty afterwards. Once the request is done.
    [[nodiscard]] std::vector<std::uint8_t> TakeData();
    [[nodiscard]] std::string Text() const;

private:
    std::shared_ptr<Detail::WebRequestState> _state;
};

}  // namespace Engine
