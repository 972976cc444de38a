#include "pages/patrol/PatrolComicGetPopup.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/FacadeBundles.h"
#include "ui/Popup.h"

namespace Page::Patrol {

void PatrolComicGetPopup::Create(int comicId, std::function<void()> action) {
    _action = std::move(action);
    Engine::ObjectRef<Engine::Image> image = ComicImage;
    FacadeBundles::Load(
        COMIC_BUNDLE + std::to_string(comicId),
        [image](const FacadeBundles::Data& data) {
            if (auto sprite = FacadeBundles::FirstSprite(data); sprite && image) image->SetSprite(sprite);
        },
        [](const std::string&) {});
    Engine::ObjectRef<PatrolComicGetPopup> self(this);
    if (OKButton) {
        OKButton->onClick.AddListener([self] {
            if (auto* popup = self.Get()) popup->OkAction();
        });
    }
    if (auto* navigator = AppliSceneManager::Instance()) {
        navigator->onNativeBackButton = [self] {
            if (Popup::OnNativeBackButton()) return;
            if (auto* popup = self.Get()) popup->OkAction();
        };
    }
}

void PatrolComicGetPopup::OkAction() {
    // Once: the popup is on its way out.
    auto action = std::exchange(_action, nullptr);
    if (!action) return;
    Engine::ObjectRef<PatrolComicGetPopup> self(this);
    action();
    if (auto* popup = self.Get()) Engine::Object::Destroy(popup->GetGameObject());
}

}  // namespace Page::Patrol
