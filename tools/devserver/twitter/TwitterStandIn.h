#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevServer.h"

namespace Tools {

// The posting service on the dev server: request token, PIN page, access token, media upload and
// status update, each checking the request's HMAC-SHA1 signature with the server's own code
// (never the client's). A bad signature, an unknown consumer or token, or a nonce seen before is
// answered 401. Everything it was sent is kept for tests to read.
class TwitterStandIn {
public:
    struct Options {
        std::string consumerKey;
        std::string consumerSecret;
        // Every authorisation page shows this PIN; empty: a random one per request token.
        std::string pin;
    };

    // One request as it came, after the signature check.
    struct Received {
        std::string method;
        std::string path;
        std::string authorization;
        std::vector<std::pair<std::string, std::string>> form;
        int status = 0;
    };

    struct Upload {
        std::string accessToken;
        std::uint64_t mediaId = 0;
        std::string png;  // the decoded bytes of media_data
    };

    struct Status {
        std::string accessToken;
        std::string text;
        std::string mediaIds;
    };

    // Media ids start above 2^53, where a double no longer holds every integer.
    static constexpr std::uint64_t FIRST_MEDIA_ID = (std::uint64_t{1} << 53) + 1;

    // The server must be running: signatures are checked against its own address.
    TwitterStandIn(DevServer& server, Options options);
    ~TwitterStandIn();
    TwitterStandIn(const TwitterStandIn&) = delete;
    TwitterStandIn& operator=(const TwitterStandIn&) = delete;

    // The PIN the authorisation page shows for a request token; empty for an unknown one.
    [[nodiscard]] std::string PinFor(const std::string& requestToken) const;
    // The PIN of the newest request token.
    [[nodiscard]] std::string LastPin() const;
    // The next request token gets this PIN instead of a random one.
    void SetNextPin(std::string pin);
    [[nodiscard]] std::vector<Received> Requests() const;
    [[nodiscard]] std::vector<Upload> Uploads() const;
    [[nodiscard]] std::vector<Status> Statuses() const;
    // Access tokens the stand-in issued and still honours.
    [[nodiscard]] std::vector<std::string> AccessTokens() const;

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Tools
