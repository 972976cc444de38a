/*
 * Gives the game a movable handle on one transfer, whose data lives in a state object shared with
 * WebRequestManager. Configuration is gathered there while the phase is Created, Send makes it
 * Running and hands it to the manager, and the manager's pump later sets Done. Since the manager
 * holds its own reference, the handle can go away in mid-transfer: the state then loses its
 * callback and is marked for abort. Getters read the state directly, so progress can be polled
 * while bytes move, but results are settled only at Done.
 */
#include "Net/WebRequest.h"

#include <algorithm>
#include <cctype>

#include "Core/Application.h"
#include "Net/WebRequestManager.h"
#include "Net/WebRequestState.h"

namespace Engine {
namespace {

using Detail::WebRequestState;

// Length at which progress of a body of unknown size reaches one half.
constexpr double UNKNOWN_LENGTH_HALF = 1024.0 * 1024.0;

// The package URL form of the phone platform ("jar:file://<apk>!/assets/<path>") names a file
// of the package; here the package is a folder.
std::string ResolvePackageUrl(const std::string& url) {
    static constexpr std::string_view JAR = "jar:file://";
    static constexpr std::string_view ASSETS = "!/assets/";
    if (url.compare(0, JAR.size(), JAR) != 0) return url;
    auto pos = url.find(ASSETS);
    if (pos == std::string::npos) return url;
    std::string relative = url.substr(pos + ASSETS.size());
    std::string root = Application::StreamingAssetsPath();
    // The slash is added again below, so one at the end of the root would be doubled.
    if (!root.empty() && root.back() == '/') root.pop_back();
    return "file://" + root + "/" + relative;
}

// Progress as a fraction. With a known total it is capped at 1, should more bytes be counted than
// announced. With a total of 0 it follows now / (now + half): 1 MiB gives 0.5 and 3 MiB gives
// 0.75, so it rises with each byte without needing an end.
float Ratio(std::uint64_t now, std::uint64_t total) {
    if (total > 0)
        return std::min(1.0f, static_cast<float>(static_cast<double>(now) / static_cast<double>(total)));
    return static_cast<float>(static_cast<double>(now) / (static_cast<double>(now) + UNKNOWN_LENGTH_HALF));
}

}  // namespace

const char* WebRequestErrorText(WebRequestError error) {
    switch (error) {
        case WebRequestError::None:
            return "";
        case WebRequestError::Aborted:
            return "Request aborted";
        case WebRequestError::NotReachable:
            return "No internet connection";
        case WebRequestError::CannotResolveHost:
            return "Cannot resolve destination host";
        case WebRequestError::CannotConnect:
            return "Cannot connect to destination host";
        case WebRequestError::SecureChannelFailed:
            return "Unable to complete SSL connection";
        case WebRequestError::SendFailed:
            return "Failed to send data";
        case WebRequestError::ReceiveFailed:
            return "Failed to receive data";
        case WebRequestError::IncompleteBody:
            return "Received incomplete data";
        case WebRequestError::NoResponse:
            return "Received no data in response";
        case WebRequestError::MalformedUrl:
            return "Malformed URL";
        case WebRequestError::UnsupportedProtocol:
            return "Unsupported protocol";
        case WebRequestError::TooManyRedirects:
            return "Redirect limit exceeded";
        case WebRequestError::TimedOut:
            return "Request timeout";
        case WebRequestError::FileWriteFailed:
            return "Failed to write the download file";
        case WebRequestError::FileReadFailed:
            return "Cannot read the file";
        case WebRequestError::AlreadySent:
            return "Request already sent";
        case WebRequestError::InvalidHeader:
            return "Invalid request header";
        case WebRequestError::BodyTooLarge:
            return "Received more data than allowed";
        case WebRequestError::Unknown:
            return "Unknown error";
    }
    // Reached only by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new enumerator lacks its text.
    return "Unknown error";
}

WebRequest::WebRequest(std::string url, std::string method) : _state(std::make_shared<WebRequestState>()) {
    _state->url = std::move(url);
    _state->method = std::move(method);
}

namespace {

// The handle is gone: its callback must not run, also when its end is already drained.
void Orphan(WebRequestState& state) {
    // Cleared in every phase, since a finished transfer may still be waiting for the pump to
    // deliver its callback.
    state.onCompleted = nullptr;
    if (state.phase == WebRequestState::Phase::Running) {
        state.abortRequested = true;
        WebRequestManager::NoteAbort();
    }
}

}  // namespace

WebRequest::~WebRequest() {
    // A moved-from handle has no state and nothing to give up.
    if (_state) Orphan(*_state);
}

// Leaves the other handle with a null state. It may then only be destroyed or assigned to, because
// the other methods dereference the state unchecked.
WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Without this test a self-move would abort the handle's own transfer.
    if (this != &other) {
        if (_state) Orphan(*_state);
        _state = std::move(other._state);
    }
    return *this;
}

const std::string& WebRequest::Url() const {
    return _state->url;
}

const std::string& WebRequest::EffectiveUrl() const {
    return _state->effectiveUrl.empty() ? _state->url : _state->effectiveUrl;
}

const std::string& WebRequest::Method() const {
    return _state->method;
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    CaseInsensitiveLess less;
    for (auto& [key, current] : _state->headers) {
        // Neither name orders before the other, which is how equality follows from a less-than:
        // "accept" matches "Accept". The new spelling replaces the old one too.
        if (!less(key, name) && !less(name, key)) {
            key = std::move(name);
            current = std::move(value);
            return;
        }
    }
    _state->headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
    CaseInsensitiveLess less;
    for (const auto& [key, value] : _state->headers) {
        if (!less(key, name) && !less(name, key)) return value;
    }
    return std::nullopt;
}

