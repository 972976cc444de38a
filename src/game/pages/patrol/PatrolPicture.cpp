/*
 * Fetches sprites out of bundles through FacadeBundles, either straight onto an image or into a
 * callback. Load failures are swallowed by the empty error handlers, so a caller that must react
 * to one gets no signal.
 */
#include "pages/patrol/PatrolPicture.h"

#include <utility>

#include "Assets/Sprite.h"
#include "UI/Image.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {

void LoadPicture(const std::string& bundle, Engine::ObjectRef<Engine::Image> image,
                 std::function<void()> loaded) {
    FacadeBundles::Load(
        bundle,
        [image, loaded = std::move(loaded)](const FacadeBundles::Data& data) {
            // The reference is tested when the load finishes, since the image may be gone by then.
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && image) image->SetSprite(sprite);
            // Runs even if the bundle held no sprite or the image is gone, unlike LoadSprite,
            // which calls back only with a sprite in hand.
            if (loaded) loaded();
        },
        [](const std::string&) {});
}

void LoadSprite(const std::string& bundle, const std::string& spriteName,
                std::function<void(std::shared_ptr<Engine::Sprite>)> loaded) {
    FacadeBundles::Load(
        bundle,
        [spriteName, loaded = std::move(loaded)](const FacadeBundles::Data& data) {
            std::shared_ptr<Engine::Sprite> sprite;
            if (spriteName.empty()) {
                sprite = FacadeBundles::FirstSprite(data);
            } else if (auto loader = data.assetBundleLoader()) {
                sprite = loader->LoadAsset<Engine::Sprite>(spriteName);
            }
            if (sprite && loaded) loaded(std::move(sprite));
        },
        [](const std::string&) {});
}

}  // namespace Page::Patrol
