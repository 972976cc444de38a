/*
 * Carries out the PIN sign-in and the signed posts, all through one private Send. RequestToken
 * stores a temporary token pair and the address to open, AccessToken trades that pair and the PIN
 * for the access token pair, and Post signs with the latter. Send signs, starts the transfer and
 * keeps it in _requests until a later Send sweeps out the finished ones. Failures found before a
 * transfer starts are posted to _answers, so the caller's function does not run inside the call
 * that failed.
 */
#include "Twitter/TwitterClient.h"

#include <algorithm>
#include <utility>

#include "Crypto/Crypto.h"
#include "Net/WebRequest.h"
#include "Text/Uri.h"
#include "Time/Clock.h"
#include "Twitter/OAuthSigner.h"

namespace Platform::Twitter {
namespace {

// Written as hex this makes a nonce of 32 characters.
constexpr std::size_t NONCE_BYTES = 16;

// Hex keeps the nonce inside the unreserved set, so it reads the same before and after encoding.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // Both halves of a byte are written, high half first, so 0x0A gives "0a" and the length is
    // twice the byte count.
    for (auto b : bytes) {
        out.push_back(DIGITS[b >> 4]);
        out.push_back(DIGITS[b & 15]);
    }
    return out;
}

// Points into the form, so the result is valid only as long as the form is. The first of several
// equal names wins, and null means missing as opposed to present but empty.
const std::string* Find(const FormParameters& form, std::string_view name) {
    for (const auto& [key, value] : form)
        if (key == name) return &value;
    return nullptr;
}

// The two token fields of a form answer; none when either is missing or empty.
bool ReadTokenPair(const std::string& body, std::string& token, std::string& secret) {
    const FormParameters form = OAuthSigner::ParseForm(body);
    const std::string* t = Find(form, "oauth_token");
    const std::string* s = Find(form, "oauth_token_secret");
    if (!t || !s || t->empty() || s->empty()) return false;
    // Written only once both values are known to be good, so a failed read leaves the caller's
    // strings as they were.
    token = *t;
    secret = *s;
    return true;
}

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

}  // namespace

TwitterClient::TwitterClient(TwitterSettings settings) : _settings(std::move(settings)) {}

// Defined here because the header only declares WebRequest, and destroying the unique_ptr elements
// of _requests needs the complete type.
TwitterClient::~TwitterClient() = default;

void TwitterClient::SetConsumer(std::string key, std::string secret) {
    _consumerKey = std::move(key);
    _consumerSecret = std::move(secret);
}

// Restoring a saved pair through this call is enough for Post; no sign-in has to run first.
void TwitterClient::SetAccessToken(std::string token, std::string secret) {
    _accessToken = std::move(token);
    _accessTokenSecret = std::move(secret);
}

void TwitterClient::ClearRequestToken() {
    _requestToken.clear();
    _requestTokenSecret.clear();
    _authorizationUrl.clear();
}

void TwitterClient::RequestToken(OnRequestToken done) {
    // No token exists yet, so both token arguments are empty: the signer then leaves oauth_token
    // out and signs with the consumer secret alone.
    Send(_settings.OAuthUrl("request_token"), std::string(), std::string(), {{"oauth_callback", "oob"}}, {},
         [this, done = std::move(done)](Answer answer) {
             std::string token;
             std::string secret;
             if (!answer.sent || !IsSuccess(answer.status) || !ReadTokenPair(answer.body, token, secret)) {
                 done(false, std::string());
                 return;
             }
             // The members are set before done runs, so the callback can already read
             // AuthorizationUrl or go on to AccessToken.
             _requestToken = std::move(token);
             _requestTokenSecret = std::move(secret);
             // Built from the configured base and the token only: the answer names no address.
             _authorizationUrl = _settings.OAuthUrl("authorize") +
                                 "?oauth_token=" + Engine::Uri::EscapeDataString(_requestToken);
             done(true, _authorizationUrl);
         });
}

