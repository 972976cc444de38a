/*
 * Spreads the addresses of the settings file to the asset catalogues and the API client. The
 * catalogues are reached through one process-wide slot, which has to be filled before `UpdateURL`
 * runs for them to get their address.
 */
#include "model/Url.h"

#include "net/api/APIManager.h"

namespace Logic {

namespace {
// The slot is created on first use, so it doesn't depend on the initialisation order of other
// globals. It shares ownership and keeps the catalogue object alive.
std::shared_ptr<ICatalogueLocation>& CurrentLocation() {
    static std::shared_ptr<ICatalogueLocation> location;
    return location;
}
}  // namespace

ICatalogueLocation* ICatalogueLocation::Current() {
    // The pointer is not owning and may dangle after the next `SetCurrent`; null means no
    // catalogue is plugged in.
    return CurrentLocation().get();
}

void ICatalogueLocation::SetCurrent(std::shared_ptr<ICatalogueLocation> location) {
    CurrentLocation() = std::move(location);
}

void Url::UpdateURL() const {
    // A catalogue that loads from local files keeps its address.
    if (ICatalogueLocation* location = ICatalogueLocation::Current()) {
        if (location->IsInitialRemote()) location->SetInitialBaseURL(resourceUrl);
        if (location->IsPartialRemote()) location->SetPartialBaseURL(resourceUrl);
    }
    auto& api = Zelvin::Game::APIManager::Instance();
    api.SetBaseURL(apiServerUrl);
    api.SetDoEncrypt(isCrypto != 0);
}

}  // namespace Logic
