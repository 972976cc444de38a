/*
 * Connects the model's catalogue interface to the asset delivery. Where a catalogue lives is asked
 * of the bundle manager at each call, and a new base address is passed straight on; nothing is
 * stored here.
 */
#include "startup/CatalogueLocation.h"

#include <memory>
#include <string>

#include "net/assets/DownloadAssetManager.h"

namespace {
using Zelvin::Game::DownloadAssetManager;
constexpr auto REMOTE = DownloadAssetManager::DownloadLocation::Remote;
}  // namespace

bool CatalogueLocation::IsInitialRemote() const {
    return DownloadAssetManager::assetBundleManager().initialLocation() == REMOTE;
}
bool CatalogueLocation::IsPartialRemote() const {
    return DownloadAssetManager::assetBundleManager().partialLocation() == REMOTE;
}
void CatalogueLocation::SetInitialBaseURL(std::string_view url) {
    // With no initial catalogue present the address is dropped, not kept for later, so it has to
    // be set again once there is one. The partial catalogue below follows the same rule.
    if (auto initial = DownloadAssetManager::initial()) initial->SetBaseURL(std::string(url));
}
void CatalogueLocation::SetPartialBaseURL(std::string_view url) {
    if (auto partial = DownloadAssetManager::partial()) partial->SetBaseURL(std::string(url));
}
void CatalogueLocation::Install() {
    Logic::ICatalogueLocation::SetCurrent(std::make_shared<CatalogueLocation>());
}
