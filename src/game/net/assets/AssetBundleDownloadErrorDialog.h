#pragma once

#include <memory>
#include <string>

#include "net/assets/DownloadAssetEventHandler.h"

// Turns any download or load failure a catalogue controller reports into the download front's
// retry popup. Stateless: the popup's open flag belongs to the front.
class AssetBundleDownloadErrorDialog : public Zelvin::Networking::DownloadAsset::IDownloadAssetEventHandler {
public:
    using ErrorType = Zelvin::Networking::DownloadAsset::ErrorType;

    void OnDownloadSuccess(const std::string& fileName) override { (void)fileName; }
    void OnLoadSuccess(const Zelvin::Networking::DownloadAsset::LoadBundleData& bundleContainer) override {
        (void)bundleContainer;
    }
    void OnDownloadError(ErrorType type, const std::string& fileName) override;
    void OnLoadError(ErrorType type, const std::string& fileName) override;

    // Adds one dialog to the observers of both current catalogue controllers. The controllers
    // hold observers weakly, so the dialog is kept here until the next registration.
    static void RegisterOnControllers();
};
