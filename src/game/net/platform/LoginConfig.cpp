#include "net/platform/LoginConfig.h"

#include <utility>

namespace Orbix {
namespace {

LoginConfig::UrlReader& Reader() {
    static LoginConfig::UrlReader reader;
    return reader;
}

std::optional<OrbixUrlKeys> ReadUrl() {
    return Reader() ? Reader()() : std::nullopt;
}

}  // namespace

void LoginConfig::SetUrlReader(UrlReader reader) {
    Reader() = std::move(reader);
}

std::string LoginConfig::PaymentAppId() {
    auto url = ReadUrl();
    return url ? url->androidOrbixAppId : std::string();
}

std::string LoginConfig::PaymentAppSecret() {
    auto url = ReadUrl();
    return url ? url->androidOrbixAppSecret : std::string();
}

LoginConfig::ConfigKeys LoginConfig::PaymentConfigKeys() {
    return ConfigKeys{{"storeType", "google"}};
}

std::string LoginConfig::TwitterKey() {
    return CLIENT_TWITTER_KEY;
}

std::string LoginConfig::TwitterSecret() {
    return CLIENT_TWITTER_SECRET;
}

}  // namespace Orbix
