/*
 * Registers the builders for the popup body and the full-screen page. Each one builds its object
 * tree first and then wires the parts into the WebViewPopup or WebViewFull component, whose
 * methods reach them through those references.
 */
#include "ui/webview/WebViewTemplates.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TemplateParts.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/ZelvinWebView.h"

void WebViewTemplates::Register() {
    using namespace TemplateParts;
    using Zelvin::Game::WebViewFull;
    using Zelvin::Game::WebViewPopup;
    using Zelvin::Game::ZelvinWebView;

    Engine::Templates::Register(std::string(POPUP_BODY), [](Engine::GameObject& root) {
        UiRoot(root);
        // The page area: the native view is placed over it.
        Fill(root, {0.96f, 0.96f, 0.97f, 1.0f});
        auto* web = root.AddComponent<ZelvinWebView>();
        auto* loading = Centred(root, "Loading", {0.0f, 0.0f}, {300.0f, 40.0f});
        Label(*loading, 22, {0.4f, 0.35f, 0.4f, 1.0f}, Engine::TextAnchor::MiddleCenter)
            ->SetText("Now Loading...");
        // Hidden until WebViewPopup::Create switches it on for a load.
        loading->SetActive(false);
        auto* popup = root.AddComponent<WebViewPopup>();
        popup->webViewObject = web;
        popup->_loading = loading;
    });

    Engine::Templates::Register(std::string(FULL), [](Engine::GameObject& root) {
        UiRoot(root);
        auto* canvas = root.AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 1500;
        // Bar and page both hang under the wrapper, so WebViewFull::Show slides them together by
        // moving this one object.
        auto* wrapper = Stretch(root, "Wrapper");
        // The bar's height of 50 has to agree with WebViewFull::BAR_HEIGHT, which sets the native
        // view's top margin, and with the -50 in the page's size below.
        auto* bar = Child(*wrapper, "Bar", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -25.0f}, {0.0f, 50.0f});
        Fill(*bar, {0.93f, 0.45f, 0.6f, 1.0f});
        auto* close = Child(*bar, "Close", {1.0f, 0.5f}, {1.0f, 0.5f}, {-70.0f, 0.0f}, {120.0f, 40.0f});
        Fill(*close, {1.0f, 1.0f, 1.0f, 0.9f});
        auto* label = Stretch(*close, "Label");
        Label(*label, 20, {0.93f, 0.36f, 0.55f, 1.0f}, Engine::TextAnchor::MiddleCenter)->SetText("閉じる");
        auto* button = close->AddComponent<ButtonBase>();
        // Stretched over the wrapper, then made 50 shorter and moved down 25, which leaves the
        // strip for the bar. In a wrapper 640 high the page is 590 high and ends at the bottom
        // edge.
        auto* page = Child(*wrapper, "Page", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -25.0f}, {0.0f, -50.0f});
        Fill(*page, {0.96f, 0.96f, 0.97f, 1.0f});
        auto* web = page->AddComponent<ZelvinWebView>();
        auto* full = root.AddComponent<WebViewFull>();
        full->_wrapper = wrapper->GetTransform()->AsRect();
        full->webViewObject = web;
        full->closeButton = button;
    });
}
