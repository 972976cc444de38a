/*
 * Splits an address into a lower-cased scheme, host and port that can be compared as one value. Of
 * cuts at the first colon, isolates the authority, drops credentials, then reads a port. The
 * result is filled only at the exits, so a rejected address leaves no half-read fields.
 */
#include "WebView/WebOrigin.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Platform::WebView {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: std::tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

int DefaultPort(std::string_view scheme) {
    if (scheme == "http") return 80;
    if (scheme == "https") return 443;
    return 0;
}

// The schemes for which browsers read a backslash as a slash (the URL standard's special schemes).
bool IsSpecial(std::string_view scheme) {
    return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss" || scheme == "ftp" ||
           scheme == "file";
}

}  // namespace

WebOrigin WebOrigin::Of(std::string_view url) {
    WebOrigin origin;
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return origin;
    auto scheme = url.substr(0, colon);
    if (!std::all_of(scheme.begin(), scheme.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }))
        return origin;
    const bool special = IsSpecial(Lower(scheme));
    const auto isSlash = [special](char c) { return c == '/' || (special && c == '\\'); };
    // The size test comes first so both index reads stay in range. Text such as "about:blank"
    // leaves here with a scheme but no host, so IsValid is false.
    if (url.size() < colon + 3 || !isSlash(url[colon + 1]) || !isSlash(url[colon + 2])) {
        origin.scheme = Lower(scheme);
        return origin;
    }
    auto rest = url.substr(colon + 3);
    auto end = rest.find_first_of(special ? "/\\?#" : "/?#");
    auto authority = rest.substr(0, end);
    // Credentials before '@' are not part of the host.
    if (auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
    std::string_view host = authority;
    int port = DefaultPort(Lower(scheme));
    if (auto portColon = authority.rfind(':');
        portColon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
        host = authority.substr(0, portColon);
        auto digits = authority.substr(portColon + 1);
        if (!digits.empty()) {
            int value = 0;
            auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // The digits must be consumed to the end: "80x" or an overflowing number empties the
            // whole origin.
            if (ec != std::errc{} || ptr != digits.data() + digits.size()) return WebOrigin{};
            port = value;
        }
    }
    origin.scheme = Lower(scheme);
    origin.host = Lower(host);
    origin.port = port;
    return origin;
}

}  // namespace Platform::WebView
