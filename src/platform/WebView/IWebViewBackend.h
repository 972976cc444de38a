#pragma once

#include <functional>
#include <string>

namespace Platform::WebView {

// What the app hands a native web view when it is set up.
struct WebViewInit {
    // Text the page sends over the script-to-app channel.
    std::function<void(const std::string&)> onMessage;
    std::function<void(const std::string&)> onError;
    // The address of the page whose load ended.
    std::function<void(const std::string&)> onLoadEnd;
    bool transparent = false;
    std::string userAgent;
    bool useWKWebView = true;
};

struct WebViewMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const WebViewMargins&) const = default;
};

// One native web view. Callbacks run on the main thread, from Tick or from the call that caused
// them (never re-entrantly from inside Init).
class IWebViewBackend {
public:
    virtual ~IWebViewBackend() = default;

    virtual void Init(WebViewInit init) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void LoadHTML(const std::string& html, const std::string& baseUrl) = 0;
    virtual void EvaluateJS(const std::string& js) = 0;
    virtual void SetMargins(WebViewMargins margins) = 0;
    [[nodiscard]] virtual WebViewMargins Margins() const = 0;
    virtual void SetVisibility(bool visible) = 0;
    [[nodiscard]] virtual bool GetVisibility() const = 0;
    // 0 to 100; 0 while idle.
    [[nodiscard]] virtual int Progress() const = 0;
    virtual bool GoBack() = 0;
    virtual bool GoForward() = 0;
    // The address of the page shown (the base address for an HTML text); empty before a load.
    [[nodiscard]] virtual std::string CurrentUrl() const = 0;
    // The page sends `text` over the script-to-app channel (the message scheme or the script
    // message handler).
    virtual void PostMessageFromPage(const std::string& text) = 0;
    // Polled once per frame by the owning component.
    virtual void Tick() {}
};

}  // namespace Platform::WebView
