#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Json/Json.h"

namespace Logic {

// Where the remote asset catalogues take their base address from. The download layer plugs its
// catalogues in; until then nothing is set.
class ICatalogueLocation {
public:
    virtual ~ICatalogueLocation() = default;
    // The `initial` and `partial` catalogues load from the remote location.
    virtual bool IsInitialRemote() const = 0;
    virtual bool IsPartialRemote() const = 0;
    virtual void SetInitialBaseURL(std::string_view url) = 0;
    virtual void SetPartialBaseURL(std::string_view url) = 0;

    static ICatalogueLocation* Current();
    static void SetCurrent(std::shared_ptr<ICatalogueLocation> location);
};

// The settings file: the deployment's addresses and switches.
class Url {
public:
    std::string apiServerUrl;
    std::string resourceUrl;
    std::string webViewUrl;
    std::string movieUrl;
    std::string bannerUrl;
    std::string badgeJsonUrl;
    int isCrypto = 0;
    std::string iosOrbixAppId;
    std::string iosOrbixAppSecret;
    std::string androidOrbixAppId;
    std::string androidOrbixAppSecret;

    // Hands the resource address to the remote catalogues, and the API address and the body
    // encryption switch to the API client.
    void UpdateURL() const;
};
ENGINE_JSON_RECORD(Url, apiServerUrl, resourceUrl, webViewUrl, movieUrl, bannerUrl, badgeJsonUrl, isCrypto,
                   iosOrbixAppId, iosOrbixAppSecret, androidOrbixAppId, androidOrbixAppSecret)

}  // namespace Logic
