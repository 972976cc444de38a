/*
 * Builds the one-button error popup and hands it to AppPresenter. The overload taking a code looks
 * up the SDK's message for it and delegates to the overload with explicit texts, so both go
 * through the same construction.
 */
#include "net/platform/OrbixErrorManager.h"

#include <utility>

#include "Payment/PaymentSdk.h"
#include "app/IAppPresenter.h"

namespace Orbix {

void OrbixErrorManager::ShowErrorPopup(int error_code, Action action) {
    ShowErrorPopup(TITLE, Platform::Payment::PaymentSdk::Get().ErrorRecord(error_code).message, OK,
                   std::move(action));
}

void OrbixErrorManager::ShowErrorPopup(std::string title, std::string detail, std::string button,
                                       Action action) {
    PresentedPopup popup;
    popup.title = std::move(title);
    popup.text = std::move(detail);
    popup.okButtonTitle = std::move(button);
    popup.okButtonDelegate = std::move(action);
    AppPresenter::Popup(std::move(popup));
}

}  // namespace Orbix
