#include <memory>
#include <string>
#include <vector>

#include "app/AC.h"
#include "ui/Popup.h"

namespace {

bool& LoadingShown() {
    static bool shown = false;
    return shown;
}

}  // namespace

std::shared_ptr<Popup> AC::Popup(const std::string& title, const std::string& text) {
    return std::make_shared<::Popup>(title, text);
}

// FIXME: the loading overlay is not built yet; the stand-in keeps whether it shows.
void AC::ShowLoading() {
    LoadingShown() = true;
    StandInCalls().push_back("ShowLoading");
}

void AC::HideLoading() {
    LoadingShown() = false;
    StandInCalls().push_back("HideLoading");
}

bool AC::IsLoadingShown() {
    return LoadingShown();
}

// FIXME: the resource renewal popup needs the download page; the stand-in records the call.
void AC::PopupResourceRenew() {
    StandInCalls().push_back("PopupResourceRenew");
}

std::vector<std::string>& AC::StandInCalls() {
    static std::vector<std::string> calls;
    return calls;
}
