#pragma once

#include <string>

#include "masterdata/tables/CSVContainer.h"
#include "net/assets/DTODownloadAsset.h"

namespace Zelvin::Networking::DownloadAsset {

// Catalogue tables keyed by the column "name".
class DTOAssetBundleContainer : public DTO::CSVContainer<std::string, DTOAssetBundle> {
public:
    DTOAssetBundleContainer() = default;

protected:
    std::string GetKeyColumnName() const override { return "name"; }
};

class DTODownloadAssetContainer : public DTO::CSVContainer<std::string, DTODownloadAsset> {
public:
    DTODownloadAssetContainer() = default;

protected:
    std::string GetKeyColumnName() const override { return "name"; }
};

// Keyed by each row's identify; a repeated identify fails the parse.
class DTOMastarDataBundleContainer : public DTO::CSVContainer<std::string, DTOMastarDataBundle> {
public:
    DTOMastarDataBundleContainer() = default;

protected:
    std::string GetKeyColumnName() const override { return "name"; }
    std::string FetchKey(const DTOMastarDataBundle& data) const override { return data.identify(); }
};

}  // namespace Zelvin::Networking::DownloadAsset
