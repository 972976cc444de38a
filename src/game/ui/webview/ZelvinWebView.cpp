/*
 * Drives a native web view and filters the messages its pages send. A load first makes sure the
 * native view exists and stores the callbacks; when the page ends loading, the view is shown, the
 * bridge script is injected if the page's origin is allowed, and the load callbacks run. Messages
 * come back through OnJS, which checks the origin again and hands the text to a named callback or
 * to OnMsg. Most view methods do nothing while rawObj is empty, that is before SetUp and after
 * Close.
 */
#include "ui/webview/ZelvinWebView.h"

#include <cmath>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Screen.h"
#include "UI/Camera.h"
#include "UI/Canvas.h"
#include "UI/RectTransformUtility.h"
#include "WebView/WebOrigin.h"
#include "WebView/WebViewObject.h"

namespace Zelvin::Game {

using Platform::WebView::WebOrigin;
using Platform::WebView::WebViewObject;

// Posts through the webkit message handler where the page has one, and otherwise navigates to a
// zelvinwebview: address holding the encoded text. In either case call('openMail', 'Help') sends
// "[fn:openMail]Help", the form that OnJS takes apart.
const std::string& ZelvinWebView::BridgeScript() {
    static const std::string script =
        "window.Zelvin = (function () {\n"
        "  function send(text) {\n"
        "    if (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.zelvin) {\n"
        "      window.webkit.messageHandlers.zelvin.postMessage(text);\n"
        "    } else {\n"
        "      window.location = 'zelvinwebview:' + encodeURIComponent(text);\n"
        "    }\n"
        "  }\n"
        "  return {\n"
        "    call: function (fnName, msg) { send('[fn:' + fnName + ']' + msg); },\n"
        "    msg: function (msg) { send(msg); }\n"
        "  };\n"
        "})();\n";
    return script;
}

int ZelvinWebView::progress() const {
    auto* view = rawObj.Get();
    return view ? view->Progress() : 0;
}

void ZelvinWebView::Start() {
    SetUp();
    if (loadUrlAtAwake && !initialUrl.empty()) LoadURL(initialUrl);
}

void ZelvinWebView::SetUp() {
    // Runs once per native view. Close empties rawObj, so the next load comes through here again.
    if (rawObj) return;
    auto* view = GetGameObject()->GetComponent<WebViewObject>();
    if (!view) view = GetGameObject()->AddComponent<WebViewObject>();
    Engine::ObjectRef<ZelvinWebView> self(this);
    Platform::WebView::WebViewInit init;
    init.onMessage = [self](const std::string& msg) {
        if (auto* p = self.Get()) p->OnJS(msg);
    };
    init.onError = [self](const std::string& msg) {
        if (auto* p = self.Get()) p->OnErr(msg);
    };
    init.onLoadEnd = [self](const std::string& msg) {
        if (auto* p = self.Get()) p->OnLoadEnd(msg);
    };
    init.transparent = transparent;
    init.userAgent = USER_AGENT;
    init.useWKWebView = useWKWebView;
    view->Init(std::move(init));
    // Stays hidden until PageLoadEnd, so a page is not seen while it is still loading.
    view->SetVisibility(false);
    rawObj = view;
}

void ZelvinWebView::PrepareLoad(Callback onLoadEnd, Callback onError) {
    SetUp();
    // An empty argument keeps the callback of an earlier load or one assigned directly to the
    // member.
    if (onLoadEnd) onPageLoaded = std::move(onLoadEnd);
    if (onError) onErrorReturned = std::move(onError);
    // Armed by each load call, so onPageLoaded runs once per call, while pages reached later
    // through links report only to onPageChangeEnd.
    _isFirstLoad = true;
    _loadEndInstalled = true;
}

void ZelvinWebView::LoadURL(const std::string& url, Callback onLoadEnd, Callback onError) {
    PrepareLoad(std::move(onLoadEnd), std::move(onError));
    if (auto* view = rawObj.Get()) view->LoadURL(url);
}

void ZelvinWebView::LoadHTML(const std::string& html, const std::string& basePath, Callback onLoadEnd,
                             Callback onError) {
    PrepareLoad(std::move(onLoadEnd), std::move(onError));
    if (auto* view = rawObj.Get()) view->LoadHTML(html, basePath);
}

void ZelvinWebView::OnLoadEnd(const std::string& msg) {
    if (_loadEndInstalled) PageLoadEnd(msg);
}

void ZelvinWebView::PageLoadEnd(const std::string& url) {
    Engine::ObjectRef<ZelvinWebView> self(this);
    if (auto* view = rawObj.Get(); view && !view->GetVisibility()) view->SetVisibility(true);
    if (IsBridgeAllowed(url)) {
        // Injected before the callbacks below, so that script they run can already use
        // window.Zelvin.
        EvaluateJS(BridgeScript());
    } else {
        Engine::Debug::LogWarning("web view: no script bridge for " + url);
    }
    // Calls out of this method may destroy this component, so self is tested before members are
    // touched again.
    if (!self) return;
    if (onPageLoaded && _isFirstLoad) {
        // Cleared before the call: a callback that starts another load arms the flag again, and
        // that load's end is then reported too. The local copy keeps the running function alive
        // when such a load replaces onPageLoaded.
        _isFirstLoad = false;
        auto callback = onPageLoaded;
        callback(url);
        if (!self) return;
    }
    if (onPageChangeEnd) {
        auto callback = onPageChangeEnd;
        callback(url);
    }
}

bool ZelvinWebView::IsBridgeAllowed(const std::string& url) const {
    if (bridgeOrigin.empty()) return false;
    auto allowed = WebOrigin::Of(bridgeOrigin);
    // The validity test keeps an unusable bridgeOrigin from matching a page address that is just
    // as unusable.
    return allowed.IsValid() && WebOrigin::Of(url) == allowed;
}

void ZelvinWebView::AddCB(const std::string& name, Callback fn) {
    // To change a handler, call RemoveCB first. An empty fn also takes up the name: HasCB reports
    // it, but OnJS passes its messages on to OnMsg.
    _onMessageReceived.try_emplace(name, std::move(fn));
}

bool ZelvinWebView::HasCB(const std::string& name) const {
    return _onMessageReceived.contains(name);
}

void ZelvinWebView::RemoveCB(const std::string& name) {
    _onMessageReceived.erase(name);
}

void ZelvinWebView::ClearCB(const std::string&) {
    _onMessageReceived.clear();
}

void ZelvinWebView::OnJS(const std::string& msg) {
    auto* view = rawObj.Get();
    // Uses the page shown now, since the view may have moved to another origin after the script
    // was injected.
    std::string page = view ? view->CurrentUrl() : std::string{};
    if (!IsBridgeAllowed(page)) {
        Engine::Debug::LogWarning("web view: message from " + (page.empty() ? std::string("no page") : page) +
                                  " ignored");
        return;
    }
    static constexpr std::string_view PREFIX = FUNCTION_PREFIX;
    if (msg.starts_with(PREFIX)) {
        // The first bracket ends the name, so the text after it may hold more. In
        // "[fn:openMail]Help" the prefix takes 4 characters and the bracket is at 12, which gives
        // "openMail" and "Help".
        auto close = msg.find(']', PREFIX.size());
        if (close != std::string::npos) {
            std::string name = msg.substr(PREFIX.size(), close - PREFIX.size());
            if (auto it = _onMessageReceived.find(name); it != _onMessageReceived.end() && it->second) {
                // Copied because the handler may remove its own entry or destroy this object, as
                // "close" does; nothing here is touched after the call.
                auto callback = it->second;
                callback(msg.substr(close + 1));
                return;
            }
        }
    }
    // Reached by plain text, a name without a handler or a missing bracket; the text arrives
    // whole, prefix included.
    if (OnMsg) OnMsg(msg);
}

void ZelvinWebView::OnErr(const std::string& msg) {
    if (onErrorReturned) onErrorReturned(msg);
}

void ZelvinWebView::EvaluateJS(const std::string& js) {
    if (auto* view = rawObj.Get()) view->EvaluateJS(js);
}

void ZelvinWebView::GoBack() {
    if (auto* view = rawObj.Get()) view->GoBack();
}

void ZelvinWebView::GoForward() {
    if (auto* view = rawObj.Get()) view->GoForward();
}

void ZelvinWebView::SetMargins(int left, int top, int right, int bottom) {
    if (auto* view = rawObj.Get()) view->SetMargins(left, top, right, bottom);
}

// Corners 1 and 3 are the top left and bottom right. Screen y runs upwards while the top margin
// counts from the upper edge, hence the subtraction. On a 1136 x 640 screen, corners (100, 600)
// and (1036, 40) give margins of 100, 40, 100 and 40.
void ZelvinWebView::FitMargin() {
    auto* rect = GetTransform()->AsRect();
    if (!rect) return;
    Engine::Camera* camera = nullptr;
    if (auto* canvas = GetGameObject()->GetComponentInParent<Engine::Canvas>()) {
        // The root canvas decides the render mode for canvases nested in it. An overlay canvas
        // needs no camera, so camera stays null.
        if (auto* root = canvas->RootCanvas()) canvas = root;
        if (canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay) camera = canvas->worldCamera.Get();
    }
    auto corners = rect->GetWorldCorners();
    auto topLeft = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    auto bottomRight = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[3]);
    auto cut = [](float v) { return static_cast<int>(std::trunc(v)); };
    SetMargins(cut(topLeft.x), cut(static_cast<float>(Engine::Screen::Height()) - topLeft.y),
               cut(static_cast<float>(Engine::Screen::Width()) - bottomRight.x), cut(bottomRight.y));
}

void ZelvinWebView::Show() {
    if (auto* view = rawObj.Get()) view->SetVisibility(true);
}

void ZelvinWebView::Hide() {
    if (auto* view = rawObj.Get()) view->SetVisibility(false);
}

// Named callbacks and load handlers are kept, so a later load works with them on a new setup.
void ZelvinWebView::Close() {
    auto* view = rawObj.Get();
    if (!view) return;
    view->SetVisibility(false);
    view->Release();
    rawObj.Reset();
}

}  // namespace Zelvin::Game
