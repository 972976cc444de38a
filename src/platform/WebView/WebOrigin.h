#pragma once

#include <string>
#include <string_view>

namespace Platform::WebView {

// The scheme, host and port of an address, lower-cased; the port is the scheme's default when
// the address names none. Empty fields for text that is not an absolute address.
struct WebOrigin {
    std::string scheme;
    std::string host;
    int port = 0;

    [[nodiscard]] static WebOrigin Of(std::string_view url);
    [[nodiscard]] bool IsValid() const { return !scheme.empty() && !host.empty(); }
    bool operator==(const WebOrigin&) const = default;
};

}  // namespace Platform::WebView
