#include "WebView/DesktopWebView.h"

#include <algorithm>
#include <utility>

#include "Base/Debug.h"
#include "Net/WebRequest.h"

namespace Platform::WebView {

namespace {

// The text between the first <tag ...> and </tag>, case-sensitive as our pages write it.
std::string Between(const std::string& html, std::string_view open, std::string_view close) {
    auto start = html.find(open);
    if (start == std::string::npos) return {};
    start = html.find('>', start);
    if (start == std::string::npos) return {};
    auto end = html.find(close, start + 1);
    if (end == std::string::npos) return {};
    return html.substr(start + 1, end - start - 1);
}

std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

DesktopWebView::DesktopWebView() = default;
DesktopWebView::~DesktopWebView() {
    if (_request) _request->Abort();
}

void DesktopWebView::Init(WebViewInit init) {
    _init = std::move(init);
}

void DesktopWebView::LoadURL(const std::string& url) {
    Fetch(url, true);
}

void DesktopWebView::LoadHTML(const std::string& html, const std::string& baseUrl) {
    if (_request) {
        _request->Abort();
        _request.reset();
    }
    // Reported at the next frame, like a fetched page.
    _pendingHtml = Page{baseUrl, html};
}

void DesktopWebView::Fetch(const std::string& url, bool addToHistory) {
    if (_request) _request->Abort();
    _pendingHtml.reset();
    _request = std::make_unique<Engine::WebRequest>(url);
    _request->SetRequestHeader("User-Agent", _init.userAgent);
    _requestAddsHistory = addToHistory;
    if (auto sent = _request->Send(); !sent) {
        _request.reset();
        if (_init.onError) _init.onError(sent.GetError().message);
    }
}

void DesktopWebView::Tick() {
    if (_pendingHtml) {
        Page page = std::move(*_pendingHtml);
        _pendingHtml.reset();
        Show(std::move(page), true);
        return;
    }
    if (!_request || !_request->IsDone()) return;
    auto request = std::move(_request);
    if (request->IsNetworkError()) {
        if (_init.onError) _init.onError(request->ErrorText() + ": " + request->Url());
        return;
    }
    if (request->IsHttpError()) {
        if (_init.onError)
            _init.onError("HTTP " + std::to_string(request->ResponseCode()) + ": " + request->Url());
        return;
    }
    Show(Page{request->Url(), request->Text()}, _requestAddsHistory);
}

void DesktopWebView::Show(Page page, bool addToHistory) {
    if (addToHistory) {
        if (!_history.empty()) _history.resize(_current + 1);
        _history.push_back(std::move(page));
        _current = _history.size() - 1;
    } else if (!_history.empty()) {
        _history[_current] = std::move(page);
    }
    _bridgeOnPage = false;
    std::string url = _history[_current].url;
    if (_init.onLoadEnd) _init.onLoadEnd(url);
}

int DesktopWebView::Progress() const {
    if (_pendingHtml) return 1;
    if (!_request) return 0;
    return std::clamp(static_cast<int>(_request->DownloadProgress() * 100.0f), 1, 99);
}

bool DesktopWebView::GoBack() {
    if (_history.empty() || _current == 0) return false;
    --_current;
    Fetch(_history[_current].url, false);
    return true;
}

bool DesktopWebView::GoForward() {
    if (_history.empty() || _current + 1 >= _history.size()) return false;
    ++_current;
    Fetch(_history[_current].url, false);
    return true;
}

std::string DesktopWebView::CurrentUrl() const {
    return _history.empty() ? std::string{} : _history[_current].url;
}

void DesktopWebView::EvaluateJS(const std::string& js) {
    _evaluated.push_back(js);
    for (auto& handler : std::vector<ScriptHandler>(_scriptHandlers))
        handler(js);
    if (_bridgeOnPage || js.find("window.Zelvin") == std::string::npos || _history.empty()) return;
    _bridgeOnPage = true;
    std::string shownUrl = CurrentUrl();
    for (const auto& message : DeclaredMessages()) {
        // A message may navigate away or close the view; stop when the page changed.
        if (CurrentUrl() != shownUrl) break;
        PostMessageFromPage(message);
    }
}

void DesktopWebView::PostMessageFromPage(const std::string& text) {
    if (_init.onMessage) _init.onMessage(text);
}

std::string DesktopWebView::Title() const {
    return _history.empty() ? std::string{} : Trim(Between(_history[_current].html, "<title", "</title>"));
}

std::string DesktopWebView::PageText() const {
    return _history.empty() ? std::string{} : _history[_current].html;
}

std::vector<std::string> DesktopWebView::DeclaredMessages() const {
    return _history.empty() ? std::vector<std::string>{} : ParseDeclaredMessages(_history[_current].html);
}

std::vector<std::string> DesktopWebView::ParseDeclaredMessages(const std::string& html) {
    std::vector<std::string> messages;
    const std::string marker = std::string("type=\"") + MESSAGES_SCRIPT_TYPE + "\"";
    std::size_t at = 0;
    while ((at = html.find(marker, at)) != std::string::npos) {
        auto open = html.rfind("<script", at);
        auto bodyStart = html.find('>', at);
        auto bodyEnd = bodyStart == std::string::npos ? bodyStart : html.find("</script>", bodyStart);
        if (open == std::string::npos || bodyEnd == std::string::npos) break;
        std::string_view body(html.data() + bodyStart + 1, bodyEnd - bodyStart - 1);
        std::size_t lineStart = 0;
        while (lineStart <= body.size()) {
            auto lineEnd = body.find('\n', lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = body.size();
            auto line = Trim(body.substr(lineStart, lineEnd - lineStart));
            if (!line.empty()) messages.push_back(line);
            lineStart = lineEnd + 1;
        }
        at = bodyEnd;
    }
    return messages;
}

}  // namespace Platform::WebView
