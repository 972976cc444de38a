#pragma once

#include <string>
#include <string_view>

namespace Platform::Twitter {

// Where the client sends each step. Nothing is built in: an empty base fails every step that
// would use it, before anything is sent.
struct TwitterSettings {
    // The authorisation steps: base + "/oauth/request_token", "/oauth/access_token", "/oauth/authorize".
    std::string oauthBase;
    // REST paths: base + "/1.1/" + path + ".json".
    std::string apiBase;
    // The same for paths under "media/".
    std::string uploadBase;

    // Empty when the base for it is not set.
    [[nodiscard]] std::string OAuthUrl(std::string_view step) const;
    [[nodiscard]] std::string ResourceUrl(std::string_view path) const;
};

}  // namespace Platform::Twitter
