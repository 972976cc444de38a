/*
 * Connects a page shown in a ZelvinWebView to the game around it, either as a popup with a loading
 * indicator or as a full-screen page that slides in. Create sets the bridge origin and registers
 * named callbacks before it starts the load, so they are in place when the page sends a message.
 * An openURL message passes a scheme check on its way to the system browser, openMail becomes a
 * mailto address with a prepared body, and close destroys the full-screen page's object. Callbacks
 * are stored in the web view, so those that need their owner hold an ObjectRef and test it before
 * use.
 */
#include "ui/webview/WebViewPopup.h"

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/RectTransform.h"
#include "Text/Uri.h"
#include "Tween/Shortcuts.h"
#include "WebView/WebOrigin.h"
#include "app/storage/ZelvinSaveData.h"
#include "model/LocalData.h"
#include "model/Url.h"
#include "model/User.h"
#include "ui/ButtonBase.h"
#include "ui/webview/ZelvinWebView.h"

namespace Zelvin::Game {

namespace {

std::string Text(const Engine::OptionalText& text) {
    return text ? *text : std::string{};
}

// Line breaks end a mail header field; a page must not start a new one.
std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

}  // namespace

// Empty while LocalData::Url is not set; with an empty bridgeOrigin the web view gives no page the
// bridge.
std::string GameWebOrigin() {
    return LocalData::Url ? LocalData::Url->webViewUrl : std::string{};
}

void WebViewPopup::Create(const std::string& url, std::function<void()>) {
    if (auto* loading = _loading.Get()) loading->SetActive(true);
    RegisterCallbacks();
    auto* web = webViewObject.Get();
    if (!web) return;
    web->bridgeOrigin = GameWebOrigin();
    Engine::ObjectRef<WebViewPopup> self(this);
    auto hideLoading = [self](const std::string&) {
        if (auto* p = self.Get(); p && p->_loading) p->_loading->SetActive(false);
    };
    // One handler serves both the end of the load and its error, so a failed load does not leave
    // the indicator on.
    web->LoadURL(url, hideLoading, hideLoading);
}

void WebViewPopup::GetClickHTMLLoad() {
    RegisterCallbacks();
}

void WebViewPopup::RegisterCallbacks() {
    auto* web = webViewObject.Get();
    if (!web) return;
    Engine::ObjectRef<WebViewPopup> self(this);
    // The result is dropped here, so a refused address shows up only in the log.
    web->AddCB("openURL", [](const std::string& text) { OpenUrl(text); });
    web->AddCB("openMail", [self](const std::string& text) {
        if (auto* p = self.Get()) p->OpenMail(text);
    });
}

bool WebViewPopup::OpenUrl(const std::string& url) {
    auto origin = Platform::WebView::WebOrigin::Of(url);
    // The scheme is compared only once the origin is valid. An https address passes, while an ftp
    // address is logged and returns false.
    if (!origin.IsValid() || (origin.scheme != "http" && origin.scheme != "https")) {
        Engine::Debug::LogWarning("web view: refused to open " + url);
        return false;
    }
    Engine::Application::OpenURL(url);
    return true;
}

void WebViewPopup::Show() {
    if (auto* web = webViewObject.Get()) web->Show();
}

void WebViewPopup::Hide() {
    if (auto* web = webViewObject.Get()) web->Hide();
}

void WebViewPopup::Close() {
    if (auto* web = webViewObject.Get()) web->Close();
}

void WebViewPopup::FitMargin() {
    if (auto* web = webViewObject.Get()) web->FitMargin();
}

void WebViewPopup::SetMargin(int margin) {
    if (auto* web = webViewObject.Get()) web->SetMargins(margin, margin, margin, margin);
}

// Builds a form for the user to complete, then the player and device details that support needs.
// The line breaks are plain here and survive because MailUri encodes the finished text.
std::string WebViewPopup::MailBody() {
    std::string body;
    body += "・発生日時（●月●日●時頃）: \n";
    body += "・発生場所（王子教育・リハーサル・イベントなど）: \n";
    body += "・詳しい発生内容（なるべく具体的にお願いいたします） : \n\n\n\n";
    body += "※以下の内容はお客様対応に必要なため、変更しないようお願いいたします\n\n";
    body += "ユーザーID   : " + ZelvinSaveData::Data().playerID + "\n";
    std::string lastName, firstName;
    // Without a user record both names stay empty, but their line is still written, so the mail
    // keeps its layout.
    if (LocalData::User) {
        lastName = Text(LocalData::User->lastName);
        firstName = Text(LocalData::User->firstName);
    }
    body += "ユーザー名   : " + lastName + " " + firstName + "\n";
    body += "Device   : " + Engine::Application::DeviceModel() + "\n";
    body += "OS       : " + Engine::Application::OperatingSystem() + "\n";
    body += "アプリバージョン      : " + Engine::Application::Version() + "\n";
    switch (Engine::Application::InternetReachability()) {
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            body += "通信環境 : Wifiまたはケーブル\n";
            break;
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            body += "通信環境 : キャリアデータ\n";
            break;
        default:
            body += "通信環境 : なし\n";
            break;
    }
    auto freeBytes = Engine::Application::FreeStorageBytes(Engine::Application::TemporaryCachePath());
    // Whole megabytes, rounded down: 5,242,880 bytes gives 5MB and 1,000,000 gives 0MB. A negative
    // count is shown as 0.
    body += "空き容量 : " + std::to_string(freeBytes < 0 ? 0 : freeBytes / 1048576) + "MB";
    return body;
}

std::string WebViewPopup::MailUri(const std::string& subject) {
    // The subject is encoded like the body, so a page cannot add recipients or fields.
    return std::string("mailto:") + MAIL_ADRESS +
           "?subject=" + Engine::Uri::EscapeDataString(WithoutLineBreaks(subject)) +
           "&body=" + Engine::Uri::EscapeDataString(MailBody());
}

void WebViewPopup::OpenMail(const std::string& subject) {
    Engine::Application::OpenURL(MailUri(subject));
}

void WebViewFull::Create(const std::string& url, std::function<void()> _action) {
    auto* web = webViewObject.Get();
    if (web) {
        web->bridgeOrigin = GameWebOrigin();
        GetClickHTMLLoad();
        // Empty lambdas still count as set callbacks, so they replace handlers left by an earlier
        // load; omitted arguments would keep those.
        web->LoadURL(
            url, [](const std::string&) {}, [](const std::string&) {});
        // Must follow LoadURL, which creates the native view when there is none; before that
        // SetMargins has nothing to act on.
        web->SetMargins(0, BAR_HEIGHT, 0, 0);
    }
    Show();
    if (auto* button = closeButton.Get(); button && _action) button->onClick.AddListener(std::move(_action));
}

void WebViewFull::GetClickHTMLLoad() {
    auto* web = webViewObject.Get();
    if (!web) return;
    Engine::ObjectRef<WebViewFull> self(this);
    web->AddCB("close", [self](const std::string&) {
        if (auto* p = self.Get()) Engine::Object::Destroy(p->GetGameObject());
    });
}

// Places the wrapper one full height below its resting position, then moves it to zero. With a
// height of 640 it starts at y = -640 and arrives after SLIDE_TIME.
void WebViewFull::Show() {
    auto* wrapper = _wrapper.Get();
    if (!wrapper) return;
    float height = wrapper->GetRect().height;
    wrapper->SetAnchoredPosition({0.0f, -height});
    Platform::Tween::AnchorPos(wrapper, {0.0f, 0.0f}, SLIDE_TIME);
}

void WebViewFull::IsCloseButtonAble(bool isOn) {
    if (auto* button = closeButton.Get()) button->GetGameObject()->SetActive(isOn);
}

void WebViewFull::SetMargin(int margin) {
    if (auto* web = webViewObject.Get()) web->SetMargins(margin, margin, margin, margin);
}

}  // namespace Zelvin::Game
