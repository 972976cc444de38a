/*
 * Forwards each call to the backend that Init creates; without one, commands do nothing and
 * queries return false, 0 or an empty string. Released backends wait in a retired list that Update
 * empties.
 */
#include "WebView/WebViewObject.h"

#include "WebView/DesktopWebView.h"

namespace Platform::WebView {

WebViewObject::WebViewObject() = default;
WebViewObject::~WebViewObject() = default;

WebViewObject::Factory& WebViewObject::InstalledFactory() {
    // One factory shared by every object, built on first use; it starts empty, which selects the
    // desktop view.
    static Factory factory;
    return factory;
}

void WebViewObject::SetBackendFactory(Factory factory) {
    InstalledFactory() = std::move(factory);
}

void WebViewObject::Init(WebViewInit init) {
    Release();
    auto& factory = InstalledFactory();
    _backend = factory ? factory() : std::make_unique<DesktopWebView>();
    // An installed factory may return null, which leaves the object uninitialized.
    if (_backend) _backend->Init(std::move(init));
}

void WebViewObject::LoadURL(const std::string& url) {
    if (_backend) _backend->LoadURL(url);
}

void WebViewObject::LoadHTML(const std::string& html, const std::string& baseUrl) {
    if (_backend) _backend->LoadHTML(html, baseUrl);
}

void WebViewObject::EvaluateJS(const std::string& js) {
    if (_backend) _backend->EvaluateJS(js);
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom) {
    if (_backend) _backend->SetMargins({left, top, right, bottom});
}

void WebViewObject::SetVisibility(bool visible) {
    if (_backend) _backend->SetVisibility(visible);
}

bool WebViewObject::GetVisibility() const {
    return _backend && _backend->GetVisibility();
}

int WebViewObject::Progress() const {
    return _backend ? _backend->Progress() : 0;
}

void WebViewObject::GoBack() {
    if (_backend) _backend->GoBack();
}

void WebViewObject::GoForward() {
    if (_backend) _backend->GoForward();
}

std::string WebViewObject::CurrentUrl() const {
    return _backend ? _backend->CurrentUrl() : std::string{};
}

void WebViewObject::Update() {
    // Clearing must precede Tick: a callback run from Tick may release the backend whose Tick is
    // still on the stack, and it then stays alive in the list until the next Update.
    _retired.clear();
    if (_backend) _backend->Tick();
}

}  // namespace Platform::WebView
