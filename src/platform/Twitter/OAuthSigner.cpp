/*
 * Turns one request into its OAuth 1.0a signature and Authorization header, with no state kept
 * between calls. Sign gathers the protocol and body parameters as views, BaseStringOf adds those
 * of the url's query, sorts and encodes them, and Signature keys an HMAC-SHA1 over the result with
 * the two secrets. FormBody and ParseForm are the two directions of the form text. The body that
 * is sent has to be made from the same parameters that were signed, or the server arrives at a
 * different signature.
 */
#include "Twitter/OAuthSigner.h"

#include <algorithm>
#include <array>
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

// The fragment is cut before the '?' is looked for, so a '?' behind a '#' does not count as a
// query: "/a#b?c=1" gives an empty view, "/a?c=1#b" gives "c=1".
std::string_view QueryOf(std::string_view url) {
    const auto fragment = url.find('#');
    if (fragment != std::string_view::npos) url = url.substr(0, fragment);
    const auto question = url.find('?');
    return question == std::string_view::npos ? std::string_view() : url.substr(question + 1);
}

std::string FormDecode(std::string_view text) {
    std::string plus(text);
    // Blanks are restored before the percent-decoding, so that an encoded plus survives: "a+b%2Bc"
    // becomes "a b+c". In the other order it would end as "a b c".
    std::replace(plus.begin(), plus.end(), '+', ' ');
    return Uri::UnescapeDataString(plus);
}

// The unreserved set (A-Z a-z 0-9 - . _ ~) as a table: the upload's text is megabytes.
constexpr auto UNRESERVED = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c)
        table[static_cast<std::size_t>(c)] = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                             (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                             c == '~';
    return table;
}();

// The parameter is unsigned because a plain char above 0x7F can be negative and would index
// outside the table.
bool IsUnreserved(unsigned char c) {
    return UNRESERVED[c];
}

// The percent-encoding of the percent-encoding of `text`, in one pass: a byte outside the
// unreserved set becomes "%25" and its two hex digits.
void AppendEncodedTwice(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::size_t extra = 0;
    // An escaped byte grows from one character to five, hence 4 extra. For "a b" that is 3 + 4 =
    // 7, the length of "a%2520b". The second loop writes through a raw pointer into exactly this
    // space, so both loops must use the same test for what is escaped.
    for (char ch : text)
        extra += IsUnreserved(static_cast<unsigned char>(ch)) ? 0 : 4;
    const std::size_t at = out.size();
    out.resize(at + text.size() + extra);
    char* to = out.data() + at;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            *to++ = ch;
            continue;
        }
        *to++ = '%';
        *to++ = '2';
        *to++ = '5';
        *to++ = HEX[c >> 4];
        *to++ = HEX[c & 0x0F];
    }
}

}  // namespace

std::string OAuthSigner::BaseStringOf(std::string_view method, std::string_view url,
                                      std::vector<ParameterView> parameters) {
    // Must stay alive until the function returns: the views added below point into its strings.
    const FormParameters query = ParseForm(QueryOf(url));
    for (const auto& [name, value] : query)
        parameters.push_back({name, value});
    // Sorted by encoded name, then encoded value; values are encoded only to break a tie.
    struct Entry {
        std::string name;
        ParameterView view;
    };
    std::vector<Entry> entries;
    entries.reserve(parameters.size());
    // Names are encoded once here, because the sort compares each of them several times.
    for (const auto& view : parameters)
        entries.push_back({Uri::EscapeDataString(view.first), view});
    // Encoded and raw order differ: "a:" is encoded as "a%3A" and sorts before "a1", although ':'
    // comes after '1' as a raw byte. The server sorts the encoded form, so sorting raw names would
    // break the signature for such input.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.name != b.name) return a.name < b.name;
        return Uri::EscapeDataString(a.view.second) < Uri::EscapeDataString(b.view.second);
    });
    std::string out = Uri::EscapeDataString(Upper(method));
    out.push_back('&');
    out += Uri::EscapeDataString(BaseStringUri(url));
    out.push_back('&');
    // The joined list is itself percent-encoded as one piece, so its own '=' and '&' appear as
    // "%3D" and "%26" while names and values are encoded twice. The pairs a=1 and b="x y" give
    // "a%3D1%26b%3Dx%2520y".
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) out += "%26";
        AppendEncodedTwice(out, entries[i].view.first);
        out += "%3D";
        AppendEncodedTwice(out, entries[i].view.second);
    }
    return out;
}

