/*
 * Shows web pages inside popups, tabbed popups or a full view. OpenPage joins a body made by
 * NewBody to a popup, and its delegates tie the page's life to the popup's animations. The
 * support, help and legal notice screens are OpenPage calls with their own buttons, while
 * ShowInformation wires a tabbed popup by hand and ShowWebviewFull uses no popup at all.
 */
#include <memory>
#include <string>
#include <vector>

#include "Core/Templates.h"
#include "app/AC.h"
#include "app/Config.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/UIPresenter.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/WebViewTemplates.h"
#include "ui/webview/ZelvinWebView.h"

using Zelvin::Game::WebViewPopup;

namespace {

// Returns a page component, or null with nothing left behind. Only the default body is registered
// on demand; any other template must already be registered by the time it is asked for.
WebViewPopup* NewBody(std::string_view bodyTemplate = WebViewTemplates::POPUP_BODY) {
    if (bodyTemplate == WebViewTemplates::POPUP_BODY && !Engine::Templates::Contains(bodyTemplate))
        WebViewTemplates::Register();
    auto* body = Engine::Instantiate(bodyTemplate);
    auto* page = body ? body->GetComponent<WebViewPopup>() : nullptr;
    if (body && !page) Engine::Object::Destroy(body);
    return page;
}

using ButtonInfo = PopupTypes::ButtonInfo;

ButtonInfo Button(std::string title, PopupTypes::ButtonImageTypes look, std::function<void()> onClick,
                  bool isBack) {
    ButtonInfo info;
    info.title = std::move(title);
    info.imageType = look;
    info.onClick = std::move(onClick);
    info.isNativeBackButton = isBack;
    return info;
}

// A popup around a web page: the page loads once the popup has opened and closes as it closes.
Popup* OpenPage(const std::string& title, const std::string& url, PopupTypes::Size size, bool autoClose,
                std::vector<ButtonInfo> buttons, WebViewPopup** bodyOut = nullptr,
                std::string_view bodyTemplate = WebViewTemplates::POPUP_BODY) {
    // The body comes first because AC::Popup takes it as the content; without it no popup is made.
    auto* body = NewBody(bodyTemplate);
    if (!body) return nullptr;
    auto* popup = AC::Popup(title, body->GetGameObject(), false);
    if (!popup) return nullptr;
    // The delegates run later, when the body may be gone, so they hold a reference and check it.
    Engine::ObjectRef<WebViewPopup> page(body);
    PopupOptions options;
    options.size = size;
    options.allowAutoClose = autoClose;
    options.buttonInfoList = std::move(buttons);
    // Loading waits for the end of the opening animation, and the margins are fitted before the
    // page is created.
    options.openAnimationEndDelegate = [page, url] {
        if (auto* p = page.Get()) {
            p->FitMargin();
            p->Create(url);
        }
    };
    // The page closes as the closing animation starts, not once it has ended.
    options.closeAnimationStartDelegate = [page] {
        if (auto* p = page.Get()) p->Close();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
    // Written only when everything succeeded, so a caller that starts with null can take null as
    // failure.
    if (bodyOut) *bodyOut = body;
    return popup;
}

}  // namespace

Engine::GameObject* AC::ShowWebview(const std::string& url, const std::string& title,
                                    std::function<void()> act) {
    WebViewPopup* body = nullptr;
    OpenPage(title, url, PopupTypes::Size::L, true,
             {Button("閉じる", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true)}, &body);
    (void)act;  // the page popup takes no close action
    return body ? body->GetGameObject() : nullptr;
}

// Like ShowWebview, but with the caller's body template and size M. That template has to be
// registered beforehand, because NewBody registers only its default one.
Engine::GameObject* AC::ShowWebviewPopup(const std::string& bodyTemplate, const std::string& url,
                                         const std::string& title) {
    WebViewPopup* body = nullptr;
    OpenPage(title, url, PopupTypes::Size::M, true,
             {Button("閉じる", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true)}, &body, bodyTemplate);
    return body ? body->GetGameObject() : nullptr;
}

void AC::ShowSupport() {
    // The buttons are built before the popup exists, so they share this holder, which is filled
    // once OpenPage returns. Capturing the popup by value would keep an empty reference.
    auto self = std::make_shared<Engine::ObjectRef<::Popup>>();
    *self = OpenPage("サポート", Config::APPLI_URL_SUPPORT(), PopupTypes::Size::L, false,
                     {Button("閉じる", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true),
                      Button(
                          "お問い合わせ", PopupTypes::ButtonImageTypes::OK_M,
                          [self] {
                              // This popup starts closing before the contact page opens.
                              if (auto* p = self->Get()) p->Close();
                              AC::ShowWebview(Config::APPLI_URL_CONTACT(), "お問い合わせ", {});
                          },
                          true)});
}

void AC::ShowHelp() {
    // The same shared holder as in ShowSupport, for the same reason.
    auto self = std::make_shared<Engine::ObjectRef<::Popup>>();
    *self = OpenPage("遊び方", Config::APPLI_URL_HELP(), PopupTypes::Size::L, false,
                     {Button("閉じる", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true),
                      Button(
                          "サポート", PopupTypes::ButtonImageTypes::OK_M,
                          [self] {
                              // Here the order is the reverse of ShowSupport: the next popup is
                              // opened first, then this one closes.
                              AC::ShowSupport();
                              if (auto* p = self->Get()) p->Close();
                          },
                          true)});
}

void AC::ShowRowAttentionPopup() {
    OpenPage("特商法/資金決済法に基づく表示", Config::ROWATTENTION(), PopupTypes::Size::M, true,
             {Button("閉じる", PopupTypes::ButtonImageTypes::CANCEL_M, {}, true)});
}

// Three tabs share a single web body; choosing a tab loads another address into the same page
// instead of switching bodies.
void AC::ShowInformation() {
    auto* body = NewBody();
    if (!body) return;
    auto* popup = AC::PopupTab({"すべて", "更新情報", "不具合情報"}, {body->GetGameObject()});
    if (!popup) return;
    Engine::ObjectRef<WebViewPopup> page(body);
    PopupTabOptions options;
    options.enableSwitchTabButton = false;
    options.allowAutoClose = false;
    options.size = PopupTypes::Size::L;
    options.cancelButtonTitle = "閉じる";
    // The first page loaded is the one for tab 0, matching the first title.
    options.openAnimationEndDelegate = [page] {
        if (auto* p = page.Get()) {
            p->FitMargin();
            p->Create(Config::APPLI_URL_INFO_ALL());
        }
    };
    options.closeAnimationStartDelegate = [page] {
        if (auto* p = page.Get()) p->Close();
    };
    popup->tabActionDelegete = [page](int tabIndex) {
        auto* p = page.Get();
        // A tab press is ignored if the page is gone or has no web view object yet.
        if (!p || !p->webViewObject) return;
        static constexpr int TABS = 3;
        // Keeps the index inside the address table: 0 to 2 pass, while -1 or 3 return without
        // loading.
        if (tabIndex < 0 || tabIndex >= TABS) return;
        // The order must match the tab titles above: index 1 loads the update page and index 2 the
        // bug page. A new tab needs a title, an address and a larger TABS.
        const std::string urls[TABS] = {Config::APPLI_URL_INFO_ALL(), Config::APPLI_URL_INFO_UPDATE(),
                                        Config::APPLI_URL_INFO_BUG()};
        p->Create(urls[tabIndex]);
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

// The view is instantiated without a parent and not wrapped in a popup. Unlike ShowWebview, it
// passes act on to the view.
Engine::GameObject* AC::ShowWebviewFull(const std::string& url, std::function<void()> act) {
    if (!Engine::Templates::Contains(WebViewTemplates::FULL)) WebViewTemplates::Register();
    auto* full = Engine::InstantiateAs<Zelvin::Game::WebViewFull>(WebViewTemplates::FULL);
    if (!full) return nullptr;
    full->Create(url, std::move(act));
    return full->GetGameObject();
}
