#include "net/assets/DownloadAssetSoundDelivery.h"

#include <memory>

#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetManager.h"

namespace Zelvin::Game {

bool DownloadAssetSoundDelivery::FindDownloadAssetInfo(const std::string& assetName) {
    return DownloadAssetManager::Instance().FindDownloadAssetInfo(assetName).has_value();
}

void DownloadAssetSoundDelivery::DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded,
                                                OnFailed onFailed) {
    // One answer however many failures a request reports.
    auto answered = std::make_shared<bool>(false);
    DownloadAssetManager::Instance().DownloadBundle(
        assetName,
        [answered, assetName, onDownloaded, onFailed](const DownloadAssetManager::DownloadBundleInfo& info) {
            if (*answered) return;
            *answered = true;
            AnswerNextFrame(
                Networking::DownloadAsset::DownloadAssetFileUtil::PrependDownloadAssetCachePath(info.hash),
                assetName, onDownloaded, onFailed);
        },
        [answered, assetName, onDownloaded, onFailed](DownloadAssetManager::ErrorType, const std::string&) {
            if (*answered) return;
            *answered = true;
            AnswerNextFrame({}, assetName, onDownloaded, onFailed);
        });
}

}  // namespace Zelvin::Game
