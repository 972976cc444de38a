/*
 * Starts one bundle load and records its outcome in flags that a waiting routine can poll.
 */
#include "story/BundleResourceGenerateWorker.h"

#include "net/assets/DownloadAssetManager.h"

namespace Zelvin::Game::Story {

BundleResourceGenerateWorker::BundleResourceGenerateWorker(const std::string& bundleName, OnFinish onFinish,
                                                           OnError onError) {
    // The callbacks hold the shared flags, not the worker, so the worker may be copied or
    // destroyed before the load ends. The first outcome wins: once a flag is set, later callbacks
    // do nothing.
    DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        bundleName,
        [flags = _flags, onFinish = std::move(onFinish)](const DownloadAssetManager::LoadBundleData& data) {
            if (flags->done || flags->error) return;
            if (onFinish) onFinish(data.assetBundleLoader());
            flags->done = true;
        },
        DownloadAssetManager::TextError(
            [flags = _flags, onError = std::move(onError)](const std::string& text) {
                if (flags->done || flags->error) return;
                if (onError) onError(text);
                flags->error = true;
            }));
}

}  // namespace Zelvin::Game::Story
