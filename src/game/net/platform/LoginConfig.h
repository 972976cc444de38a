#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/platform/OrbixInitConfig.h"

namespace Orbix {

// The SDK keys of the settings file, as the session cache holds them.
struct OrbixUrlKeys {
    std::string androidOrbixAppId;
    std::string androidOrbixAppSecret;
};

// The one init config the game binds: the app id and secret come from the settings file at each
// read, the Twitter credentials from the build settings.
class LoginConfig : public OrbixInitConfig {
public:
    // None until the settings file has been read.
    using UrlReader = std::function<std::optional<OrbixUrlKeys>()>;

    // FIXME: the player model's LocalData.Url takes the place of this reader once it exists;
    // until then start-up (or a test) installs one.
    static void SetUrlReader(UrlReader reader);

    // "" while no settings file has been read.
    std::string PaymentAppId() override;
    std::string PaymentAppSecret() override;
    // A new dictionary on every call: {"storeType": "google"}.
    ConfigKeys PaymentConfigKeys() override;
    // A deployment's own consumer pair in place of the build settings (the dev run hands the
    // dev server's pair over this way); empty texts: the build settings again.
    static void SetTwitterConsumer(std::string key, std::string secret);
    // Build settings; empty unless the build supplies them.
    std::string TwitterKey() override;
    std::string TwitterSecret() override;
};

}  // namespace Orbix
