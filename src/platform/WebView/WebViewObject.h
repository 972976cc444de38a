#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Behaviour.h"
#include "WebView/IWebViewBackend.h"

namespace Platform::WebView {

// The native web view on an object: forwards to one backend made by the installed factory (the
// desktop view by default; tests install a fake) and polls it each frame.
class WebViewObject : public Engine::Behaviour {
public:
    using Factory = std::function<std::unique_ptr<IWebViewBackend>()>;

    WebViewObject();
    ~WebViewObject() override;

    // Every later Init makes its backend with `factory`; an empty factory restores the desktop view.
    static void SetBackendFactory(Factory factory);

    void Init(WebViewInit init);
    // Drops the backend; a later Init makes a new one. The old one is freed at the next frame,
    // since a page callback may be what asked for the release.
    void Release() {
        if (_backend) _retired.push_back(std::move(_backend));
    }
    [[nodiscard]] bool IsInitialized() const { return _backend != nullptr; }
    // None before Init.
    [[nodiscard]] IWebViewBackend* Backend() const { return _backend.get(); }

    void LoadURL(const std::string& url);
    void LoadHTML(const std::string& html, const std::string& baseUrl);
    void EvaluateJS(const std::string& js);
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisibility(bool visible);
    [[nodiscard]] bool GetVisibility() const;
    [[nodiscard]] int Progress() const;
    void GoBack();
    void GoForward();
    [[nodiscard]] std::string CurrentUrl() const;

protected:
    void Update() override;

private:
    static Factory& InstalledFactory();
    std::unique_ptr<IWebViewBackend> _backend;
    std::vector<std::unique_ptr<IWebViewBackend>> _retired;
};

}  // namespace Platform::WebView
