#include "pages/patrol/PatrolBgController.h"

#include <string>
#include <utility>

#include "UI/Image.h"
#include "ui/FacadeBundles.h"

namespace Page::Patrol {

void PatrolBgController::StartAction(const PatrolEventData& eventData, Callback callback) {
    if (eventData.bg.empty()) return;
    Engine::ObjectRef<Engine::Image> image = BgImage;
    FacadeBundles::Load(
        std::string(BG_BUNDLE) + eventData.bg,
        [image, callback = std::move(callback)](const FacadeBundles::Data& data) {
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && image) image->SetSprite(sprite);
            if (callback) callback();
        },
        [](const std::string&) {});
}

}  // namespace Page::Patrol
