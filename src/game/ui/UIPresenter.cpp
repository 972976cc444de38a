#include "ui/UIPresenter.h"

#include <utility>

#include "app/AC.h"
#include "ui/Popup.h"

void UIPresenter::ShowLoading() {
    AC::ShowLoading();
}

void UIPresenter::HideLoading() {
    AC::HideLoading();
}

void UIPresenter::Popup(PresentedPopup popup) {
    PopupOptions options;
    options.cancelButtonTitle = std::move(popup.cancelButtonTitle);
    options.cancelButtonDelegate = std::move(popup.cancelButtonDelegate);
    options.okButtonTitle = std::move(popup.okButtonTitle);
    options.okButtonDelegate = std::move(popup.okButtonDelegate);
    auto opened = AC::Popup(popup.title, popup.text);
    opened->SetOptions(std::move(options));
    opened->Open();
}

void UIPresenter::Install() {
    static UIPresenter presenter;
    AppPresenter::Install(&presenter);
}
