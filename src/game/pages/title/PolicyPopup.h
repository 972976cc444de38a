#pragma once

#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/webview/WebViewTemplates.h"

class ButtonBase;

// The body of the title's terms popup: the request to accept the terms and the privacy policy,
// and a button that opens each of them.
class PolicyPopup : public Engine::Behaviour {
public:
    static constexpr const char* TEMPLATE = "page/top/Prefabs/PolicyPopup";

    Engine::ObjectRef<ButtonBase> _privacyButton;
    Engine::ObjectRef<ButtonBase> _agreementButton;
    // The web page body both pages open in.
    std::string _webview = std::string(WebViewTemplates::POPUP_BODY);

    // Binds the two buttons; later calls change nothing.
    void Initialize();
    void ShowPrivacy();
    void ShowAgreement();

private:
    bool _initialized = false;
};