void WebRequest::SetUploadData(std::vector<std::uint8_t> body) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    _state->body = std::move(body);
    // Kept apart from the body's size, so that an empty body still counts as one: a GET given an
    // empty body is no longer sent as a plain GET.
    _state->hasBody = true;
}

void WebRequest::SetUploadData(std::string_view body) {
    SetUploadData(std::vector<std::uint8_t>(body.begin(), body.end()));
}

void WebRequest::SetDownloadFile(std::string path) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    _state->downloadFile = std::move(path);
}

void WebRequest::SetDownloadFileInPlace(std::string path) {
    SetDownloadFile(std::move(path));
    _state->downloadInPlace = true;
}

const std::string& WebRequest::DownloadFile() const {
    return _state->downloadFile;
}

void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    _state->maxBodyBytes = bytes;
}

std::uint64_t WebRequest::MaxBodyBytes() const {
    return _state->BodyLimit();
}

void WebRequest::SetCaFile(std::string path) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    _state->caFile = std::move(path);
}

void WebRequest::SetOnCompleted(OnCompleted callback) {
    // Has no phase check, so the callback can be set or replaced while the transfer runs. The pump
    // takes it out when it reports the request, so one set after that does not run.
    _state->onCompleted = std::move(callback);
}

void WebRequest::SetOnBody(OnBody observer) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    _state->onBody = std::move(observer);
}

void WebRequest::SetReceiveBuffer(std::vector<std::uint8_t> buffer) {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Created);
    // Drops the contents but keeps the capacity, which is the point of handing the buffer back.
    buffer.clear();
    _state->data = std::move(buffer);
}

Status WebRequest::Send() {
    // Also refuses a request aborted before it was sent, since Abort has already made it Done.
    if (_state->phase != WebRequestState::Phase::Created)
        return ::Engine::Error::From(WebRequestError::AlreadySent,
                                     WebRequestErrorText(WebRequestError::AlreadySent));
    // Must come before Start, which exempts only file URLs from its reachability check: an
    // unresolved package URL would fail when offline.
    _state->url = ResolvePackageUrl(_state->url);
    _state->phase = WebRequestState::Phase::Running;
    WebRequestManager::Instance().Start(_state);
    return Success();
}

void WebRequest::Abort() {
    switch (_state->phase) {
        case WebRequestState::Phase::Created:
            // The manager never saw this request, so it ends here at once and no pump reports it
            // or runs its callback.
            _state->Fail(WebRequestError::Aborted);
            _state->phase = WebRequestState::Phase::Done;
            break;
        case WebRequestState::Phase::Running:
            _state->abortRequested = true;
            // Wakes the network thread and tells the next pump to wait briefly for the transfer to
            // be dropped. The phase stays Running until that pump.
            WebRequestManager::NoteAbort();
            break;
        case WebRequestState::Phase::Done:
            break;
    }
}

bool WebRequest::IsSent() const {
    return _state->phase != WebRequestState::Phase::Created;
}

bool WebRequest::IsDone() const {
    return _state->phase == WebRequestState::Phase::Done;
}

float WebRequest::UploadProgress() const {
    const auto& s = *_state;
    // A success reads as complete even when there was no body to count. A failed request keeps the
    // fraction it had reached.
    if (s.phase == WebRequestState::Phase::Done && s.error == WebRequestError::None) return 1.0f;
    if (!s.hasBody || s.body.empty()) return 0.0f;
    const std::uint64_t total = s.uploadTotal;
    // The transport's total is 0 until it reports one, so the body's own size stands in until
    // then.
    return Ratio(s.uploaded, total > 0 ? total : s.body.size());
}

float WebRequest::DownloadProgress() const {
    const auto& s = *_state;
    if (s.phase == WebRequestState::Phase::Done && s.error == WebRequestError::None) return 1.0f;
    // The count before the total: the network thread sets the total first, so a count read here
    // never meets a total older than itself.
    const std::uint64_t downloaded = s.downloaded;
    return Ratio(downloaded, s.downloadTotal);
}

std::uint64_t WebRequest::UploadedBytes() const {
    return _state->uploaded;
}

std::uint64_t WebRequest::DownloadedBytes() const {
    return _state->downloaded;
}

long WebRequest::ResponseCode() const {
    return _state->responseCode;
}

const WebHeaders& WebRequest::ResponseHeaders() const {
    return _state->responseHeaders;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    auto it = _state->responseHeaders.find(name);
    if (it == _state->responseHeaders.end()) return std::nullopt;
    return it->second;
}

bool WebRequest::IsNetworkError() const {
    return _state->phase == WebRequestState::Phase::Done && _state->error != WebRequestError::None;
}

// Never true together with IsNetworkError: this one needs a transfer that ended without an error,
// and a status of 400 or above.
bool WebRequest::IsHttpError() const {
    return _state->phase == WebRequestState::Phase::Done && _state->error == WebRequestError::None &&
           _state->responseCode >= 400;
}

WebRequestError WebRequest::Error() const {
    return _state->error;
}

const std::string& WebRequest::ErrorText() const {
    return _state->errorText;
}

const std::string& WebRequest::ErrorDetail() const {
    return _state->errorDetail;
}

const std::vector<std::uint8_t>& WebRequest::Data() const {
    return _state->data;
}

std::vector<std::uint8_t> WebRequest::TakeData() {
    CLIENT_ASSERT(_state->phase == WebRequestState::Phase::Done);
    // Exchanging with an empty vector guarantees that the state's buffer is empty afterwards, so a
    // second call returns nothing.
    return std::exchange(_state->data, {});
}

std::string WebRequest::Text() const {
    // Copies the bytes as received, with no character set conversion; zero bytes are kept.
    return std::string(_state->data.begin(), _state->data.end());
}

}  // namespace Engine
