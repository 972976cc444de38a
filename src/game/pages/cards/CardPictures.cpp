#include "pages/cards/CardPictures.h"

#include <set>
#include <utility>

#include "app/AC.h"
#include "model/Card.h"
#include "net/assets/DownloadAssetManager.h"

namespace Page::CardTop {

bool PictureDownloadable(const std::string& bundle) {
    auto& delivery = Zelvin::Game::DownloadAssetManager::Instance();
    return !bundle.empty() && delivery.IsReady() && delivery.FindDownloadAssetInfo(bundle).has_value();
}

void DownloadMediumPictures(const std::vector<std::shared_ptr<Card>>& cards, std::function<void()> done) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const auto& card : cards) {
        if (!card) continue;
        std::string path = AC::GetTexturePath(AC::SpriteType::CardM, card->CardImageId());
        if (PictureDownloadable(path) && seen.insert(path).second) paths.push_back(std::move(path));
    }
    if (paths.empty()) {
        if (done) done();
        return;
    }
    AC::ShowDownloadProgress();
    auto finish = [done = std::move(done)] {
        AC::HideDownloadProgress();
        if (done) done();
    };
    Zelvin::Game::DownloadAssetManager::Instance().DownloadBundle(
        paths, [finish](const auto&) { finish(); }, [finish](auto, const std::string&) { finish(); });
}

}  // namespace Page::CardTop
