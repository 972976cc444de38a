#include "pages/cards/CardPictures.h"

#include "net/assets/DownloadAssetManager.h"

namespace Page::CardTop {

bool PictureDownloadable(const std::string& bundle) {
    auto& delivery = Zelvin::Game::DownloadAssetManager::Instance();
    return !bundle.empty() && delivery.IsReady() && delivery.FindDownloadAssetInfo(bundle).has_value();
}

}  // namespace Page::CardTop
