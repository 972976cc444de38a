#include <string>
#include <vector>

#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "app/AC.h"
#include "ui/Popup.h"
#include "ui/PopupTemplates.h"
#include "ui/UIPresenter.h"

namespace {

// The installed screen presenter, put in place when another (or none) is installed.
UIPresenter& Presenter() {
    if (auto* installed = dynamic_cast<UIPresenter*>(AppPresenter::Installed())) return *installed;
    return UIPresenter::Install();
}

}  // namespace

Popup* AC::Popup(const std::string& title, const std::string& text) {
    auto& presenter = Presenter();
    if (!Engine::Templates::Contains(PopupTemplates::POPUP)) PopupTemplates::Register();
    auto* opened =
        Engine::InstantiateAs<::Popup>(PopupTemplates::POPUP, presenter.PopupCanvas()->transform());
    if (opened) opened->Initialize(title, PopupTemplates::CreateTextBody(text));
    return opened;
}

void AC::ShowLoading() {
    Presenter().ShowLoading();
    StandInCalls().push_back("ShowLoading");
}

void AC::HideLoading() {
    Presenter().HideLoading();
    StandInCalls().push_back("HideLoading");
}

bool AC::IsLoadingShown() {
    return Presenter().IsLoadingShown();
}

// FIXME: the resource renewal popup needs the download page; the stand-in records the call.
void AC::PopupResourceRenew() {
    StandInCalls().push_back("PopupResourceRenew");
}

std::vector<std::string>& AC::StandInCalls() {
    static std::vector<std::string> calls;
    return calls;
}
