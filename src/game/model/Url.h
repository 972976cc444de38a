#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Base/Result.h"
#include "Json/Json.h"
#include "Json/JsonUtility.h"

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

    // The settings as downloaded. An empty body, a text that is not JSON, anything but an object and
    // a field of the wrong type are all refused, so the caller counts the attempt as failed.
    static Engine::Result<Url> Read(std::string_view text);

    // Hands the resource address to the remote catalogues, and the API address and the body
    // encryption switch to the API client.
    void UpdateURL() const;
};
ENGINE_JSON_RECORD(Url, apiServerUrl, resourceUrl, webViewUrl, movieUrl, bannerUrl, badgeJsonUrl, isCrypto,
                   iosOrbixAppId, iosOrbixAppSecret, androidOrbixAppId, androidOrbixAppSecret)

inline Engine::Result<Url> Url::Read(std::string_view text) {
    if (text.empty()) return Engine::Error::From(Engine::JsonError::Malformed, "empty settings file");
    auto json = Engine::JsonUtility::Parse(text);
    if (!json) return json.GetError();
    if (!json.Value().is_object())
        return Engine::Error::From(Engine::JsonError::TypeMismatch, "the settings file is not an object");
    return Engine::JsonUtility::FromJsonValue<Url>(json.Value());
}

}  // namespace Logic
