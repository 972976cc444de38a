#pragma once

#include <functional>
#include <memory>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

namespace Engine {
class GameObject;
}
namespace Logic {
struct Report;
}
class ButtonBase;

namespace Page::Patrol {

class ReportFrame;

// "Report submitted": the report as it stands after the submission; OK (or the back key) runs
// the caller's action and closes the popup.
class CompleteReportSubmitPopup
    : public Engine::Copyable<CompleteReportSubmitPopup, Zelvin::Game::ZelvinFixture> {
public:
    Engine::ObjectRef<Engine::GameObject> ReportFrame;
    Engine::ObjectRef<Engine::GameObject> ReportPanel;
    Engine::ObjectRef<ButtonBase> OKButton;

    // The report just submitted; none: the player's current one.
    std::shared_ptr<Logic::Report> report;

    void Create(std::function<void()> action);
    void OkButtonAction();

    static constexpr auto REFS =
        Engine::Refs(&CompleteReportSubmitPopup::ReportFrame, &CompleteReportSubmitPopup::ReportPanel,
                     &CompleteReportSubmitPopup::OKButton);

private:
    std::function<void()> _action;
};

}  // namespace Page::Patrol
