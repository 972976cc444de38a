#pragma once

#include <string>

#include "media/ISoundAssetDelivery.h"

namespace Zelvin::Game {

// Sound's raw files through the download facade: a listed name is brought into the cache and
// answered with its cache path.
class DownloadAssetSoundDelivery final : public Sound::ISoundAssetDelivery {
public:
    [[nodiscard]] bool FindDownloadAssetInfo(const std::string& assetName) override;
    void DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded, OnFailed onFailed) override;
};

}  // namespace Zelvin::Game
