#pragma once

#include <functional>
#include <map>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

#include "WebView/WebViewObject.h"

namespace Zelvin::Game {

// The in-game web page: wraps the native web view, places it over this component's rectangle
// and carries the script bridge `window.Zelvin` through which pages message the app.
//
// The bridge is offered, and its messages accepted, only on pages of `bridgeOrigin` (scheme,
// host and port of the game's own web pages); any other page the view reaches gets no bridge
// and its messages are dropped and logged, so a third-party page cannot drive the app.
class ZelvinWebView : public Engine::Behaviour {
public:
    using Callback = std::function<void(const std::string&)>;

    static constexpr const char* USER_AGENT = "ZelvinWebView";
    static constexpr const char* FUNCTION_PREFIX = "[fn:";
    // Defines window.Zelvin; call() prefixes the callback name, msg() sends the text alone.
    static const std::string& BridgeScript();

    bool transparent = false;
    std::string initialUrl;
    bool loadUrlAtAwake = false;
    bool useWKWebView = true;
    // Pages whose scheme, host and port equal this address's get the bridge; empty: none do.
    std::string bridgeOrigin;

    Callback onErrorReturned;
    // General handler of messages no named callback takes.
    Callback OnMsg;

    [[nodiscard]] Platform::WebView::WebViewObject* WebView() const { return rawObj.Get(); }
    [[nodiscard]] Platform::WebView::WebViewObject* GetRawObj() const { return rawObj.Get(); }
    [[nodiscard]] int progress() const;
    [[nodiscard]] bool loadNow() const { return progress() > 0; }

    Callback onPageLoaded;
    Callback onPageChangeEnd;

    void LoadURL(const std::string& url, Callback onLoadEnd = {}, Callback onError = {});
    void LoadHTML(const std::string& html, const std::string& basePath, Callback onLoadEnd = {},
                  Callback onError = {});
    // A name already registered keeps its first callback.
    void AddCB(const std::string& name, Callback fn);
    [[nodiscard]] bool HasCB(const std::string& name) const;
    void RemoveCB(const std::string& name);
    // Removes every named callback; the name does not matter.
    void ClearCB(const std::string& name = {});
    void EvaluateJS(const std::string& js);
    void GoBack();
    void GoForward();
    void SetMargins(int left, int top, int right, int bottom);
    // Margins that make the native view cover this component's rectangle.
    void FitMargin();
    void Show();
    void Hide();
    void Close();

    virtual void OnJS(const std::string& msg);
    virtual void OnErr(const std::string& msg);
    void OnLoadEnd(const std::string& msg);

    // Whether the page at `url` may use the bridge.
    [[nodiscard]] bool IsBridgeAllowed(const std::string& url) const;

protected:
    void Start() override;

private:
    void SetUp();
    void PrepareLoad(Callback onLoadEnd, Callback onError);
    void PageLoadEnd(const std::string& url);

    bool _isFirstLoad = false;
    bool _loadEndInstalled = false;
    std::map<std::string, Callback> _onMessageReceived;
    Engine::ObjectRef<Platform::WebView::WebViewObject> rawObj;
};

}  // namespace Zelvin::Game
