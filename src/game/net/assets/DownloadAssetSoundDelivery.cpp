/*
 * Serves sound file requests through DownloadAssetManager, looking names up in lower case. A
 * finished download is answered with the cache path built from its hash, a failed one with an
 * empty path, both through AnswerNextFrame.
 */
#include "net/assets/DownloadAssetSoundDelivery.h"

#include <memory>

#include "Text/Strings.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadAssetManager.h"

namespace Zelvin::Game {

namespace {

// Sound names its files after its sheets ("00_gameTop"); the catalogue keys them lower-case.
std::string CatalogueName(const std::string& assetName) {
    return Engine::Strings::ToLower(assetName);
}

}  // namespace

bool DownloadAssetSoundDelivery::FindDownloadAssetInfo(const std::string& assetName) {
    return DownloadAssetManager::Instance().FindDownloadAssetInfo(CatalogueName(assetName)).has_value();
}

void DownloadAssetSoundDelivery::DownloadBundle(const std::string& assetName, OnDownloaded onDownloaded,
                                                OnFailed onFailed) {
    // One answer however many failures a request reports.
    auto answered = std::make_shared<bool>(false);
    // Both callbacks share one flag through the pointer, so whichever comes first silences the
    // other; a plain bool captured by value would be separate in each. The caller's own spelling
    // is kept for the answer: "00_gameTop" is requested as "00_gametop" but answered as
    // "00_gameTop".
    DownloadAssetManager::Instance().DownloadBundle(
        CatalogueName(assetName),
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
