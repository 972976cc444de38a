#pragma once

#include <functional>

#include "Core/Object.h"
#include "Core/Refs.h"
#include "app/ZelvinFixture.h"

class ButtonBase;

namespace Page::Patrol {

// The report's five frames are full: OK runs the caller's action; the back key goes to the report.
class ReportCompletePopup : public Engine::Copyable<ReportCompletePopup, Zelvin::Game::ZelvinFixture> {
public:
    static constexpr const char* REPORT_PAGE = "report";

    Engine::ObjectRef<ButtonBase> OKButton;

    void Create(std::function<void()> action);
    void OkButtonAction();

    static constexpr auto REFS = Engine::Refs(&ReportCompletePopup::OKButton);

private:
    std::function<void()> _action;
};

}  // namespace Page::Patrol
