/*
 * Connects the two buttons of the terms body to web view popups, both built from the same page
 * body. The owner calls Initialize before opening the popup, since the buttons have no listeners
 * until then.
 */
#include "pages/title/PolicyPopup.h"

#include "app/AC.h"
#include "app/Config.h"
#include "ui/ButtonBase.h"

void PolicyPopup::Initialize() {
    // A second binding would open the page twice for one tap.
    if (_initialized) return;
    _initialized = true;
    Engine::ObjectRef<PolicyPopup> self(this);
    if (auto* button = _privacyButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->ShowPrivacy();
        });
    }
    if (auto* button = _agreementButton.Get()) {
        button->onClick.AddListener([self] {
            if (auto* live = self.Get()) live->ShowAgreement();
        });
    }
}

void PolicyPopup::ShowPrivacy() {
    AC::ShowWebviewPopup(_webview, Config::PRIVACYPOLICY(), "プライバシーポリシー");
}

void PolicyPopup::ShowAgreement() {
    AC::ShowWebviewPopup(_webview, Config::AGREEMENT(), "利用規約");
}
