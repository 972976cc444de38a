/*
 * Fetches pages over HTTP, reduces their HTML to plain text and draws that in a native overlay,
 * without running any script. LoadURL, GoBack and GoForward start a request and LoadHTML parks a
 * page; Tick has to be called regularly, as it hands whatever has arrived to Show. Show updates
 * _history and _current, repaints and reports the load. EvaluateJS records scripts and passes them
 * to handlers, and the first one on a page that names the bridge makes the messages declared in
 * that page go to onMessage.
 */
#include "WebView/DesktopWebView.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "Base/Debug.h"
#include "Net/WebRequest.h"

namespace Platform::WebView {

namespace {

// The text between the first <tag ...> and </tag>, case-sensitive as our pages write it.
std::string Between(const std::string& html, std::string_view open, std::string_view close) {
    // The opening tag is given without its '>', so that attributes may follow the name; the text
    // starts after the next '>'. When any of the three pieces is missing the result is empty.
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

// Works byte by byte and keeps the length, so an offset in the result is also valid in the input.
// VisibleText depends on this.
std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// The few character references our pages use; others stay as written.
std::string DecodeEntities(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"&amp;", "&"}, {"&lt;", "<"},   {"&gt;", ">"},  {"&quot;", "\""},
        {"&#39;", "'"}, {"&apos;", "'"}, {"&nbsp;", " "}};
    std::string out;
    out.reserve(text.size());
    // One pass that steps over what it has replaced, so a result is not decoded again: "&amp;lt;"
    // becomes "&lt;" and not "<".
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        if (text[at] == '&') {
            for (auto [name, value] : NAMED) {
                if (text.substr(at, name.size()) == name) {
                    out += value;
                    at += name.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[at++];
    }
    return out;
}

// Expects the name in lower case, without slash or attributes.
bool IsBlockTag(std::string_view name) {
    static constexpr std::string_view BLOCKS[] = {"p",  "br", "div", "h1", "h2", "h3",      "h4",      "h5",
                                                  "h6", "li", "tr",  "ul", "ol", "section", "article", "hr"};
    return std::find(std::begin(BLOCKS), std::end(BLOCKS), name) != std::end(BLOCKS);
}

constexpr Engine::Color ADDRESS_BAR{0.91f, 0.92f, 0.94f, 1.0f};
constexpr Engine::Color ADDRESS_TEXT{0.30f, 0.32f, 0.36f, 1.0f};
constexpr Engine::Color PAGE_TEXT{0.12f, 0.12f, 0.14f, 1.0f};

}  // namespace

DesktopWebView::DesktopWebView() = default;
DesktopWebView::~DesktopWebView() {
    if (_request) _request->Abort();
}

void DesktopWebView::Init(WebViewInit init) {
    // Callbacks and the transparent flag are read from _init when needed, so a new Init also
    // applies to a load in progress. The user agent is fixed when the request is created.
    _init = std::move(init);
    Repaint();
}

void DesktopWebView::SetMargins(WebViewMargins margins) {
    _margins = margins;
    Repaint();
}

void DesktopWebView::SetVisibility(bool visible) {
    _visible = visible;
    Repaint();
}

void DesktopWebView::LoadURL(const std::string& url) {
    Fetch(url, true);
}

void DesktopWebView::LoadHTML(const std::string& html, const std::string& baseUrl) {
    // A running fetch is dropped, or Tick would later put its page on top of this one.
    if (_request) {
        _request->Abort();
        _request.reset();
    }
    // Reported at the next frame, like a fetched page.
    _pendingHtml = Page{baseUrl, html, 0, {}, {}};
    Repaint();
}

void DesktopWebView::Fetch(const std::string& url, bool addToHistory) {
    // A new load replaces the one under way, whether fetched or parked. Together with LoadHTML
    // this keeps _request and _pendingHtml from being set at the same time.
    if (_request) _request->Abort();
    _pendingHtml.reset();
    _request = std::make_unique<Engine::WebRequest>(url);
    _request->SetRequestHeader("User-Agent", _init.userAgent);
    _requestAddsHistory = addToHistory;
    if (auto sent = _request->Send(); !sent) {
        // Dropped before the repaint, so the address bar returns to the shown page, and before
        // onError, so a handler may start another load at once.
        _request.reset();
        Repaint();
        if (_init.onError) _init.onError(sent.GetError().message);
        return;
    }
    Repaint();
}

void DesktopWebView::Tick() {
    if (_pendingHtml) {
        // Taken out of the member before Show, because its onLoadEnd handler may call LoadHTML
        // again; clearing afterwards would throw that new page away.
        Page page = std::move(*_pendingHtml);
        _pendingHtml.reset();
        Show(std::move(page), true);
        return;
    }
    if (!_request) return;
    if (!_request->IsDone()) {
        Repaint();  // the bar follows the download
        return;
    }
    // Moved out first for two reasons: the repaint then shows no progress any more, and a handler
    // called below may start a new request in _request.
    auto request = std::move(_request);
    Repaint();
    if (request->IsNetworkError()) {
        if (_init.onError) _init.onError(request->ErrorText() + ": " + request->Url());
        return;
    }
    // An HTTP error page is reported but not shown; the history keeps its entries.
    if (request->IsHttpError()) {
        if (_init.onError)
            _init.onError("HTTP " + std::to_string(request->ResponseCode()) + ": " + request->Url());
        return;
    }
    // A native view reports the page it ended on, after redirects; the bridge goes by that.
    Show(Page{request->EffectiveUrl(), request->Text(), static_cast<int>(request->ResponseCode()), {}, {}},
         _requestAddsHistory);
}

// Calling this with addToHistory false needs an entry to overwrite. GoBack and GoForward are the
// ones that ask for it, and both give up on an empty history.
void DesktopWebView::Show(Page page, bool addToHistory) {
    page.title = DecodeEntities(Trim(Between(page.html, "<title", "</title>")));
    page.text = VisibleText(page.html);
    if (addToHistory) {
        // A new page discards what lay ahead: with A, B, C and B current, showing D leaves A, B, D
        // and _current at 2. The check for empty matters, since resizing an empty history would
        // add a blank first entry.
        if (!_history.empty()) _history.resize(_current + 1);
        _history.push_back(std::move(page));
        _current = _history.size() - 1;
    } else if (!_history.empty()) {
        // Going back or forward refreshes the entry in place, including its address if the server
        // redirected.
        _history[_current] = std::move(page);
    }
    // The new page has not had its declared messages delivered yet, so EvaluateJS may do so once
    // more.
    _bridgeOnPage = false;
    Repaint();
    std::string url = _history[_current].url;
    if (_init.onLoadEnd) _init.onLoadEnd(url);
}

// Rebuilds the whole overlay from the current members, so callers have to change their state
// before calling this.
void DesktopWebView::Repaint() {
    Engine::NativeOverlayView view;
    view.visible = _visible;
    view.left = _margins.left;
    view.top = _margins.top;
    view.right = _margins.right;
    view.bottom = _margins.bottom;
    if (!_init.transparent) view.background = Engine::Color::white();
    // During a fetch the bar shows the address asked for, otherwise that of the page on display.
    std::string address = _request ? _request->Url() : CurrentUrl();
    if (!address.empty()) {
        Engine::NativeOverlayBlock bar;
        bar.text = std::move(address);
        bar.fontSize = 14;
        bar.color = ADDRESS_TEXT;
        bar.background = ADDRESS_BAR;
        bar.padding = 6;
        view.blocks.push_back(std::move(bar));
    }
    if (!_history.empty()) {
        const Page& page = _history[_current];
        Engine::NativeOverlayBlock title;
        title.text = page.title;
        title.fontSize = 22;
        title.bold = true;
        title.color = PAGE_TEXT;
        title.padding = 12;
        if (!title.text.empty()) view.blocks.push_back(std::move(title));
        Engine::NativeOverlayBlock body;
        body.text = page.text;
        body.fontSize = 16;
        body.color = PAGE_TEXT;
        body.padding = 12;
        view.blocks.push_back(std::move(body));
    }
    view.progress = static_cast<float>(Progress()) / 100.0f;
    _overlay.Set(std::move(view));
}

int DesktopWebView::Progress() const {
    if (_pendingHtml) return 1;
    if (!_request) return 0;
    // A running load stays between 1 and 99: a fraction of 0.0 gives 1, 0.5 gives 50 and 1.0 gives
    // 99. Zero is left to mean that nothing is loading.
    return std::clamp(static_cast<int>(_request->DownloadProgress() * 100.0f), 1, 99);
}

bool DesktopWebView::GoBack() {
    if (_history.empty() || _current == 0) return false;
    // The index moves before the fetch because Show writes the arriving page into
    // _history[_current]. The page is requested again; the stored copy is shown until it arrives.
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
    // Runs over a copy, so a handler may change the list of handlers without invalidating the
    // loop.
    for (auto& handler : std::vector<ScriptHandler>(_scriptHandlers))
        handler(js);
    if (_bridgeOnPage || js.find("window.Zelvin") == std::string::npos || _history.empty()) return;
    // Set before the messages go out: a message handler may call EvaluateJS with the bridge again,
    // which would otherwise deliver them all a second time.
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
    return _history.empty() ? std::string{} : _history[_current].title;
}

// Zero stands both for no page and for a page given through LoadHTML, which has no HTTP status.
int DesktopWebView::StatusCode() const {
    return _history.empty() ? 0 : _history[_current].status;
}

// Gives the HTML source of the page, not the reduced text that is drawn.
std::string DesktopWebView::PageText() const {
    return _history.empty() ? std::string{} : _history[_current].html;
}

std::vector<std::string> DesktopWebView::DeclaredMessages() const {
    return _history.empty() ? std::vector<std::string>{} : ParseDeclaredMessages(_history[_current].html);
}

std::vector<std::string> DesktopWebView::ParseDeclaredMessages(const std::string& html) {
    std::vector<std::string> messages;
    // The attribute has to be written exactly like this, in double quotes and in the same case, to
    // be found.
    const std::string marker = std::string("type=\"") + MESSAGES_SCRIPT_TYPE + "\"";
    std::size_t at = 0;
    while ((at = html.find(marker, at)) != std::string::npos) {
        auto open = html.rfind("<script", at);
        auto bodyStart = html.find('>', at);
        auto bodyEnd = bodyStart == std::string::npos ? bodyStart : html.find("</script>", bodyStart);
        // An unfinished script ends the scan; messages from earlier scripts are kept.
        if (open == std::string::npos || bodyEnd == std::string::npos) break;
        std::string_view body(html.data() + bodyStart + 1, bodyEnd - bodyStart - 1);
        std::size_t lineStart = 0;
        // The <= lets the last line through when no newline follows it; lineStart then becomes
        // size + 1 and the loop ends. A body of "a\n\nb" gives "a" and "b", as blank lines are
        // dropped.
        while (lineStart <= body.size()) {
            auto lineEnd = body.find('\n', lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = body.size();
            auto line = Trim(body.substr(lineStart, lineEnd - lineStart));
            if (!line.empty()) messages.push_back(line);
            lineStart = lineEnd + 1;
        }
        // Continues behind this script's body. Without the step the same marker would be found for
        // ever.
        at = bodyEnd;
    }
    return messages;
}

std::string DesktopWebView::VisibleText(const std::string& html) {
    // Tags are matched in the lower-case copy while the text is taken from the original, at the
    // same offsets.
    const std::string lower = Lower(html);
    // Regions a reader never sees.
    struct Hidden {
        std::string_view open, close;
    };
    static constexpr Hidden HIDDEN[] = {
        {"<!--", "-->"}, {"<head", "</head>"}, {"<script", "</script>"}, {"<style", "</style>"}};
    std::string text;
    bool space = false;
    for (std::size_t at = 0; at < html.size();) {
        bool skipped = false;
        for (auto [open, close] : HIDDEN) {
            if (lower.compare(at, open.size(), open) != 0) continue;
            // "<head" must not take "<header".
            const std::size_t next = at + open.size();
            // The name must end here, by a blank, '>' or '/'. The comment opener is exempt, since
            // any character may follow it directly.
            if (open[1] != '!' && next < lower.size() &&
                std::string_view(" \t\r\n>/").find(lower[next]) == std::string_view::npos)
                continue;
            // A region that is not closed hides everything up to the end of the page.
            auto end = lower.find(close, at + open.size());
            at = end == std::string::npos ? html.size() : end + close.size();
            skipped = true;
            break;
        }
        if (skipped) continue;
        if (html[at] == '<') {
            auto end = html.find('>', at);
            if (end == std::string::npos) break;
            std::string_view tag(lower.data() + at + 1, end - at - 1);
            if (tag.starts_with('/')) tag.remove_prefix(1);
            // Cuts attributes and a closing slash, so "/p", "p class=x" and "br/" come down to
            // "p", "p" and "br".
            tag = tag.substr(0, tag.find_first_of(" \t\r\n/"));
            // Block tags break the line, while other tags vanish without a trace, so words split
            // by inline markup stay joined.
            if (IsBlockTag(tag)) {
                text += '\n';
                space = false;
            }
            at = end + 1;
            continue;
        }
        const char c = html[at++];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            space = true;
            continue;
        }
        // A run of blanks is only remembered and becomes one space when a visible character
        // follows, so lines neither start with a space nor collect several.
        if (space && !text.empty() && text.back() != '\n') text += ' ';
        space = false;
        text += c;
    }
    std::string out;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        auto lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = text.size();
        auto line = Trim(std::string_view(text).substr(lineStart, lineEnd - lineStart));
        if (!line.empty()) {
            if (!out.empty()) out += '\n';
            // References are decoded only now that the tags are gone; earlier, a "&lt;" in the
            // text would have turned into the start of a tag.
            out += DecodeEntities(line);
        }
        lineStart = lineEnd + 1;
    }
    return out;
}

}  // namespace Platform::WebView
