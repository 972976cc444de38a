#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Payment/AnswerQueue.h"
#include "Twitter/ITwitterClient.h"
#include "Twitter/TwitterSettings.h"

namespace Engine {
class WebRequest;
}

namespace Platform::Twitter {

// The client over the engine's web requests: form bodies signed with HMAC-SHA1 over every
// protocol, query and body parameter, a fresh nonce from the secure generator for each request.
class TwitterClient final : public ITwitterClient {
public:
    explicit TwitterClient(TwitterSettings settings);
    ~TwitterClient() override;
    TwitterClient(const TwitterClient&) = delete;
    TwitterClient& operator=(const TwitterClient&) = delete;

    void SetConsumer(std::string key, std::string secret) override;
    void SetAccessToken(std::string token, std::string secret) override;
    void ClearRequestToken() override;
    void RequestToken(OnRequestToken done) override;
    void AccessToken(std::string pin, OnAccessToken done) override;
    void Post(std::string path, FormParameters form, OnPost done) override;

    [[nodiscard]] const std::string& AccessTokenKey() const override { return _accessToken; }
    [[nodiscard]] const std::string& AccessTokenSecret() const override { return _accessTokenSecret; }
    [[nodiscard]] const std::string& AuthorizationUrl() const override { return _authorizationUrl; }

    [[nodiscard]] const TwitterSettings& Settings() const { return _settings; }
    // A trusted certificate file for a local test server over TLS.
    void SetCaFile(std::string path) { _caFile = std::move(path); }

private:
    struct Answer {
        bool sent = false;
        long status = 0;
        std::string body;
    };
    using OnAnswer = std::function<void(Answer answer)>;

    // Signs and sends one form POST; `done` runs once on a later frame, also when nothing could
    // be sent (no address, no consumer, no secure nonce).
    void Send(const std::string& url, const std::string& token, const std::string& tokenSecret,
              FormParameters extraOAuth, FormParameters body, OnAnswer done);

    TwitterSettings _settings;
    std::string _caFile;
    std::string _consumerKey;
    std::string _consumerSecret;
    std::string _accessToken;
    std::string _accessTokenSecret;
    std::string _requestToken;
    std::string _requestTokenSecret;
    std::string _authorizationUrl;
    std::vector<std::unique_ptr<Engine::WebRequest>> _requests;
    Payment::AnswerQueue _answers;
};

}  // namespace Platform::Twitter
