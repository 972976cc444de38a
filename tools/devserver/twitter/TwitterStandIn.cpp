/*
 * Plays the posting service on the dev server: the OAuth 1.0a sign-in with a PIN, the picture
 * upload and the status update. The constructor registers the routes; each signed step locks the
 * shared State, parses the form body and passes Admit, which recomputes the client's HMAC-SHA1
 * signature before the step does its own checks. A client gets a request token, reads the PIN from
 * the authorisation page, trades both for an access token, and signs uploads and status updates
 * with that. What was received and posted stays in State, and the public getters return copies
 * under the same lock.
 */
#include "devserver/twitter/TwitterStandIn.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "devserver/api/ApiCrypto.h"

namespace Tools {
namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

// Letters and digits alone need no percent-encoding, so tokens and secrets can be pasted unescaped
// into the form-encoded answers.
constexpr std::string_view TOKEN_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view PIN_DIGITS = "0123456789";

// The server's own percent-encoding (RFC 3986 unreserved set), so that it checks the client's.
std::string Encode(std::string_view text) {
    // Upper case matters: the signature covers the encoded text, and %2F and %2f would give
    // different hashes.
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 15]);
        }
    }
    return out;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// An escape without two hex digits after it is copied as it stands, so '%41' becomes 'A' (4*16+1 =
// 65) while '100%' stays '100%'. plusIsBlank is on for query and body forms and off for the
// Authorization header, where '+' is an ordinary character.
std::string Decode(std::string_view text, bool plusIsBlank) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && Hex(text[i + 1]) >= 0 && Hex(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(Hex(text[i + 1]) * 16 + Hex(text[i + 2])));
            i += 2;
        } else if (text[i] == '+' && plusIsBlank) {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// Splits before it decodes, so an escaped %26 or %3D inside a value cannot cut it. Order and
// repeated names are kept, since the signature covers each pair; 'a=1&&b' gives (a, 1) and (b,
// empty).
Form ParseForm(std::string_view text) {
    Form out;
    while (!text.empty()) {
        const auto amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        out.emplace_back(Decode(pair.substr(0, equals), true), equals == std::string_view::npos
                                                                   ? std::string()
                                                                   : Decode(pair.substr(equals + 1), true));
    }
    return out;
}

// The parameters of an "OAuth k="v", ..." header; none when it does not read.
std::optional<Form> ParseAuthorization(std::string_view header) {
    if (!header.starts_with("OAuth ")) return std::nullopt;
    header.remove_prefix(6);
    Form out;
    while (!header.empty()) {
        while (!header.empty() && (header.front() == ' ' || header.front() == ','))
            header.remove_prefix(1);
        if (header.empty()) break;
        const auto equals = header.find("=\"");
        if (equals == std::string_view::npos) return std::nullopt;
        const auto close = header.find('"', equals + 2);
        if (close == std::string_view::npos) return std::nullopt;
        out.emplace_back(Decode(header.substr(0, equals), false),
                         Decode(header.substr(equals + 2, close - equals - 2), false));
        header.remove_prefix(close + 1);
    }
    return out;
}

// Returns the first match or null. The pointer leads into the form, so it holds while the form
// lives and is not changed.
const std::string* Find(const Form& form, std::string_view name) {
    for (const auto& [key, value] : form)
        if (key == name) return &value;
    return nullptr;
}

DevResponse Answer(int status, std::string contentType, std::string body) {
    DevResponse response;
    response.status = status;
    response.contentType = std::move(contentType);
    response.body = std::move(body);
    return response;
}

DevResponse JsonError(int status, int code, std::string message) {
    nlohmann::json body = {{"errors", {{{"code", code}, {"message", std::move(message)}}}}};
    return Answer(status, "application/json", body.dump());
}

bool IsPng(std::string_view bytes) {
    return bytes.size() > 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
}

}  // namespace

// Shared by the route handlers and the public getters, which may run on different threads. Each
// handler and getter takes the mutex itself; Verify, Record and Admit expect it held, and as
// std::mutex is not recursive they must not lock it again.
struct TwitterStandIn::State {
    struct Token {
        std::string secret;
        std::string pin;
    };

    Options options;
    std::string host;
    mutable std::mutex mutex;
    std::map<std::string, Token> requestTokens;
    std::map<std::string, Token> accessTokens;
    std::set<std::string> nonces;
    std::string nextPin;
    std::string lastPin;
    std::uint64_t nextMediaId = FIRST_MEDIA_ID;
    std::uint64_t nextStatusId = 1;
    // Calls to the signed endpoints in order of arrival, refused ones included; the authorisation
    // page is not recorded.
    std::vector<Received> received;
    std::vector<Upload> uploads;
    std::vector<Status> statuses;

