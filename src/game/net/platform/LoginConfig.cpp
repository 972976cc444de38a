/*
 * Answers the payment SDK's configuration questions from two function-local statics, the installed
 * reader and the Twitter pair. Both are shared by the whole process, so what the setters install
 * reaches every LoginConfig instance.
 */
#include "net/platform/LoginConfig.h"

#include <utility>

namespace Orbix {
namespace {

LoginConfig::UrlReader& Reader() {
    static LoginConfig::UrlReader reader;
    return reader;
}

struct TwitterConsumer {
    std::string key;
    std::string secret;
};

TwitterConsumer& Consumer() {
    static TwitterConsumer consumer;
    return consumer;
}

std::optional<OrbixUrlKeys> ReadUrl() {
    // Calling an empty std::function throws, so a reader that was never installed counts as no
    // settings.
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

void LoginConfig::SetTwitterConsumer(std::string key, std::string secret) {
    Consumer() = {std::move(key), std::move(secret)};
}

std::string LoginConfig::TwitterKey() {
    return Consumer().key.empty() ? std::string(CLIENT_TWITTER_KEY) : Consumer().key;
}

std::string LoginConfig::TwitterSecret() {
    // Tests the key, not the secret, so key and secret come from the same source.
    return Consumer().key.empty() ? std::string(CLIENT_TWITTER_SECRET) : Consumer().secret;
}

}  // namespace Orbix
