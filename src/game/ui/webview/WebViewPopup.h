#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Object.h"

#ifndef CLIENT_SUPPORT_MAIL_ADDRESS
#define CLIENT_SUPPORT_MAIL_ADDRESS "support@example.invalid"
#endif

class ButtonBase;

namespace Zelvin::Game {

class ZelvinWebView;

// A web page inside a common popup, with a loading indicator. Pages may ask, through the script
// bridge, to open a link in the browser ("openURL", http and https only) or to write a support
// mail ("openMail").
class WebViewPopup : public Engine::Copyable<WebViewPopup, Engine::Behaviour> {
public:
    // The support address (a deployment setting).
    static constexpr const char* MAIL_ADRESS = CLIENT_SUPPORT_MAIL_ADDRESS;
    static constexpr const char* NEW_LINE_STRING = "\n";

    Engine::ObjectRef<ZelvinWebView> webViewObject;
    Engine::ObjectRef<Engine::GameObject> _loading;

    void Create(const std::string& url, std::function<void()> _action = {});
    // Registers the page callbacks again; names already registered keep theirs.
    void GetClickHTMLLoad();
    void Show();
    void Hide();
    void Close();
    void FitMargin();
    void SetMargin(int margin);

    // The text of the support mail's body (before encoding).
    static std::string MailBody();
    // The mailto address of a support mail with `subject`.
    static std::string MailUri(const std::string& subject);
    void OpenMail(const std::string& subject);
    // Opens `url` in the system browser when it is an http or https address; logs and ignores
    // anything else.
    static bool OpenUrl(const std::string& url);

private:
    void RegisterCallbacks();

public:
    static constexpr auto REFS = Engine::Refs(&WebViewPopup::webViewObject, &WebViewPopup::_loading);
};

// A web page over the whole screen below a 50-pixel bar with a close button, sliding in from
// below. The page closes it with "close".
class WebViewFull : public Engine::Copyable<WebViewFull, Engine::Behaviour> {
public:
    static constexpr int BAR_HEIGHT = 50;
    static constexpr float SLIDE_TIME = 0.5f;

    Engine::ObjectRef<Engine::RectTransform> _wrapper;
    Engine::ObjectRef<ZelvinWebView> webViewObject;
    Engine::ObjectRef<::ButtonBase> closeButton;

    void Create(const std::string& url, std::function<void()> _action = {});
    void Show();
    void IsCloseButtonAble(bool isOn);
    void GetClickHTMLLoad();
    void SetMargin(int margin);

    static constexpr auto REFS =
        Engine::Refs(&WebViewFull::_wrapper, &WebViewFull::webViewObject, &WebViewFull::closeButton);
};

// The pages' bridge origin: the game's own web page address from the settings record.
std::string GameWebOrigin();

}  // namespace Zelvin::Game
