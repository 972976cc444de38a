#pragma once

#include <exception>

#include "masterdata/parsers/ParseFailedException.h"

#include "app/storage/LocalFile.h"
#include "net/assets/DownloadAssetFileUtil.h"
#include "net/assets/DownloadManager.h"
#include "net/transfer/StreamingAssetsDownloadRequest.h"

namespace Zelvin::Networking::DownloadAsset {

template <class Container>
std::shared_ptr<Download::DownloadRequest> BundleCSV<Container>::CreateDownloadRequest(
    const std::string& url, Download::DownloadRequest::OnRequestFinish onFinish,
    Download::DownloadRequest::OnRequestFinish onErrorFinish) {
    return Game::DownloadManager::Instance().CreateRequest(url, std::move(onFinish),
                                                           std::move(onErrorFinish));
}

inline std::shared_ptr<Download::DownloadRequest> StreamingAssetsAssetBundleCSV::CreateDownloadRequest(
    const std::string& url, Download::DownloadRequest::OnRequestFinish onFinish,
    Download::DownloadRequest::OnRequestFinish onErrorFinish) {
    auto request = std::make_shared<Download::StreamingAssetsDownloadRequest>(url, std::move(onFinish),
                                                                              std::move(onErrorFinish));
    Game::DownloadManager::Instance().SettingRequestParam(*request);
    return request;
}

template <class Container>
void BundleCSV<Container>::DownloadCSV(const std::string& url, CSVFinish onFinish, CSVError onErrorFinish) {
    std::weak_ptr<BundleCSV> self = this->shared_from_this();
    auto request = CreateDownloadRequest(
        url,
        [self, onFinish, onErrorFinish](Download::DownloadRequest& done) {
            auto alive = self.lock();
            if (!alive) return;
            const Bytes& bytes = done.data();
            // Read aside first: a text that fails keeps the table in use. A catalogue damaged in
            // transit can still parse; a row whose hash is not a hash would fail only at its
            // bundle, where retrying the bundle cannot mend it, so the catalogue is refused and
            // the retry fetches it again.
            auto table = std::make_shared<Container>();
            try {
                table->Initialize(std::string(bytes.begin(), bytes.end()));
                for (const auto& row : table->dataList()) {
                    if (!DownloadAssetFileUtil::IsValidHash(DTODownloadAsset(row).hash))
                        throw DTO::ParseFailedException("catalogue row without a valid hash");
                }
            } catch (const std::exception&) {
                if (onErrorFinish) onErrorFinish(ErrorType::CSVParseFailed);
                return;
            }
            alive->_table = std::move(table);
            if (onFinish) onFinish(bytes);
        },
        [self, onErrorFinish](Download::DownloadRequest& failed) {
            if (self.lock() && onErrorFinish) onErrorFinish(ToErrorType(failed.error));
        });
    request->timeout = _timeout;
    Game::DownloadManager::Instance().RegisterRequest(request);
}

template <class Container>
void BundleCSV<Container>::UpdateContainerFromCache(const std::string& fileName) {
    auto text = DownloadAssetFileUtil::LoadStringInCache(fileName);
    if (!text) throw DTO::ParseFailedException("catalogue not readable: " + text.GetError().message);
    Parse(text.Value());
}

}  // namespace Zelvin::Networking::DownloadAsset
