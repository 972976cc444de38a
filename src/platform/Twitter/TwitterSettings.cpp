/*
 * Builds the address of each step from a configured base and hands back an empty string when that
 * base is not set.
 */
#include "Twitter/TwitterSettings.h"

namespace Platform::Twitter {
namespace {

std::string Join(std::string_view base, std::string_view rest) {
    // Trailing slashes go because the rest brings its own: "host//" becomes "host". A base of
    // nothing but slashes counts as unset.
    while (!base.empty() && base.back() == '/')
        base.remove_suffix(1);
    if (base.empty()) return std::string();
    return std::string(base) + std::string(rest);
}

}  // namespace

std::string TwitterSettings::OAuthUrl(std::string_view step) const {
    return Join(oauthBase, "/oauth/" + std::string(step));
}

std::string TwitterSettings::ResourceUrl(std::string_view path) const {
    const std::string& base = path.starts_with("media/") ? uploadBase : apiBase;
    return Join(base, "/1.1/" + std::string(path) + ".json");
}

}  // namespace Platform::Twitter
