#pragma once

#include <functional>
#include <string>

#include "Twitter/FormParameters.h"

namespace Platform::Twitter {

// OAuth 1.0a with PIN entry and signed REST posts. Every step answers exactly once, on a later
// frame, never inside the call that started it.
class ITwitterClient {
public:
    using OnRequestToken = std::function<void(bool success, std::string authorizationUrl)>;
    using OnAccessToken = std::function<void(bool success, std::string token, std::string tokenSecret)>;
    using OnPost = std::function<void(bool success, long status, std::string body)>;

    virtual ~ITwitterClient() = default;

    virtual void SetConsumer(std::string key, std::string secret) = 0;
    virtual void SetAccessToken(std::string token, std::string secret) = 0;
    // Forgets the request token, its secret and the authorisation address.
    virtual void ClearRequestToken() = 0;

    // Asks for a request token (callback "oob": the player reads a PIN); answers the address of
    // the page where the player signs in.
    virtual void RequestToken(OnRequestToken done) = 0;
    // Trades the request token and the PIN for the access token pair, which the client then uses.
    virtual void AccessToken(std::string pin, OnAccessToken done) = 0;
    // A signed form POST of a REST path such as "statuses/update". Success is a 2xx answer.
    virtual void Post(std::string path, FormParameters form, OnPost done) = 0;

    // The token state, for saving.
    [[nodiscard]] virtual const std::string& AccessTokenKey() const = 0;
    [[nodiscard]] virtual const std::string& AccessTokenSecret() const = 0;
    [[nodiscard]] virtual const std::string& AuthorizationUrl() const = 0;
};

}  // namespace Platform::Twitter
