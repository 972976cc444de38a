#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Net/WebRequest.h"

namespace Engine::Detail {

// What a WebRequest handle and its transfer share. The request side is fixed before the transfer
// reaches the network thread. While it runs, that thread writes only the atomic progress fields;
// the result fields are written once, before the transfer is handed back, and the main thread
// reads them only after it marked the request done (the hand-back orders the two).
struct WebRequestState {
    enum class Phase { Created, Running, Done };

    // Request, fixed at Send().
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    bool hasBody = false;
    std::string downloadFile;
    bool downloadInPlace = false;
    std::uint64_t maxBodyBytes = 0;  // 0: the default for memory or for a file
    std::string caFile;
    // Network thread only, once sent.
    WebRequest::OnBody onBody;
    // Main thread only.
    WebRequest::OnCompleted onCompleted;

    // Progress and result.
    Phase phase = Phase::Created;  // main thread only
    bool handedBack = false;       // under the manager's hand-over lock
    std::atomic<bool> abortRequested = false;
    std::atomic<std::uint64_t> downloaded = 0;
    std::atomic<std::uint64_t> downloadTotal = 0;
    std::atomic<std::uint64_t> uploaded = 0;
    std::atomic<std::uint64_t> uploadTotal = 0;
    std::atomic<long> responseCode = 0;
    std::string effectiveUrl;  // after redirects; empty before an answer
    std::string statusLine;
    WebHeaders responseHeaders;
    std::vector<std::uint8_t> data;      // main thread
    std::vector<std::uint8_t> incoming;  // the body as it arrives; network thread while running
    WebRequestError error = WebRequestError::None;
    std::string errorText;
    std::string errorDetail;

    [[nodiscard]] std::uint64_t BodyLimit() const {
        if (maxBodyBytes > 0) return maxBodyBytes;
        return downloadFile.empty() ? WebRequest::DEFAULT_MAX_BODY_BYTES : WebRequest::DEFAULT_MAX_FILE_BYTES;
    }

    void Fail(WebRequestError code, std::string detail = {}) {
        error = code;
        errorText = WebRequestErrorText(code);
        errorDetail = std::move(detail);
    }
};

}  // namespace Engine::Detail
