/*
 * Guards and wraps the asset manager for card pictures. Both loaders pass bundles through
 * PictureDownloadable first, so a bundle that cannot be fetched is skipped rather than requested.
 * Results arrive in callbacks, possibly after the caller has moved on.
 */
#include "pages/cards/CardPictures.h"

#include <set>
#include <utility>

#include "Assets/Sprite.h"
#include "UI/Image.h"
#include "app/AC.h"
#include "model/Card.h"
#include "net/assets/DownloadAssetManager.h"

namespace Page::CardTop {

bool PictureDownloadable(const std::string& bundle) {
    auto& delivery = Zelvin::Game::DownloadAssetManager::Instance();
    return !bundle.empty() && delivery.IsReady() && delivery.FindDownloadAssetInfo(bundle).has_value();
}

void ShowBundleSprite(const std::string& bundle, const std::string& name, Engine::Image* image) {
    if (!image || !PictureDownloadable(bundle)) return;
    // The callback holds a reference instead of the raw pointer and resolves it again on arrival,
    // since the image may be gone by then.
    Engine::ObjectRef<Engine::Image> shown(image);
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        bundle,
        [shown, name](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
            auto loader = data.assetBundleLoader();
            auto sprite = loader ? loader->LoadAsset<Engine::Sprite>(name) : nullptr;
            if (auto* live = shown.Get(); live && sprite) live->SetSprite(sprite);
        },
        Zelvin::Game::DownloadAssetManager::TextError([](const std::string&) {}));
}

void DownloadMediumPictures(const std::vector<std::shared_ptr<Card>>& cards, std::function<void()> done) {
    std::vector<std::string> paths;
    std::set<std::string> seen;
    for (const auto& card : cards) {
        if (!card) continue;
        std::string path = AC::GetTexturePath(AC::SpriteType::CardM, card->CardImageId());
        // Cards sharing a picture give the same path, and the set lets only the first through:
        // paths A, B, A request A and B.
        if (PictureDownloadable(path) && seen.insert(path).second) paths.push_back(std::move(path));
    }
    // With nothing to fetch, done runs before this function returns and the overlay never appears.
    if (paths.empty()) {
        if (done) done();
        return;
    }
    AC::ShowDownloadProgress();
    // Success and failure share this ending, so the overlay is taken down either way, and before
    // done runs.
    auto finish = [done = std::move(done)] {
        AC::HideDownloadProgress();
        if (done) done();
    };
    Zelvin::Game::DownloadAssetManager::Instance().DownloadBundle(
        paths, [finish](const auto&) { finish(); }, [finish](auto, const std::string&) { finish(); });
}

}  // namespace Page::CardTop
