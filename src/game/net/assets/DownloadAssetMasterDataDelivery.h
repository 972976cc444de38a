#pragma once

#include <optional>
#include <string_view>

#include "masterdata/accessors/IAssetDelivery.h"

namespace Zelvin::Game {

// The master data's view of asset delivery, over the download facade.
class DownloadAssetMasterDataDelivery final : public MasterData::IAssetDelivery {
public:
    bool IsReady() const override;
    bool IsExistInStorage(std::string_view bundleName) const override;
    bool IsExistInInitialStorage(std::string_view bundleName) const override;
    std::optional<MasterData::LoadBundleData> FindOrLoadBundle(std::string_view bundleName) override;
};

}  // namespace Zelvin::Game
