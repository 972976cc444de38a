/*
 * Records each load and holds progress at 10 until the test calls FinishLoad or Fail, which run
 * the callbacks stored by Init.
 */
#include "WebView/FakeWebView.h"

namespace Platform::WebView {

void FakeWebView::Init(WebViewInit value) {
    init = std::move(value);
    initialized = true;
}

void FakeWebView::LoadURL(const std::string& url) {
    loads.push_back({url, {}});
    currentUrl = url;
    progress = 10;
}

void FakeWebView::LoadHTML(const std::string& html, const std::string& baseUrl) {
    loads.push_back({baseUrl, html});
    currentUrl = baseUrl;
    progress = 10;
}

bool FakeWebView::GoBack() {
    ++backs;
    return true;
}

bool FakeWebView::GoForward() {
    ++forwards;
    return true;
}

void FakeWebView::PostMessageFromPage(const std::string& text) {
    // A callback left unset is skipped, since calling an empty std::function throws.
    if (init.onMessage) init.onMessage(text);
}

void FakeWebView::FinishLoad(const std::string& url) {
    if (!url.empty()) currentUrl = url;
    // Address and progress settle before the callback, so a handler that reads them sees the
    // finished load.
    progress = 0;
    if (init.onLoadEnd) init.onLoadEnd(currentUrl);
}

void FakeWebView::Fail(const std::string& message) {
    progress = 0;
    if (init.onError) init.onError(message);
}

}  // namespace Platform::WebView
