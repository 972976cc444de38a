#pragma once

#include <string_view>

// The web page templates, laid out at the design size 1136 x 640.
class WebViewTemplates {
public:
    // The body of a web page popup (a WebViewPopup with its ZelvinWebView).
    static constexpr std::string_view POPUP_BODY = "components/webview/WebViewPopup";
    // The full-screen page below a 50-pixel bar (a WebViewFull).
    static constexpr std::string_view FULL = "components/webview/WebViewFull";

    static void Register();
};
