#include "Twitter/OAuthSigner.h"

#include <algorithm>
#include <cctype>

#include "Crypto/Crypto.h"
#include "Text/Uri.h"

namespace Platform::Twitter {
namespace {

using Engine::Uri;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Upper(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

std::string_view QueryOf(std::string_view url) {
    const auto fragment = url.find('#');
    if (fragment != std::string_view::npos) url = url.substr(0, fragment);
    const auto question = url.find('?');
    return question == std::string_view::npos ? std::string_view() : url.substr(question + 1);
}

std::string FormDecode(std::string_view text) {
    std::string plus(text);
    std::replace(plus.begin(), plus.end(), '+', ' ');
    return Uri::UnescapeDataString(plus);
}

}  // namespace

std::string OAuthSigner::BaseStringUri(std::string_view url) {
    std::string_view rest = url;
    const auto fragment = rest.find('#');
    if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    const auto question = rest.find('?');
    if (question != std::string_view::npos) rest = rest.substr(0, question);
    const auto schemeEnd = rest.find("://");
    if (schemeEnd == std::string_view::npos) return std::string(rest);
    const std::string scheme = Lower(rest.substr(0, schemeEnd));
    rest = rest.substr(schemeEnd + 3);
    const auto slash = rest.find('/');
    std::string authority = Lower(rest.substr(0, slash));
    const std::string_view path =
        slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    if ((scheme == "http" && authority.ends_with(":80")) ||
        (scheme == "https" && authority.ends_with(":443")))
        authority.erase(authority.rfind(':'));
    return scheme + "://" + authority + std::string(path);
}

std::string OAuthSigner::BaseString(std::string_view method, std::string_view url,
                                    const FormParameters& parameters) {
    std::vector<std::pair<std::string, std::string>> encoded;
    encoded.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        encoded.emplace_back(Uri::EscapeDataString(name), Uri::EscapeDataString(value));
    for (const auto& [name, value] : ParseForm(QueryOf(url)))
        encoded.emplace_back(Uri::EscapeDataString(name), Uri::EscapeDataString(value));
    std::sort(encoded.begin(), encoded.end());
    std::string normalized;
    for (const auto& [name, value] : encoded) {
        if (!normalized.empty()) normalized.push_back('&');
        normalized += name;
        normalized.push_back('=');
        normalized += value;
    }
    std::string out = Uri::EscapeDataString(Upper(method));
    out.push_back('&');
    out += Uri::EscapeDataString(BaseStringUri(url));
    out.push_back('&');
    out += Uri::EscapeDataString(normalized);
    return out;
}

std::string OAuthSigner::Signature(std::string_view baseString, std::string_view consumerSecret,
                                   std::string_view tokenSecret) {
    const std::string key = Uri::EscapeDataString(consumerSecret) + "&" + Uri::EscapeDataString(tokenSecret);
    return Engine::Crypto::Base64Encode(
        Engine::Crypto::HmacSha1(Engine::Crypto::AsBytes(key), Engine::Crypto::AsBytes(baseString)));
}

OAuthSignature OAuthSigner::Sign(const OAuthRequest& request) {
    FormParameters oauth = {
        {"oauth_consumer_key", request.consumerKey},
        {"oauth_nonce", request.nonce},
        {"oauth_signature_method", "HMAC-SHA1"},
        {"oauth_timestamp", std::to_string(request.timestamp)},
    };
    if (!request.token.empty()) oauth.emplace_back("oauth_token", request.token);
    if (request.version == OAuthVersionParameter::Sent) oauth.emplace_back("oauth_version", "1.0");
    oauth.insert(oauth.end(), request.extraOAuth.begin(), request.extraOAuth.end());

    FormParameters all = oauth;
    all.insert(all.end(), request.body.begin(), request.body.end());

    OAuthSignature out;
    out.baseString = BaseString(request.method, request.url, all);
    out.signature = Signature(out.baseString, request.consumerSecret, request.tokenSecret);
    oauth.emplace_back("oauth_signature", out.signature);
    std::sort(oauth.begin(), oauth.end());
    out.authorization = "OAuth ";
    for (std::size_t i = 0; i < oauth.size(); ++i) {
        if (i > 0) out.authorization += ", ";
        out.authorization +=
            Uri::EscapeDataString(oauth[i].first) + "=\"" + Uri::EscapeDataString(oauth[i].second) + "\"";
    }
    return out;
}

std::string OAuthSigner::FormBody(const FormParameters& parameters) {
    std::string out;
    for (const auto& [name, value] : parameters) {
        if (!out.empty()) out.push_back('&');
        out += Uri::EscapeDataString(name);
        out.push_back('=');
        out += Uri::EscapeDataString(value);
    }
    return out;
}

FormParameters OAuthSigner::ParseForm(std::string_view text) {
    FormParameters out;
    while (!text.empty()) {
        const auto amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
        if (pair.empty()) continue;
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            out.emplace_back(FormDecode(pair), std::string());
        else
            out.emplace_back(FormDecode(pair.substr(0, equals)), FormDecode(pair.substr(equals + 1)));
    }
    return out;
}

}  // namespace Platform::Twitter
