#include "app/Config.h"
#include "model/LocalData.h"

namespace {

// The path is appended unchanged: a base ending in "/" gives a doubled slash. No page before the
// settings file is read, rather than a bare path that would open as a local file.
std::string Page(const char* path) {
    if (!LocalData::Url) return {};
    return LocalData::Url->webViewUrl + path;
}

}  // namespace

std::string Config::APPLI_URL_INFO_ALL() {
    return Page("/information/android/all.html");
}
std::string Config::APPLI_URL_INFO_BUG() {
    return Page("/information/android/bug.html");
}
std::string Config::APPLI_URL_INFO_UPDATE() {
    return Page("/information/android/update.html");
}
std::string Config::APPLI_URL_INFO_DETAIL() {
    return Page("/information/detail/");
}
std::string Config::APPLI_URL_HELP() {
    return Page("/help/index.html");
}
std::string Config::APPLI_URL_SUPPORT() {
    return Page("/faq/index.html");
}
std::string Config::APPLI_URL_CONTACT() {
    return Page("/contact/index.html");
}
std::string Config::AGREEMENT() {
    return Page("/terms/android.html");
}
std::string Config::PRIVACYPOLICY() {
    return Page("/privacy_policy/android.html");
}
std::string Config::ROWATTENTION() {
    return Page("/law/android.html");
}
std::string Config::CURRENCY() {
    return Page("/currency/android.html");
}
