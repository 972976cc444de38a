/*
 * Tests the web view at two levels. WebViewTest swaps in a fake backend and drives page loads and
 * page messages by hand, to check callback routing, the origin rule for the bridge, closing, and
 * the popup's link and mail helpers. DesktopWebViewTest uses the real desktop backend against a
 * local dev server, where loads finish over several frames, so its tests wait with Until. In both,
 * a message from a page reaches the app only when the page the load ended on belongs to the game's
 * web origin. The last two tests use the desktop view directly, without an app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Application.h"
#include "Core/Templates.h"
#include "Net/WebRequestManager.h"
#include "Text/Uri.h"
#include "UiFixture.h"
#include "WebView/DesktopWebView.h"
#include "WebView/FakeWebView.h"
#include "WebView/WebViewObject.h"
#include "devserver/DevServer.h"
#include "model/LocalData.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/WebViewTemplates.h"
#include "ui/webview/ZelvinWebView.h"

using namespace Engine;
using Platform::WebView::DesktopWebView;
using Platform::WebView::FakeWebView;
using Platform::WebView::WebViewObject;
using Texts = std::vector<std::string>;
using Zelvin::Game::WebViewPopup;
using Zelvin::Game::ZelvinWebView;

namespace {

// Used as the bridge origin and as the base of the pages the tests load. Scheme, host and port all
// count when a page is compared with it.
constexpr const char* GAME_HOST = "http://127.0.0.1:8421/web";

// Records what the app hears from pages in one journal: general messages as "msg:" plus the text,
// named callbacks as the name, a colon and the text.
class WebViewTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // The view owns the fake it is given; the fixture keeps a plain pointer to drive it, taken
        // before ownership moves out. The lambda captures this, so TearDown removes the factory
        // first.
        WebViewObject::SetBackendFactory([this] {
            auto fake = std::make_unique<FakeWebView>();
            fakes.push_back(fake.get());
            return fake;
        });
        web = GameObject::CreateUI("Web", canvas->GetTransform())->AddComponent<ZelvinWebView>();
        web->bridgeOrigin = GAME_HOST;
        web->OnMsg = [this](const std::string& m) { journal.push_back("msg:" + m); };
        for (const char* name : {"close", "openURL", ""}) {
            std::string n = name;
            web->AddCB(n, [this, n](const std::string& text) { journal.push_back(n + ":" + text); });
        }
        web->RemoveCB("");
        Step();
    }
    void TearDown() override {
        WebViewObject::SetBackendFactory({});
        UiTest::Fixture::TearDown();
    }
    // Returns the newest fake, and needs a view to have been made. Entries are not taken out of
    // the list when a view closes, so older pointers may no longer be valid.
    FakeWebView& Fake() { return *fakes.back(); }

    ZelvinWebView* web = nullptr;
    std::vector<FakeWebView*> fakes;
    Texts journal;
};

TEST_F(WebViewTest, MessagesReachTheirNamedCallbackOrTheGeneralHandler) {
    web->LoadURL(std::string(GAME_HOST) + "/faq/index.html");
    Fake().FinishLoad();
    struct Case {
        const char* message;
        const char* heard;
    };
    const Case cases[] = {
        {"[fn:close]", "close:"},
        {"[fn:openURL]https://a/b]c", "openURL:https://a/b]c"},
        {"[fn:nothing]x", "msg:[fn:nothing]x"},
        {"[fn:close", "msg:[fn:close"},
        {"[fn:]x", "msg:[fn:]x"},
        {"plain", "msg:plain"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the comparison also catches a message delivered twice or to
        // both handlers.
        journal.clear();
        Fake().PostMessageFromPage(c.message);
        EXPECT_EQ(journal, Texts{c.heard}) << c.message;
    }
    // The first callback under a name stays.
    web->AddCB("close", [this](const std::string&) { journal.push_back("second"); });
    journal.clear();
    Fake().PostMessageFromPage("[fn:close]");
    EXPECT_EQ(journal, Texts{"close:"});
}

TEST_F(WebViewTest, BridgeOnlyOnTheGamesOwnPages) {
    Texts loaded, changed;
    web->onPageChangeEnd = [&](const std::string& url) { changed.push_back(url); };
    // The callback given to LoadURL answers one load, while onPageChangeEnd fires for each page
    // end. After a load and a navigation the counts are therefore 1 and 2.
    web->LoadURL(std::string(GAME_HOST) + "/a.html", [&](const std::string& url) { loaded.push_back(url); });
    EXPECT_FALSE(Fake().visible) << "hidden until the first load ends";
    Fake().FinishLoad();
    EXPECT_TRUE(Fake().visible);
    Fake().FinishLoad(std::string(GAME_HOST) + "/b.html");  // the page navigated
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(changed.size(), 2u);
    // The script is run again after the navigation, because a new document does not keep what was
    // injected into the previous one.
    EXPECT_EQ(Fake().evaluated, (Texts{ZelvinWebView::BridgeScript(), ZelvinWebView::BridgeScript()}));

    // A link to another host: no bridge, and its messages are dropped.
    Fake().FinishLoad("https://elsewhere.example/page");
    // Still the two scripts from the game's own pages: the foreign page added none.
    EXPECT_EQ(Fake().evaluated.size(), 2u);
    journal.clear();
    Fake().PostMessageFromPage("[fn:openURL]https://x");
    Fake().PostMessageFromPage("hello");
    EXPECT_TRUE(journal.empty());
    // Same host on another port or scheme is another origin too; and a browser reads a backslash
    // as a slash, so these pages are on another host whatever follows it.
    for (const char* url : {"http://127.0.0.1:9999/web/a.html", "https://127.0.0.1:8421/web/a.html",
                            "http://elsewhere.example\\@127.0.0.1:8421/web/a.html",
                            "http:\\\\elsewhere.example\\@127.0.0.1:8421/web/a.html",
                            "http:/\\elsewhere.example\\.127.0.0.1:8421/web/a.html"}) {
        Fake().FinishLoad(url);
        Fake().PostMessageFromPage("hello");
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(Fake().evaluated.size(), 2u);

    // A later load without callbacks keeps the earlier ones.
    web->LoadURL(std::string(GAME_HOST) + "/c.html");
    Fake().FinishLoad();
    // The count was 1 before this load and the foreign pages did not raise it. It reaches 2
    // because the callback from the first LoadURL is kept and fires once more.
    EXPECT_EQ(loaded.size(), 2u);
}

TEST_F(WebViewTest, CloseDropsTheNativeViewAndALoadMakesANewOne) {
    web->LoadURL(std::string(GAME_HOST) + "/a.html");
    EXPECT_EQ(fakes.size(), 1u);
    web->Close();
    // Close clears the native view at once, without waiting for a frame. Show and EvaluateJS below
    // must therefore cope with having no view.
    EXPECT_EQ(web->WebView(), nullptr);
    web->Show();  // nothing to show
    web->EvaluateJS("x");
    web->LoadURL(std::string(GAME_HOST) + "/a.html");
    // A second fake proves that the load built a new backend instead of reusing the closed one.
    EXPECT_EQ(fakes.size(), 2u);
    EXPECT_TRUE(web->HasCB("close")) << "named callbacks survive Close";
    Step(2);
}

TEST_F(WebViewTest, OpenUrlAcceptsOnlyWebAddresses) {
    Application::ResetSettings();
    for (const char* refused :
         {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "mailto:a@b", "", "no scheme"})
        EXPECT_FALSE(WebViewPopup::OpenUrl(refused)) << refused;
    EXPECT_TRUE(Application::OpenedURLs().empty());
    EXPECT_TRUE(WebViewPopup::OpenUrl("https://example.com/x"));
    EXPECT_TRUE(WebViewPopup::OpenUrl("HTTP://example.com/y"));
    EXPECT_EQ(Application::OpenedURLs().size(), 2u);
}

TEST_F(WebViewTest, SupportMailEncodesTheSubjectLikeTheBody) {
    // Fixes the network state that the mail body reports, so the line checked below does not
    // depend on the machine. The settings are reset at the end of the test.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The subject carries characters that would end the field or start another one: an ampersand,
    // a hash, a percent sign and a line break.
    const std::string uri = WebViewPopup::MailUri("質問&cc=x@evil#frag%25\r\nbcc: y");
    const std::string head = std::string("mailto:") + WebViewPopup::MAIL_ADRESS + "?subject=";
    ASSERT_EQ(uri.rfind(head, 0), 0u);
    auto bodyAt = uri.find("&body=");
    ASSERT_NE(bodyAt, std::string::npos);
    // The search starts after "?subject=", so an unescaped ampersand from the subject would be
    // found before the body field and fail here.
    EXPECT_EQ(uri.find('&', head.size()), bodyAt) << "only the body field follows";
    EXPECT_EQ(uri.find('#'), std::string::npos);
    EXPECT_EQ(uri.find('\r'), std::string::npos);
    EXPECT_EQ(uri.find('\n'), std::string::npos);
    std::string subject = Uri::UnescapeDataString(uri.substr(head.size(), bodyAt - head.size()));
    // Decoding once gives the subject back with its "%25" intact, so the percent sign itself was
    // encoded. The line break is gone altogether, which joins "%25" and "bcc" into one line.
    EXPECT_EQ(subject, "質問&cc=x@evil#frag%25bcc: y");
    // The 6 is the length of "&body=".
    std::string body = Uri::UnescapeDataString(uri.substr(bodyAt + 6));
    EXPECT_EQ(body.rfind("・発生日時（●月●日●時頃）: \n", 0), 0u);
    EXPECT_NE(body.find("通信環境 : なし\n"), std::string::npos);
    EXPECT_NE(body.find("ユーザーID   : \n"), std::string::npos);
    EXPECT_EQ(body.substr(body.size() - 2), "MB");
    Application::ResetSettings();
}

// The desktop view against the dev server.
class DesktopWebViewTest : public UiTest::Fixture {
protected:
    void SetUp() override {
        UiTest::Fixture::SetUp();
        // With no factory set, views get the desktop backend, which Desktop() below relies on.
        WebViewObject::SetBackendFactory({});
        auto root = dataRoot.Path() / "site";
        std::filesystem::create_directories(root / "web" / "faq");
        // The script block lists messages the page sends through the bridge once loaded. One asks
        // to open a javascript address, the other an https one, so a page load alone exercises
        // both the bridge and the link check.
        Write(root / "web" / "faq" / "index.html",
              "<html><head><title>よくある質問</title></head><body>FAQ\n"
              "<script type=\"text/x-zelvin-messages\">\n"
              "[fn:openURL]javascript:alert(1)\n"
              "[fn:openURL]https://example.com/help\n"
              "</script></body></html>");
        Write(root / "web" / "b.html", "<html><title>B</title></html>");
        // Lies beside the web folder, not in it, and asks for the mail composer. A test that loads
        // it can tell from the opened list whether its message was obeyed.
        Write(root / "other.html",
              "<html><script type=\"text/x-zelvin-messages\">\n[fn:openMail]x\n</script></html>");
        ASSERT_TRUE(server.Start(root.string()));
        LocalData::Url = std::make_shared<Logic::Url>();
        // Set after the server has started, since the base address comes from the running server.
        // It marks which pages count as the game's own.
        LocalData::Url->webViewUrl = server.BaseUrl() + "/web";
        Application::ResetSettings();
    }
    void TearDown() override {
        LocalData::Url.reset();
        server.Stop();
        Application::ResetSettings();
        UiTest::Fixture::TearDown();
    }
    static void Write(const std::filesystem::path& path, const std::string& text) {
        // Binary mode keeps the line breaks as written on every platform.
        std::ofstream(path, std::ios::binary) << text;
    }
    WebViewPopup* MakePopup() {
        WebViewTemplates::Register();
        auto* popup = InstantiateAs<WebViewPopup>(WebViewTemplates::POPUP_BODY, canvas->GetTransform());
        Step();
        return popup;
    }
    // Frames with a short wait for the server between them.
    template <class Predicate>
    static bool Until(Predicate&& done) {
        // Asks before each frame, so a condition that already holds costs no frame, and once more
        // after the last. The limit of 500 rounds turns a load that never ends into a failed
        // assertion instead of a hang.
        for (int frame = 0; frame < 500; ++frame) {
            if (done()) return true;
            Step();
            Engine::WebRequestManager::Instance().Pump();
            Engine::WebRequestManager::Instance().Wait(10);
        }
        return done();
    }
    // Call it after Create, when the popup has a view. It assumes the desktop backend and does not
    // check the cast.
    DesktopWebView& Desktop(WebViewPopup* popup) {
        return *dynamic_cast<DesktopWebView*>(popup->webViewObject->WebView()->Backend());
    }

    Tools::DevServer server;
};

TEST_F(DesktopWebViewTest, LoadsRealPagesReportsMissingOnesAndKeepsHistory) {
    auto* popup = MakePopup();
    Texts events;
    auto* web = popup->webViewObject.Get();
    web->onPageChangeEnd = [&](const std::string& url) { events.push_back("end " + url); };
    popup->Create(server.BaseUrl() + "/web/faq/index.html");
    // Set after Create but before the next frame. The load is still under way, as the loading sign
    // below shows, so its result is not missed.
    web->onErrorReturned = [&](const std::string& msg) { events.push_back("error " + msg); };
    EXPECT_TRUE(popup->_loading->ActiveSelf());
    ASSERT_TRUE(Until([&] { return !events.empty(); }));
    EXPECT_EQ(events, Texts{"end " + server.BaseUrl() + "/web/faq/index.html"});
    EXPECT_FALSE(popup->_loading->ActiveSelf());
    EXPECT_EQ(Desktop(popup).Title(), "よくある質問");
    EXPECT_EQ(Desktop(popup).StatusCode(), 200);
    // The page's own messages arrived through the bridge: only the https link opened.
    EXPECT_EQ(Application::OpenedURLs(), Texts{"https://example.com/help"});

    // Scripts the app runs are recorded and answered by the handlers a test registers.
    auto& desktop = Desktop(popup);
    // The handler posts its answer while the script is being evaluated, so "answer" is heard
    // without stepping a frame. "other()" gets no answer but is still recorded.
    desktop.AddScriptHandler([&desktop](const std::string& js) {
        if (js == "ask()") desktop.PostMessageFromPage("answer");
    });
    Texts heard;
    web->OnMsg = [&](const std::string& m) { heard.push_back(m); };
    web->EvaluateJS("ask()");
    web->EvaluateJS("other()");
    EXPECT_EQ(heard, Texts{"answer"});
    EXPECT_EQ(desktop.EvaluatedScripts().back(), "other()");

    web->LoadURL(server.BaseUrl() + "/web/b.html");
    // Each load or history move adds one event, an end or an error, so the tests wait for the list
    // to grow by one.
    ASSERT_TRUE(Until([&] { return events.size() == 2; }));
    web->LoadURL(server.BaseUrl() + "/web/missing.html");
    ASSERT_TRUE(Until([&] { return events.size() == 3; }));
    EXPECT_EQ(events[2], "error HTTP 404: " + server.BaseUrl() + "/web/missing.html");
    EXPECT_EQ(web->WebView()->CurrentUrl(), server.BaseUrl() + "/web/b.html")
        << "a failed load changes nothing";

    // The failed page is not in the history, which holds the faq page and then b.html. Back from
    // b.html therefore lands on the faq page, and forward returns to b.html.
    web->GoBack();
    ASSERT_TRUE(Until([&] { return events.size() == 4; }));
    EXPECT_EQ(events[3], "end " + server.BaseUrl() + "/web/faq/index.html");
    web->GoForward();
    ASSERT_TRUE(Until([&] { return events.size() == 5; }));
    EXPECT_EQ(events[4], "end " + server.BaseUrl() + "/web/b.html");
    EXPECT_EQ(server.Requests().front().path, "/web/faq/index.html");
}

TEST_F(DesktopWebViewTest, PagesOutsideTheGamesWebGetNoBridge) {
    auto* popup = MakePopup();
    // Another site: the same files from another port, so another origin.
    Tools::DevServer other;
    ASSERT_TRUE(other.Start(server.Root()));
    std::string foreign = other.BaseUrl();
    bool ended = false;
    popup->webViewObject->onPageChangeEnd = [&](const std::string&) { ended = true; };
    popup->Create(foreign + "/other.html");
    std::string error;
    popup->webViewObject->onErrorReturned = [&](const std::string& msg) { error = msg; };
    // Waits for either outcome, so a failed load ends the wait early and its message is shown by
    // the next assertion.
    ASSERT_TRUE(Until([&] { return ended || !error.empty(); }));
    ASSERT_TRUE(ended) << error;
    EXPECT_TRUE(Desktop(popup).EvaluatedScripts().empty());
    EXPECT_TRUE(Application::OpenedURLs().empty()) << "no mail composer for a foreign page";
}

// A native view reports the page a load ended on; the bridge goes by that page, not by the
// address first asked for.
TEST_F(DesktopWebViewTest, RedirectsEndOnTheFinalPageAndTheBridgeFollowsIt) {
    Tools::DevServer other;
    ASSERT_TRUE(other.Start(server.Root()));
    std::vector<std::string> agents;
    // Builds a route handler that answers 302 with the given address. The address is copied
    // because the handler runs after jump has returned; the list of agents is shared by reference
    // so both routes add to it.
    auto jump = [&](std::string to) {
        return [&agents, to](const Tools::DevRequest& request) {
            auto agent = request.headers.find("User-Agent");
            agents.push_back(agent == request.headers.end() ? "" : agent->second);
            Tools::DevResponse response;
            response.status = 302;
            response.contentType = "text/html";
            response.headers.emplace_back("Location", to);
            return response;
        };
    };
    server.Route("GET", "/web/in", jump(server.BaseUrl() + "/web/b.html"));
    server.Route("GET", "/web/out", jump(other.BaseUrl() + "/other.html"));
    struct Case {
        const char* path;
        std::string endsOn;
        bool bridge;
    } cases[] = {
        {"/web/in", server.BaseUrl() + "/web/b.html", true},
        {"/web/out", other.BaseUrl() + "/other.html", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto* popup = MakePopup();
        std::string ended;
        popup->webViewObject->onPageChangeEnd = [&](const std::string& url) { ended = url; };
        popup->Create(server.BaseUrl() + c.path);
        ASSERT_TRUE(Until([&] { return !ended.empty(); }));
        EXPECT_EQ(ended, c.endsOn);
        EXPECT_EQ(popup->webViewObject->WebView()->CurrentUrl(), c.endsOn);
        EXPECT_EQ(Desktop(popup).StatusCode(), 200);
        EXPECT_EQ(Desktop(popup).EvaluatedScripts().size(), c.bridge ? 1u : 0u);
        EXPECT_TRUE(Application::OpenedURLs().empty()) << "the foreign page's mail stays unsent";
        // Removes the popup and runs a frame, so the next case starts without it.
        Object::Destroy(popup->GetGameObject());
        Step();
    }
    // One entry per case, since the redirect routes alone record the header. The pages they lead
    // to are served as files.
    EXPECT_EQ(agents, (Texts{"ZelvinWebView", "ZelvinWebView"}));
}

// What the view draws over the popup: the address, the title and the page's text, inside its
// margins, only while shown.
TEST_F(DesktopWebViewTest, DrawsTheAddressTitleAndTextInsideItsMargins) {
    auto* popup = MakePopup();
    auto* web = popup->webViewObject.Get();
    const std::string url = server.BaseUrl() + "/web/faq/index.html";
    popup->Create(url);
    // Read before any frame has run, so the load cannot have finished.
    EXPECT_FALSE(Desktop(popup).Drawn().visible) << "hidden until the page is there";
    EXPECT_EQ(Desktop(popup).Drawn().blocks.at(0).text, url) << "the address while loading";
    EXPECT_GT(Desktop(popup).Drawn().progress, 0.0f);
    ASSERT_TRUE(Until([&] { return !popup->_loading->ActiveSelf(); }));
    web->SetMargins(10, 20, 30, 40);
    // Taken right after SetMargins with no frame between, so new margins must show at once.
    const auto& drawn = Desktop(popup).Drawn();
    EXPECT_TRUE(drawn.visible);
    EXPECT_EQ(drawn.progress, 0.0f);
    EXPECT_EQ((std::vector<int>{drawn.left, drawn.top, drawn.right, drawn.bottom}),
              (std::vector<int>{10, 20, 30, 40}));
    Texts blocks;
    for (const auto& block : drawn.blocks)
        blocks.push_back(block.text);
    EXPECT_EQ(blocks, (Texts{url, "よくある質問", "FAQ"})) << "no script text";
    web->Hide();
    EXPECT_FALSE(Desktop(popup).Drawn().visible);
    web->Show();
    EXPECT_TRUE(Desktop(popup).Drawn().visible);
    // Taken before Close, because afterwards the popup's web object has no view to reach it
    // through. It is read once, before the next frame runs.
    auto& desktop = Desktop(popup);
    web->Close();
    EXPECT_FALSE(desktop.Drawn().visible) << "a closed view draws nothing";
    Step(2);
}

TEST(DesktopWebViewText, ATransparentViewDrawsNoBackground) {
    for (bool transparent : {false, true}) {
        DesktopWebView view;
        Platform::WebView::WebViewInit init;
        init.transparent = transparent;
        // Init alone decides the background: alpha 0 when transparent, 1 otherwise. No address is
        // set yet, so there is not even an address block.
        view.Init(init);
        EXPECT_EQ(view.Drawn().background.a, transparent ? 0.0f : 1.0f) << transparent;
        EXPECT_TRUE(view.Drawn().blocks.empty()) << "nothing loaded, nothing written";
    }
}

TEST(DesktopWebViewText, ReadersSeeTextWithoutMarkup) {
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<html><head><title>T</title></head><body><h2>見出し</h2><p>本文です。</p></body></html>",
         "見出し\n本文です。"},
        {"<p>a <b>bold</b>\n  word</p><br>next", "a bold word\nnext"},
        {"<script type=\"text/x-zelvin-messages\">[fn:close]</script>shown<!-- note -->", "shown"},
        {"<style>p{}</style>&lt;tag&gt; &amp; &quot;q&quot;", "<tag> & \"q\""},
        {"<SCRIPT>x()</SCRIPT><P>upper</P>", "upper"},
        {"<header>top</header><p>end</p>", "top\nend"},
        {"cut <a href=", "cut"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopWebView::VisibleText(c.html), c.text) << c.html;
}

}  // namespace