std::string OAuthSigner::BaseStringUri(std::string_view url) {
    std::string_view rest = url;
    const auto fragment = rest.find('#');
    if (fragment != std::string_view::npos) rest = rest.substr(0, fragment);
    const auto question = rest.find('?');
    if (question != std::string_view::npos) rest = rest.substr(0, question);
    const auto schemeEnd = rest.find("://");
    // Without a scheme there is no host to tell apart, so the text comes back with only its query
    // and fragment removed and its case unchanged.
    if (schemeEnd == std::string_view::npos) return std::string(rest);
    const std::string scheme = Lower(rest.substr(0, schemeEnd));
    rest = rest.substr(schemeEnd + 3);
    const auto slash = rest.find('/');
    std::string authority = Lower(rest.substr(0, slash));
    // A url that ends after the host gets the path "/". A given path keeps its case, since only
    // scheme and host are case-insensitive.
    const std::string_view path =
        slash == std::string_view::npos ? std::string_view("/") : rest.substr(slash);
    // User information before the host is not part of the signed address. The last '@' is used, so
    // an earlier one inside the password goes too.
    if (const auto at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
    // A port is dropped only when it is the default of this very scheme: "host:443" becomes "host"
    // under https but keeps its port under http.
    if ((scheme == "http" && authority.ends_with(":80")) ||
        (scheme == "https" && authority.ends_with(":443")))
        authority.erase(authority.rfind(':'));
    return scheme + "://" + authority + std::string(path);
}

std::string OAuthSigner::BaseString(std::string_view method, std::string_view url,
                                    const FormParameters& parameters) {
    std::vector<ParameterView> views;
    views.reserve(parameters.size());
    for (const auto& [name, value] : parameters)
        views.push_back({name, value});
    return BaseStringOf(method, url, std::move(views));
}

std::string OAuthSigner::Signature(std::string_view baseString, std::string_view consumerSecret,
                                   std::string_view tokenSecret) {
    // The '&' is there even when the token secret is empty, as in the request-token step, where
    // the key is the encoded consumer secret followed by '&'. Encoding both parts keeps an '&'
    // inside a secret from being read as the separator.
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
    // The extra parameters join the list before signing, so they end up both in the base string
    // and in the header.
    oauth.insert(oauth.end(), request.extraOAuth.begin(), request.extraOAuth.end());

    // Views, not copies: an upload's body is megabytes.
    std::vector<ParameterView> all;
    all.reserve(oauth.size() + request.body.size());
    // These views point into the strings of oauth, so oauth must not change until the base string
    // is built.
    for (const auto& [name, value] : oauth)
        all.push_back({name, value});
    for (const auto& [name, value] : request.body)
        all.push_back({name, value});

    OAuthSignature out;
    out.baseString = BaseStringOf(request.method, request.url, std::move(all));
    out.signature = Signature(out.baseString, request.consumerSecret, request.tokenSecret);
    // Added only after signing, since the signature does not cover itself. The base string is
    // finished by now, so growing and sorting the list no longer disturbs the views.
    oauth.emplace_back("oauth_signature", out.signature);
    std::sort(oauth.begin(), oauth.end());
    out.authorization = "OAuth ";
    // Only protocol parameters are listed in the header. Body parameters are signed as well but
    // travel in the body, and those of the query in the url.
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
        // Even a pair with an empty name and value writes "=", so an empty output does mean that
        // this is the first pair.
        if (!out.empty()) out.push_back('&');
        out += Uri::EscapeDataString(name);
        out.push_back('=');
        out += Uri::EscapeDataString(value);
    }
    return out;
}

FormParameters OAuthSigner::ParseForm(std::string_view text) {
    FormParameters out;
    // Empty pieces are skipped, a name without '=' gets an empty value, and only the first '='
    // splits: "a=1&&b&c=d=e" gives (a, 1), (b, empty) and (c, "d=e"). Repeated names are all kept,
    // in order.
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