    enum class TokenKind { None, Request, Access };

    // Checks the signature over the protocol, query and body parameters; the token it names
    // (empty for none) goes to `token`. 0 when it holds, else the status to answer.
    int Verify(const DevRequest& request, const Form& body, TokenKind kind, std::string& token,
               Form& oauth) const {
        const auto header = request.headers.find("Authorization");
        if (header == request.headers.end()) return 401;
        auto parsed = ParseAuthorization(header->second);
        if (!parsed) return 401;
        oauth = std::move(*parsed);
        const std::string* key = Find(oauth, "oauth_consumer_key");
        const std::string* signature = Find(oauth, "oauth_signature");
        const std::string* method = Find(oauth, "oauth_signature_method");
        const std::string* nonce = Find(oauth, "oauth_nonce");
        const std::string* timestamp = Find(oauth, "oauth_timestamp");
        // The fields checked here may be dereferenced afterwards; Admit does so for the timestamp
        // and nonce without a test of its own.
        if (!key || !signature || !method || !nonce || !timestamp || *method != "HMAC-SHA1") return 401;
        if (!ApiCrypto::SameSecret(*key, options.consumerKey)) return 401;
        const std::string* named = Find(oauth, "oauth_token");
        std::string tokenSecret;
        if (kind != TokenKind::None) {
            if (!named) return 401;
            // Separate maps keep the steps apart: an access token does not pass where a request
            // token is due, nor the other way round.
            const auto& tokens = kind == TokenKind::Request ? requestTokens : accessTokens;
            const auto found = tokens.find(*named);
            if (found == tokens.end()) return 401;
            tokenSecret = found->second.secret;
            token = *named;
        }
        std::vector<std::pair<std::string, std::string>> all;
        // The signature cannot cover itself, and OAuth leaves realm out as well; a client that
        // signs either gets 401.
        for (const auto& [name, value] : oauth)
            if (name != "oauth_signature" && name != "realm") all.emplace_back(Encode(name), Encode(value));
        for (const auto& [name, value] : ParseForm(request.query))
            all.emplace_back(Encode(name), Encode(value));
        for (const auto& [name, value] : body)
            all.emplace_back(Encode(name), Encode(value));
        // OAuth orders parameters by their encoded form, so encoding comes first: '{' sorts after
        // 'z' raw, but as %7B before it. Equal names are ordered by value through the pair
        // comparison.
        std::sort(all.begin(), all.end());
        std::string parameters;
        for (const auto& [name, value] : all) {
            if (!parameters.empty()) parameters += "&";
            parameters += name + "=" + value;
        }
        // The joined parameters are encoded a second time: a blank in a status is %20 in the list
        // and %2520 here. The path goes in without its query, whose pairs are already among the
        // parameters.
        const std::string base =
            request.method + "&" + Encode(host + request.path) + "&" + Encode(parameters);
        const std::string expected =
            ApiCrypto::HmacSha1Base64(Encode(options.consumerSecret) + "&" + Encode(tokenSecret), base);
        if (!ApiCrypto::SameSecret(expected, *signature)) return 401;
        // Looked up here but stored by Admit. A repeated pair is refused even with a valid
        // signature; the same nonce under another timestamp passes.
        if (nonces.count(*timestamp + ":" + *nonce)) return 401;
        return 0;
    }

    void Record(const DevRequest& request, const Form& body, int status) {
        const auto header = request.headers.find("Authorization");
        received.push_back({request.method, request.path,
                            header == request.headers.end() ? std::string() : header->second, body, status});
    }

    // Signature checked, nonce spent and the request recorded; the refusal when it fails.
    std::optional<DevResponse> Admit(const DevRequest& request, const Form& body, TokenKind kind,
                                     std::string& token, Form& oauth) {
        const int refused = Verify(request, body, kind, token, oauth);
        // Recorded as 200 for now: AccessToken, MediaUpload and StatusUpdate overwrite the last
        // entry's status when a later check refuses, which works because the lock is held
        // throughout.
        Record(request, body, refused == 0 ? 200 : refused);
        if (refused != 0) return JsonError(refused, 32, "Could not authenticate you.");
        // The pair is spent as soon as the signature holds, even if the step then refuses, so a
        // retry needs a fresh nonce or timestamp.
        nonces.insert(*Find(oauth, "oauth_timestamp") + ":" + *Find(oauth, "oauth_nonce"));
        return std::nullopt;
    }

