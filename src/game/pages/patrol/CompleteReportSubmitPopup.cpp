#include "pages/patrol/CompleteReportSubmitPopup.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "pages/patrol/ReportFrame.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"

namespace Page::Patrol {

void CompleteReportSubmitPopup::Create(std::function<void()> action) {
    _action = std::move(action);
    // After the merge the submitted report is no longer the one being filled: without the report
    // handed in, the popup would show five empty frames.
    if (ReportPanel)
        Page::Patrol::ReportFrame::ShowCopy(ReportFrame.Get(), ReportPanel.Get(), report, 0.7f, 0.02f);
    Engine::ObjectRef<CompleteReportSubmitPopup> self(this);
    if (auto* navigator = AppliSceneManager::Instance()) {
        navigator->onNativeBackButton = [self] {
            if (Popup::OnNativeBackButton()) return;
            if (auto* live = self.Get()) live->OkButtonAction();
        };
    }
    PageKit::Bind(OKButton.Get(), *this, &CompleteReportSubmitPopup::OkButtonAction);
}

void CompleteReportSubmitPopup::OkButtonAction() {
    Engine::ObjectRef<CompleteReportSubmitPopup> self(this);
    if (auto action = std::exchange(_action, nullptr)) action();
    if (auto* live = self.Get()) Engine::Object::Destroy(live->GetGameObject());
}

}  // namespace Page::Patrol
