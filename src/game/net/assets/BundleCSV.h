#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/storage/Bytes.h"
#include "net/assets/DTODownloadAsset.h"
#include "net/assets/DTODownloadAssetContainers.h"
#include "net/assets/ErrorType.h"
#include "net/transfer/DownloadRequest.h"

namespace Zelvin::Networking::DownloadAsset {

using CSVFinish = std::function<void(const Bytes& bytes)>;
using CSVError = std::function<void(ErrorType type)>;

// One bundle catalogue: a comma-separated list keyed by bundle name.
class IBundleCSV {
public:
    virtual ~IBundleCSV() = default;
    [[nodiscard]] virtual std::vector<DTODownloadAsset> infos() const = 0;
    [[nodiscard]] virtual bool isReady() const = 0;
    [[nodiscard]] virtual std::vector<std::string> keys() const = 0;
    virtual void set_timeout(float seconds) = 0;
    // Downloads and parses; a text that does not parse gives CSVParseFailed and no onFinish.
    virtual void DownloadCSV(const std::string& url, CSVFinish onFinish, CSVError onErrorFinish) = 0;
    // Parses the cached catalogue file; throws on a text that does not parse.
    virtual void UpdateContainerFromCache(const std::string& fileName) = 0;
    [[nodiscard]] virtual std::optional<DTODownloadAsset> FindBundleInfo(
        const std::string& bundleName) const = 0;
    [[nodiscard]] virtual bool IsExistsBundleInfo(const std::string& bundleName) const = 0;
};

// A catalogue over one keyed table type. Shared, so a transfer finishing after the catalogue was
// replaced finds it gone.
template <class Container>
class BundleCSV : public IBundleCSV, public std::enable_shared_from_this<BundleCSV<Container>> {
public:
    [[nodiscard]] std::vector<DTODownloadAsset> infos() const override {
        std::vector<DTODownloadAsset> rows;
        if (!isReady()) return rows;
        for (const auto& row : _table->dataList())
            rows.push_back(row);
        return rows;
    }
    [[nodiscard]] bool isReady() const override { return _table && _table->datas() != nullptr; }
    [[nodiscard]] std::vector<std::string> keys() const override {
        std::vector<std::string> names;
        if (!isReady()) return names;
        for (const auto& row : _table->dataList())
            names.push_back(row.identify());
        return names;
    }
    void set_timeout(float seconds) override { _timeout = seconds; }
    [[nodiscard]] float timeout() const { return _timeout; }

    void DownloadCSV(const std::string& url, CSVFinish onFinish, CSVError onErrorFinish) override;
    void UpdateContainerFromCache(const std::string& fileName) override;
    // The text becomes the new table; the table is installed before it is filled.
    void Parse(const std::string& text) {
        _table = std::make_shared<Container>();
        _table->Initialize(text);
    }

    [[nodiscard]] std::optional<DTODownloadAsset> FindBundleInfo(
        const std::string& bundleName) const override {
        if (!isReady() || !_table->ContainsKey(bundleName)) return std::nullopt;
        return DTODownloadAsset(_table->Item(bundleName));
    }
    [[nodiscard]] bool IsExistsBundleInfo(const std::string& bundleName) const override {
        return isReady() && _table->ContainsKey(bundleName);
    }

protected:
    virtual std::shared_ptr<Download::DownloadRequest> CreateDownloadRequest(
        const std::string& url, Download::DownloadRequest::OnRequestFinish onFinish,
        Download::DownloadRequest::OnRequestFinish onErrorFinish);

private:
    float _timeout = Download::DownloadRequest::DEFAULT_TIMEOUT;
    std::shared_ptr<Container> _table;
};

// The remote catalogue of asset bundles.
class AssetBundleCSV : public BundleCSV<DTOAssetBundleContainer> {};
class DownloadAssetCSV : public BundleCSV<DTODownloadAssetContainer> {};

// A catalogue shipped inside the application package.
class StreamingAssetsAssetBundleCSV : public BundleCSV<DTOAssetBundleContainer> {
protected:
    std::shared_ptr<Download::DownloadRequest> CreateDownloadRequest(
        const std::string& url, Download::DownloadRequest::OnRequestFinish onFinish,
        Download::DownloadRequest::OnRequestFinish onErrorFinish) override;
};

}  // namespace Zelvin::Networking::DownloadAsset

#include "net/assets/BundleCSV.inl"
