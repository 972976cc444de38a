#pragma once

#include "app/IAppPresenter.h"

// The screen side of the presenter the layers below the UI call: the facade's loading indicator
// and text popups. Install() puts the one instance in place (start-up, tests).
class UIPresenter final : public IAppPresenter {
public:
    void ShowLoading() override;
    void HideLoading() override;
    // A text popup: cancel button left of OK, each closing the popup before its delegate runs.
    void Popup(PresentedPopup popup) override;

    static void Install();
};
