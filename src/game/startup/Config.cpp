/*
 * Builds the addresses of the in-app web pages from the web view base in the settings record. The
 * base is read at each call, so a newly loaded record takes effect at once, and callers should not
 * keep a result from before the settings file was read.
 */
#include "app/Config.h"

#include "model/LocalData.h"

namespace {
// Appended as it is: no separator added or removed.
std::string WebPage(const char* path) {
    // Without a settings record the result is empty, not a bare path, so callers can test for it.
    if (!LocalData::Url) return std::string();
    return LocalData::Url->webViewUrl + path;
}
}  // namespace

std::string Config::APPLI_URL_INFO_ALL() {
    return WebPage("/information/android/all.html");
}
std::string Config::APPLI_URL_INFO_BUG() {
    return WebPage("/information/android/bug.html");
}
std::string Config::APPLI_URL_INFO_UPDATE() {
    return WebPage("/information/android/update.html");
}
// The one address here that ends in a slash instead of naming a page.
std::string Config::APPLI_URL_INFO_DETAIL() {
    return WebPage("/information/detail/");
}
std::string Config::APPLI_URL_HELP() {
    return WebPage("/help/index.html");
}
std::string Config::APPLI_URL_SUPPORT() {
    return WebPage("/faq/index.html");
}
std::string Config::APPLI_URL_CONTACT() {
    return WebPage("/contact/index.html");
}
std::string Config::AGREEMENT() {
    return WebPage("/terms/android.html");
}
std::string Config::PRIVACYPOLICY() {
    return WebPage("/privacy_policy/android.html");
}
std::string Config::ROWATTENTION() {
    return WebPage("/law/android.html");
}
std::string Config::CURRENCY() {
    return WebPage("/currency/android.html");
}
