/*
 * Connects the popup's two exits, the OK button and the native back key, through weak references,
 * so a handler that fires after the popup is destroyed does nothing.
 */
#include "pages/patrol/ReportCompletePopup.h"

#include <utility>

#include "Core/GameObject.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {

void ReportCompletePopup::Create(std::function<void()> action) {
    _action = std::move(action);
    Engine::ObjectRef<ReportCompletePopup> self(this);
    if (auto* navigator = AppliSceneManager::Instance()) {
        navigator->onNativeBackButton = [self] {
            if (auto* popup = self.Get()) popup->OkButtonAction();
        };
    }
    if (OKButton) {
        OKButton->onClick.AddListener([self] {
            auto* popup = self.Get();
            if (!popup) return;
            // The action is taken out before it runs, so a second tap finds it empty and does
            // nothing.
            if (auto action = std::exchange(popup->_action, nullptr)) action();
        });
    }
}

// Reached here from the back key; the OK button runs the stored action instead.
void ReportCompletePopup::OkButtonAction() {
    PageKit::Go(REPORT_PAGE);
    Engine::Object::Destroy(GetGameObject());
}

}  // namespace Page::Patrol
