#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UI/NativeOverlay.h"
#include "WebView/IWebViewBackend.h"

namespace Engine {
class WebRequest;
}

namespace Platform::WebView {

// The web view of this desktop build: fetches pages with the engine's web requests (so load end
// and errors carry what the server really answered, redirects followed), keeps a history for back
// and forward and runs no page scripts. Scripts the app evaluates are recorded and answered by
// registered handlers. A page declares the messages it sends to the app in a script block of type
// "text/x-zelvin-messages", one message per line; they are sent, in order, as soon as the app
// has evaluated a script that defines `window.Zelvin` on that page.
// While visible it shows, over its margins above every canvas, the page's address, its <title>
// and its text without markup (a load in progress as a bar along the top); it lays out no HTML.
class DesktopWebView : public IWebViewBackend {
public:
    static constexpr const char* MESSAGES_SCRIPT_TYPE = "text/x-zelvin-messages";
    using ScriptHandler = std::function<void(const std::string& js)>;

    DesktopWebView();
    ~DesktopWebView() override;

    void Init(WebViewInit init) override;
    void LoadURL(const std::string& url) override;
    void LoadHTML(const std::string& html, const std::string& baseUrl) override;
    void EvaluateJS(const std::string& js) override;
    void SetMargins(WebViewMargins margins) override;
    [[nodiscard]] WebViewMargins Margins() const override { return _margins; }
    void SetVisibility(bool visible) override;
    [[nodiscard]] bool GetVisibility() const override { return _visible; }
    [[nodiscard]] int Progress() const override;
    bool GoBack() override;
    bool GoForward() override;
    [[nodiscard]] std::string CurrentUrl() const override;
    void PostMessageFromPage(const std::string& text) override;
    void Tick() override;

    // Scripts evaluated so far, in order.
    [[nodiscard]] const std::vector<std::string>& EvaluatedScripts() const { return _evaluated; }
    // Called for every later evaluated script.
    void AddScriptHandler(ScriptHandler handler) { _scriptHandlers.push_back(std::move(handler)); }
    // The shown page's <title>, its HTML, the HTTP status it came with (0 for an HTML text) and
    // the messages it declares.
    [[nodiscard]] std::string Title() const;
    [[nodiscard]] std::string PageText() const;
    [[nodiscard]] int StatusCode() const;
    [[nodiscard]] std::vector<std::string> DeclaredMessages() const;
    // What the view draws.
    [[nodiscard]] const Engine::NativeOverlayView& Drawn() const { return _overlay.View(); }

    // Pulls the page's declared messages out of its HTML.
    [[nodiscard]] static std::vector<std::string> ParseDeclaredMessages(const std::string& html);
    // The text a reader sees: no head, scripts, styles, comments or tags; one line per block.
    [[nodiscard]] static std::string VisibleText(const std::string& html);

private:
    struct Page {
        std::string url;
        std::string html;
        int status = 0;
        std::string title;
        std::string text;
    };
    void Fetch(const std::string& url, bool addToHistory);
    void Show(Page page, bool addToHistory);
    void Repaint();

    WebViewInit _init;
    WebViewMargins _margins;
    bool _visible = true;
    std::vector<Page> _history;
    std::size_t _current = 0;  // index into _history when it is not empty
    std::unique_ptr<Engine::WebRequest> _request;
    bool _requestAddsHistory = true;
    std::optional<Page> _pendingHtml;
    std::vector<std::string> _evaluated;
    std::vector<ScriptHandler> _scriptHandlers;
    bool _bridgeOnPage = false;
    Engine::NativeOverlay _overlay;
};

}  // namespace Platform::WebView
