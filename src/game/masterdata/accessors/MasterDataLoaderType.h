#pragma once

namespace Zelvin::Game {

// Which loader the master data manager builds; any other number builds the bundle loader.
enum class MasterDataLoaderType {
    ASSET_BUNDLE = 0,
    RESOURCE = 1,
};

}  // namespace Zelvin::Game
