#include "pages/patrol/PatrolPicture.h"

#include <utility>

#include "UI/Image.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {

void LoadPicture(const std::string& bundle, Engine::ObjectRef<Engine::Image> image,
                 std::function<void()> loaded) {
    FacadeBundles::Load(
        bundle,
        [image, loaded = std::move(loaded)](const FacadeBundles::Data& data) {
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && image) image->SetSprite(sprite);
            if (loaded) loaded();
        },
        [](const std::string&) {});
}

}  // namespace Page::Patrol