void TwitterClient::AccessToken(std::string pin, OnAccessToken done) {
    // There is nothing to trade without a request token or a PIN, so no request is made.
    if (_requestToken.empty() || pin.empty()) {
        _answers.Post([done = std::move(done)] { done(false, std::string(), std::string()); });
        return;
    }
    Send(_settings.OAuthUrl("access_token"), _requestToken, _requestTokenSecret, {{"oauth_verifier", pin}},
         {}, [this, done = std::move(done)](Answer answer) {
             std::string token;
             std::string secret;
             // A failed trade leaves the request token in place, so AccessToken can be called
             // again with another PIN.
             if (!answer.sent || !IsSuccess(answer.status) || !ReadTokenPair(answer.body, token, secret)) {
                 done(false, std::string(), std::string());
                 return;
             }
             // Copied, not moved, because the same strings are handed to the callback below.
             _accessToken = token;
             _accessTokenSecret = secret;
             // A request token is good for one trade.
             ClearRequestToken();
             done(true, std::move(token), std::move(secret));
         });
}

void TwitterClient::Post(std::string path, FormParameters form, OnPost done) {
    // Status 0 tells the caller that no HTTP answer exists, as opposed to a refusal by the
    // service.
    if (_accessToken.empty()) {
        _answers.Post([done = std::move(done)] { done(false, 0, std::string()); });
        return;
    }
    Send(_settings.ResourceUrl(path), _accessToken, _accessTokenSecret, {}, std::move(form),
         [done = std::move(done)](Answer answer) {
             // Status and body are passed on for a failure too, so the caller can read what the
             // service said.
             done(answer.sent && IsSuccess(answer.status), answer.status, std::move(answer.body));
         });
}

void TwitterClient::Send(const std::string& url, const std::string& token, const std::string& tokenSecret,
                         FormParameters extraOAuth, FormParameters body, OnAnswer done) {
    // Finished transfers go here, never inside their own completion.
    std::erase_if(_requests, [](const auto& request) { return request->IsDone(); });
    auto nonce = Engine::Crypto::RandomBytes(NONCE_BYTES);
    // An empty url comes from a base that is not set in the settings. The default Answer has sent
    // == false, which each caller of Send turns into a failure.
    if (url.empty() || _consumerKey.empty() || _consumerSecret.empty() || !nonce) {
        _answers.Post([done = std::move(done)] { done(Answer{}); });
        return;
    }
    OAuthRequest signing;
    signing.method = "POST";
    signing.url = url;
    signing.consumerKey = _consumerKey;
    signing.consumerSecret = _consumerSecret;
    signing.token = token;
    signing.tokenSecret = tokenSecret;
    signing.nonce = Hex(*nonce);
    signing.timestamp = Engine::Clock::UnixSeconds();
    signing.extraOAuth = std::move(extraOAuth);
    signing.body = std::move(body);
    // Sign needs all fields filled in, and signing must stay unchanged afterwards: its body is
    // read again below to produce the text that is sent.
    const OAuthSignature signature = OAuthSigner::Sign(signing);

    auto request = std::make_unique<Engine::WebRequest>(url, "POST");
    request->SetRequestHeader("Authorization", signature.authorization);
    // Body parameters belong to an OAuth signature only under this content type. Another type
    // would make the server leave them out of its own calculation.
    request->SetRequestHeader("Content-Type", "application/x-www-form-urlencoded");
    request->SetUploadData(OAuthSigner::FormBody(signing.body));
    if (!_caFile.empty()) request->SetCaFile(_caFile);
    // The completion is stored in the request itself, so it holds a plain pointer; an owning one
    // would keep the request alive through itself. Moving the unique_ptr into _requests does not
    // change the object's address.
    Engine::WebRequest* raw = request.get();
    raw->SetOnCompleted([raw, done] {
        Answer answer;
        // An HTTP error such as 404 still counts as sent. Only a transport failure does not, and
        // the callers check the status separately.
        answer.sent = !raw->IsNetworkError();
        answer.status = raw->ResponseCode();
        answer.body = raw->Text();
        done(std::move(answer));
    });
    // done was copied into the completion above, not moved, so that it can still be used here. A
    // request that fails to start is not stored and is destroyed on return.
    if (auto sent = raw->Send(); !sent) {
        _answers.Post([done] { done(Answer{}); });
        return;
    }
    _requests.push_back(std::move(request));
}

}  // namespace Platform::Twitter
