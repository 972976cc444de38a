#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Net/WebRequest.h"

namespace Engine::Detail {

// What a WebRequest handle and its transfer share. The transfer writes the result side only
// inside the manager's pump and its idle wait (progress and body only), both outside the frame's
// steps; the handle reads it between them.
struct WebRequestState {
    enum class Phase { Created, Running, Done };

    // Request, fixed at Send().
    std::string url;
    std::string method;
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<std::uint8_t> body;
    bool hasBody = false;
    std::string downloadFile;
    std::uint64_t maxBodyBytes = 0;  // 0: the default for memory or for a file
    std::string caFile;
    WebRequest::OnCompleted onCompleted;

    // Progress and result.
    Phase phase = Phase::Created;
    bool abortRequested = false;
    std::uint64_t downloaded = 0;
    std::uint64_t downloadTotal = 0;
    std::uint64_t uploaded = 0;
    std::uint64_t uploadTotal = 0;
    long responseCode = 0;
    std::string effectiveUrl;  // after redirects; empty before an answer
    std::string statusLine;
    WebHeaders responseHeaders;
    std::vector<std::uint8_t> data;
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
