/*
 * Answers every download or load failure by calling DownloadBundle on AppliDownloadAssetManager,
 * ignoring the error type and file name, and attaches one such observer to the initial and partial
 * controllers.
 */
#include "net/assets/AssetBundleDownloadErrorDialog.h"

#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/DownloadAssetManager.h"

void AssetBundleDownloadErrorDialog::OnDownloadError(ErrorType type, const std::string& fileName) {
    (void)type;
    (void)fileName;
    AppliDownloadAssetManager::Instance().DownloadBundle();
}

void AssetBundleDownloadErrorDialog::OnLoadError(ErrorType type, const std::string& fileName) {
    (void)type;
    (void)fileName;
    AppliDownloadAssetManager::Instance().DownloadBundle();
}

void AssetBundleDownloadErrorDialog::RegisterOnControllers() {
    static std::shared_ptr<AssetBundleDownloadErrorDialog> held;
    // Assigning the new dialog releases the previous one, so registering again does not pile up
    // dialogs.
    held = std::make_shared<AssetBundleDownloadErrorDialog>();
    using Zelvin::Game::DownloadAssetManager;
    if (auto initial = DownloadAssetManager::initial()) initial->eventHandlerContainer.Add(held);
    if (auto partial = DownloadAssetManager::partial()) partial->eventHandlerContainer.Add(held);
}
