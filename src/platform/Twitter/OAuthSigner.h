#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Twitter/FormParameters.h"

namespace Platform::Twitter {

// Whether "oauth_version=1.0" is among the protocol parameters (it is optional).
enum class OAuthVersionParameter { Omitted = 0, Sent = 1 };

// One request to sign. The nonce and timestamp are inputs, so that signing is a pure function.
struct OAuthRequest {
    std::string method;
    // May carry a query; its parameters are signed too.
    std::string url;
    std::string consumerKey;
    std::string consumerSecret;
    // Empty while no token is known (the request-token step): then oauth_token is not sent.
    std::string token;
    std::string tokenSecret;
    std::string nonce;
    std::int64_t timestamp = 0;
    // Protocol parameters of one step only (oauth_callback, oauth_verifier).
    FormParameters extraOAuth;
    // The form body's parameters.
    FormParameters body;
    OAuthVersionParameter version = OAuthVersionParameter::Sent;
};

struct OAuthSignature {
    std::string baseString;
    // Base64 of the HMAC-SHA1 digest.
    std::string signature;
    // The whole value of the Authorization header: "OAuth " and the protocol parameters.
    std::string authorization;
};

// HMAC-SHA1 request signing (RFC 5849 section 3.4).
class OAuthSigner {
public:
    // The scheme and host in lower case, the default port dropped, no query or fragment.
    [[nodiscard]] static std::string BaseStringUri(std::string_view url);
    // METHOD&uri&parameters, the parameters being every one given plus those of the url's query,
    // each name and value percent-encoded, sorted by name then value.
    [[nodiscard]] static std::string BaseString(std::string_view method, std::string_view url,
                                                const FormParameters& parameters);
    [[nodiscard]] static std::string Signature(std::string_view baseString, std::string_view consumerSecret,
                                               std::string_view tokenSecret);
    [[nodiscard]] static OAuthSignature Sign(const OAuthRequest& request);
    using ParameterView = std::pair<std::string_view, std::string_view>;
    // BaseString over views of the parameters (the url's query is added).
    [[nodiscard]] static std::string BaseStringOf(std::string_view method, std::string_view url,
                                                  std::vector<ParameterView> parameters);
    // "a=1&b=2" with every name and value percent-encoded, in the given order.
    [[nodiscard]] static std::string FormBody(const FormParameters& parameters);
    // The pairs of an "a=1&b=2" text, decoded ('+' is a blank, as in form bodies).
    [[nodiscard]] static FormParameters ParseForm(std::string_view text);
};

}  // namespace Platform::Twitter