    DevResponse RequestToken(const DevRequest& request) {
        std::lock_guard lock(mutex);
        const Form body = ParseForm(request.body);
        std::string token;
        Form oauth;
        if (auto refused = Admit(request, body, TokenKind::None, token, oauth)) return *refused;
        const std::string* callback = Find(oauth, "oauth_callback");
        if (!callback || *callback != "oob")
            return JsonError(401, 417, "Desktop applications only support the oob callback.");
        token = ApiCrypto::RandomText(24, TOKEN_ALPHABET);
        // A PIN from SetNextPin wins and is used up by the exchange; then comes the configured
        // one, and with neither, seven random digits.
        std::string pin = std::exchange(nextPin, std::string());
        if (pin.empty()) pin = options.pin.empty() ? ApiCrypto::RandomText(7, PIN_DIGITS) : options.pin;
        Token entry{ApiCrypto::RandomText(32, TOKEN_ALPHABET), std::move(pin)};
        lastPin = entry.pin;
        const std::string answer =
            "oauth_token=" + token + "&oauth_token_secret=" + entry.secret + "&oauth_callback_confirmed=true";
        requestTokens.emplace(token, std::move(entry));
        return Answer(200, "application/x-www-form-urlencoded", answer);
    }

    DevResponse Authorize(const DevRequest& request) {
        std::lock_guard lock(mutex);
        const Form query = ParseForm(request.query);
        const std::string* token = Find(query, "oauth_token");
        const auto found = token ? requestTokens.find(*token) : requestTokens.end();
        if (found == requestTokens.end())
            return Answer(
                404, "text/html; charset=utf-8",
                "<html><head><title>認証できません</title></head><body>このページは無効です。</body></html>");
        const std::string& pin = found->second.pin;
        return Answer(
            200, "text/html; charset=utf-8",
            "<html><head><title>PIN " + pin +
                "</title></head><body>アプリを認証しました。このPINコードをアプリに入力してください: " + pin +
                "</body></html>");
    }

    DevResponse AccessToken(const DevRequest& request) {
        std::lock_guard lock(mutex);
        const Form body = ParseForm(request.body);
        std::string token;
        Form oauth;
        if (auto refused = Admit(request, body, TokenKind::Request, token, oauth)) return *refused;
        // The verifier may come in the header or the body; both are covered by the signature.
        const std::string* verifier = Find(oauth, "oauth_verifier");
        if (!verifier) verifier = Find(body, "oauth_verifier");
        // Cannot miss: Verify found the token under this same lock.
        const auto found = requestTokens.find(token);
        if (!verifier || !ApiCrypto::SameSecret(*verifier, found->second.pin)) {
            received.back().status = 401;
            return JsonError(401, 89, "Invalid or expired token.");
        }
        // A request token is good for one exchange; a wrong PIN above leaves it in place for
        // another try.
        requestTokens.erase(found);
        const std::string access = "4242-" + ApiCrypto::RandomText(32, TOKEN_ALPHABET);
        const std::string secret = ApiCrypto::RandomText(40, TOKEN_ALPHABET);
        accessTokens.emplace(access, Token{secret, std::string()});
        return Answer(200, "application/x-www-form-urlencoded",
                      "oauth_token=" + access + "&oauth_token_secret=" + secret +
                          "&user_id=4242&screen_name=dev_player");
    }

    DevResponse MediaUpload(const DevRequest& request) {
        std::lock_guard lock(mutex);
        const Form body = ParseForm(request.body);
        std::string token;
        Form oauth;
        if (auto refused = Admit(request, body, TokenKind::Access, token, oauth)) return *refused;
        const std::string* data = Find(body, "media_data");
        // ParseForm turns '+' into a blank, so the client has to send the '+' of Base64 as %2B.
        auto png = data ? ApiCrypto::Base64Decode(*data) : std::nullopt;
        if (!png || !IsPng(*png)) {
            received.back().status = 400;
            return JsonError(400, 324, "media_data is not a PNG picture.");
        }
        const std::uint64_t id = nextMediaId++;
        uploads.push_back({token, id, std::move(*png)});
        nlohmann::json answer = {{"media_id", id},
                                 {"media_id_string", std::to_string(id)},
                                 {"size", uploads.back().png.size()},
                                 {"expires_after_secs", 86400}};
        return Answer(200, "application/json", answer.dump());
    }

