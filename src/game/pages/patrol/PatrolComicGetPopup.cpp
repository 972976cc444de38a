/*
 * Shows the comic picture and waits for a confirmation from the button or the native back key.
 * Both lead to OkAction, which runs the stored action once and then destroys the popup.
 */
#include "pages/patrol/PatrolComicGetPopup.h"

#include <string>
#include <utility>

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "pages/patrol/PatrolPicture.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"

namespace Page::Patrol {

void PatrolComicGetPopup::Create(int comicId, std::function<void()> action) {
    _action = std::move(action);
    LoadPicture(COMIC_BUNDLE + std::to_string(comicId), ComicImage);
    Engine::ObjectRef<PatrolComicGetPopup> self(this);
    if (OKButton) {
        OKButton->onClick.AddListener([self] {
            if (auto* popup = self.Get()) popup->OkAction();
        });
    }
    if (auto* navigator = AppliSceneManager::Instance()) {
        navigator->onNativeBackButton = [self] {
            // Popup gets the key first; back counts as OK only when it was not taken there.
            if (Popup::OnNativeBackButton()) return;
            if (auto* popup = self.Get()) popup->OkAction();
        };
    }
}

void PatrolComicGetPopup::OkAction() {
    // Once: the popup is on its way out.
    auto action = std::exchange(_action, nullptr);
    if (!action) return;
    // The action may already remove this popup, so the reference is asked again before anything is
    // destroyed.
    Engine::ObjectRef<PatrolComicGetPopup> self(this);
    action();
    if (auto* popup = self.Get()) Engine::Object::Destroy(popup->GetGameObject());
}

}  // namespace Page::Patrol
