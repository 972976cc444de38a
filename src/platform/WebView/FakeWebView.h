#pragma once

#include <string>
#include <vector>

#include "WebView/IWebViewBackend.h"

namespace Platform::WebView {

// A web view the test drives: records what the app asks and lets the test end loads, report
// errors and send page messages.
class FakeWebView : public IWebViewBackend {
public:
    struct Load {
        std::string url;
        std::string html;  // empty for a URL load
        bool operator==(const Load&) const = default;
    };

    void Init(WebViewInit init) override;
    void LoadURL(const std::string& url) override;
    void LoadHTML(const std::string& html, const std::string& baseUrl) override;
    void EvaluateJS(const std::string& js) override { evaluated.push_back(js); }
    void SetMargins(WebViewMargins value) override { margins = value; }
    [[nodiscard]] WebViewMargins Margins() const override { return margins; }
    void SetVisibility(bool value) override { visible = value; }
    [[nodiscard]] bool GetVisibility() const override { return visible; }
    [[nodiscard]] int Progress() const override { return progress; }
    bool GoBack() override;
    bool GoForward() override;
    [[nodiscard]] std::string CurrentUrl() const override { return currentUrl; }
    void PostMessageFromPage(const std::string& text) override;

    // The page at `url` finished loading (the current page when empty).
    void FinishLoad(const std::string& url = {});
    void Fail(const std::string& message);

    WebViewInit init;
    bool initialized = false;
    std::vector<Load> loads;
    std::vector<std::string> evaluated;
    WebViewMargins margins;
    bool visible = true;
    int progress = 0;
    int backs = 0;
    int forwards = 0;
    std::string currentUrl;
};

}  // namespace Platform::WebView