    DevResponse StatusUpdate(const DevRequest& request) {
        std::lock_guard lock(mutex);
        const Form body = ParseForm(request.body);
        std::string token;
        Form oauth;
        if (auto refused = Admit(request, body, TokenKind::Access, token, oauth)) return *refused;
        const std::string* text = Find(body, "status");
        const std::string* mediaIds = Find(body, "media_ids");
        // The picture is optional, but an id must belong to an upload made with this access token.
        // The parameter is compared as one id, so a comma-separated list matches nothing. This
        // check precedes the text check, so with both wrong the answer is 400, not 403.
        if (mediaIds) {
            const bool owned = std::any_of(uploads.begin(), uploads.end(), [&](const Upload& upload) {
                return upload.accessToken == token && std::to_string(upload.mediaId) == *mediaIds;
            });
            if (!owned) {
                received.back().status = 400;
                return JsonError(400, 324, "The media id is not one of this account's uploads.");
            }
        }
        if (!text || text->empty()) {
            received.back().status = 403;
            return JsonError(403, 170, "Missing required parameter: status.");
        }
        statuses.push_back({token, *text, mediaIds ? *mediaIds : std::string()});
        const std::uint64_t id = nextStatusId++;
        nlohmann::json answer = {{"id", id},
                                 {"id_str", std::to_string(id)},
                                 {"text", *text},
                                 {"user", {{"id", 4242}, {"screen_name", "dev_player"}}}};
        return Answer(200, "application/json", answer.dump());
    }
};

TwitterStandIn::TwitterStandIn(DevServer& server, Options options) : _state(std::make_shared<State>()) {
    _state->options = std::move(options);
    // Read once, so the server must already be started and know its port.
    _state->host = server.BaseUrl();
    using Step = DevResponse (State::*)(const DevRequest&);
    const std::pair<const char*, std::pair<const char*, Step>> routes[] = {
        {"POST", {"/oauth/request_token", &State::RequestToken}},
        {"GET", {"/oauth/authorize", &State::Authorize}},
        {"POST", {"/oauth/access_token", &State::AccessToken}},
        {"POST", {"/1.1/media/upload.json", &State::MediaUpload}},
        {"POST", {"/1.1/statuses/update.json", &State::StatusUpdate}},
    };
    // The routes can outlive this object on the server, so they hold a weak reference: after
    // destruction they answer 404, and lock() keeps the State alive for a request already running.
    std::weak_ptr<State> weak = _state;
    for (const auto& [method, route] : routes) {
        const Step step = route.second;
        server.Route(method, route.first, [weak, step](const DevRequest& request) {
            if (auto state = weak.lock()) return ((*state).*step)(request);
            return Answer(404, "text/plain", "gone");
        });
    }
}

TwitterStandIn::~TwitterStandIn() = default;

// Gives an empty string for an unknown token and also once the token has been exchanged.
std::string TwitterStandIn::PinFor(const std::string& requestToken) const {
    std::lock_guard lock(_state->mutex);
    const auto found = _state->requestTokens.find(requestToken);
    return found == _state->requestTokens.end() ? std::string() : found->second.pin;
}

// Unlike PinFor this survives the exchange; empty until the first request token is issued.
std::string TwitterStandIn::LastPin() const {
    std::lock_guard lock(_state->mutex);
    return _state->lastPin;
}

void TwitterStandIn::SetNextPin(std::string pin) {
    std::lock_guard lock(_state->mutex);
    _state->nextPin = std::move(pin);
}

// A copy, so the caller can read it unlocked while requests go on.
std::vector<TwitterStandIn::Received> TwitterStandIn::Requests() const {
    std::lock_guard lock(_state->mutex);
    return _state->received;
}

std::vector<TwitterStandIn::Upload> TwitterStandIn::Uploads() const {
    std::lock_guard lock(_state->mutex);
    return _state->uploads;
}

std::vector<TwitterStandIn::Status> TwitterStandIn::Statuses() const {
    std::lock_guard lock(_state->mutex);
    return _state->statuses;
}

// In map order, sorted by token text, not by time of issue.
std::vector<std::string> TwitterStandIn::AccessTokens() const {
    std::lock_guard lock(_state->mutex);
    std::vector<std::string> out;
    for (const auto& [token, entry] : _state->accessTokens)
        out.push_back(token);
    return out;
}

}  // namespace Tools
