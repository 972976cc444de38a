#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <sstream>

#include "LoginRoad.h"
#include "Notifications/InstallAttribution.h"
#include "Payment/SandboxPaymentSdk.h"
#include "Render/RenderDevice.h"
#include "UI/InputSimulator.h"
#include "WebView/DesktopWebView.h"
#include "pages/title/PolicyPopup.h"
#include "ui/InputFieldBase.h"
#include "ui/webview/WebViewPopup.h"
#include "ui/webview/ZelvinWebView.h"

namespace {

using Page::UserRegist::UserRegistController;

TEST(UserRegistNames, CleaningAndCutting) {
    struct Case {
        const char* typed;
        std::size_t units;
        const char* sent;
    };
    const Case cases[] = {
        {"  山\n田  ", 5, "山田"},                                // blanks around, a line break inside
        {"\u3000\u3000", 5, ""},                                  // ideographic blanks only: empty
        {" \t \n ", 8, ""},                                       // blanks and controls only: empty
        {"はなこさんです", 5, "はなこさん"},                      // six and more: the first five
        {"あいうえおかきく", 8, "あいうえおかきく"},              // exactly eight stay
        {"あいうえおかきくけ", 8, "あいうえおかきく"},            // nine: the first eight
        {"あいうえおかき\U0001F600", 8, "あいうえおかき"},        // a pair that would be cut is left out
        {"あいうえおか\U0001F600", 8, "あいうえおか\U0001F600"},  // a pair that fits whole stays
        {"ab\u202Ecd", 8, "abcd"},                                // a bidi override is dropped
        {"a\u200Bb\uFEFF", 8, "ab"},                              // zero-width characters are dropped
        {"\u200B \u3000名\u3000", 5, "名"},                       // invisible before the blanks: trimmed too
    };
    for (const auto& c : cases) {
        const std::string cleaned = UserRegistController::CleanName(c.typed);
        EXPECT_EQ(UserRegistController::CutName(cleaned, c.units), c.sent) << c.typed;
    }
}

// The road of a device without a player: terms, registration, the platform authorisation,
// "user/entry" and the session start, against the dev server and the payment sandbox.
class RegistrationRoadTest : public PagesTest::LoginRoad {
protected:
    void InstallSdk() override {
        auto settings = Platform::Payment::SandboxSettings::Defaults();
        settings.folder = (dataRoot.Path() / "sdk-sandbox").string();
        settings.passwordRounds = 1000;
        Platform::Payment::PaymentSdk::Install(
            std::make_unique<Platform::Payment::SandboxPaymentSdk>(std::move(settings)));
    }
    // From a fresh title to the open profile popup.
    UserRegistController* StartAndAcceptTerms() {
        auto* top = BootToTitle();
        if (!top) return nullptr;
        DownloadInitialBundles();
        EXPECT_TRUE(StartAndAgreeToTerms()) << Seen() << Diagnose();
        UserRegistController* page = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            page = Engine::FindObjectOfType<UserRegistController>();
            return page && PopupTitled("プロフィール設定") && page->Body();
        })) << Diagnose();
        Step(10);
        return page;
    }
    static std::string Seen() {
        std::string text = "policy " + std::to_string(LocalData::policyVer) + "\n";
        for (const auto& popup : TestSupport::OpenPopups())
            text += "popup " + popup.title + ": " + popup.text + "\n";
        return text;
    }
    static void Type(const Engine::ObjectRef<Components::InputFieldBase>& field, const std::string& text) {
        ASSERT_TRUE(field.Get());
        field.Get()->SetText(text);
    }
    static std::string Attribution() {
        std::ifstream in(Platform::Notifications::InstallAttribution::LogFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The player id the main record holds on disk.
    static std::string StoredPlayerId() {
        Zelvin::Game::ZelvinSaveData::Reset();
        return Zelvin::Game::ZelvinSaveData::Data().playerID;
    }
};

TEST_F(RegistrationRoadTest, TheTermsPopupOpensTheTermsAndThePrivacyPolicyByTap) {
    auto* top = BootToTitle();
    ASSERT_TRUE(top);
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return PopupTitled("利用規約") != nullptr; })) << Seen() << Diagnose();
    Step(30);
    Screenshot("title-terms");
    auto* policy = Engine::FindObjectOfType<PolicyPopup>();
    ASSERT_TRUE(policy);
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, (std::vector<std::string>{"同意しない", "同意する"}));

    struct Case {
        Engine::ObjectRef<ButtonBase> PolicyPopup::*button;
        const char* title;
        std::string url;
        const char* screenshot;
    };
    const Case cases[] = {
        {&PolicyPopup::_agreementButton, "利用規約", Config::AGREEMENT(), "title-terms-agreement"},
        {&PolicyPopup::_privacyButton, "プライバシーポリシー", Config::PRIVACYPOLICY(),
         "title-terms-privacy"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_FALSE(c.url.empty());
        // The body's own button, by a tap that lands where the player sees it.
        auto* button = (policy->*c.button).Get();
        ASSERT_TRUE(button);
        Engine::InputSimulator sim;
        ASSERT_TRUE(sim.Tap(button->GetGameObject()));
        sim.Run();
        ASSERT_TRUE(StepUntil([] { return Popup::popupList().size() == 2; })) << Seen();
        EXPECT_EQ(TestSupport::OpenPopups().back().title, c.title);
        EXPECT_EQ(TestSupport::OpenPopups().back().buttons, std::vector<std::string>{"閉じる"});
        auto* page =
            Popup::popupList().back()->bodyInstanceObject->GetComponent<Zelvin::Game::WebViewPopup>();
        ASSERT_TRUE(page && page->webViewObject);
        auto* web = page->webViewObject.Get();
        ASSERT_TRUE(StepUntil([&] { return web->WebView() && web->WebView()->CurrentUrl() == c.url; }))
            << (web->WebView() ? web->WebView()->CurrentUrl() : std::string("no view"));
        auto* desktop = dynamic_cast<Platform::WebView::DesktopWebView*>(web->WebView()->Backend());
        ASSERT_TRUE(desktop);
        EXPECT_EQ(desktop->StatusCode(), 200);
        EXPECT_EQ(desktop->Title(), c.title);
        Step(10);
        Screenshot(c.screenshot);
        Engine::ObjectRef<Popup> nested(Popup::popupList().back().Get());
        ASSERT_TRUE(TestSupport::TapButton("閉じる"));
        ASSERT_TRUE(StepUntil([&] { return !nested.Get(); })) << "gone after its closing animation";
        EXPECT_EQ(TestSupport::OpenPopups().back().title, "利用規約");
    }

    // Declining stores nothing and lets the next start ask again.
    ASSERT_TRUE(TestSupport::TapButton("同意しない"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().empty(); }));
    EXPECT_EQ(LocalData::policyVer, 0);
    EXPECT_FALSE(top->isStartClicked);
}

TEST_F(RegistrationRoadTest, ANewPlayerRegistersAndReachesTheTutorial) {
    auto* page = StartAndAcceptTerms();
    ASSERT_TRUE(page);
    EXPECT_EQ(LocalData::policyVer, 1);
    Screenshot("registration-profile");

    // The random names come from the built-in tables; the nickname is the drawn given name.
    auto* body = page->Body();
    ASSERT_FALSE(body->lastnameList.empty());
    ASSERT_FALSE(body->firstnameList.empty());
    body->NameSetButton();
    EXPECT_FALSE(body->LastName().empty());
    EXPECT_EQ(body->NickName(), body->FirstName());
    bool listed = false;
    for (const auto& row : body->lastnameList)
        listed = listed || row.lastName == body->LastName();
    EXPECT_TRUE(listed) << body->LastName();
    Step(5);
    Screenshot("registration-random-names");

    // The back key leaves the profile popup alone.
    TestSupport::PressBack();
    Step(10);
    EXPECT_TRUE(PopupTitled("プロフィール設定"));

    // A nickname of blanks is no nickname.
    Type(body->nickNameInput, "\u3000 \u3000");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("入力エラー") != nullptr; }));
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "未入力箇所があります");
    Step(5);
    Screenshot("registration-input-error");
    TestSupport::PressBack();  // presses its OK
    ASSERT_TRUE(StepUntil([] { return PopupTitled("入力エラー") == nullptr; }));
    EXPECT_TRUE(PopupTitled("プロフィール設定"));
    EXPECT_EQ(body->NickName(), "\u3000 \u3000");

    // Blanks and a line break are cleaned; an emoji across the cut is left out whole.
    Type(body->nickNameInput, "あいうえおかき\U0001F600");
    Type(body->lastNameInput, " 山\n田 ");
    Type(body->firstNameInput, "はなこさんです");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("プロフィール設定") && Popup::popupList().size() == 1; }));
    const std::string confirm = TestSupport::OpenPopups().back().text;
    EXPECT_NE(confirm.find("ユーザー名：あいうえおかき\n"), std::string::npos) << confirm;
    EXPECT_NE(confirm.find("苗字：山田\t\t名前：はなこさん\n"), std::string::npos) << confirm;
    EXPECT_NE(confirm.find("<color='red'>※あとから変更可能です</color>"), std::string::npos);
    Step(20);
    Screenshot("registration-confirm");
    // The last line, in red, is drawn: the popup fits the whole text.
    std::vector<Engine::Color32> pixels;
    ASSERT_TRUE(Engine::RenderSystem::Device()->ReadPixels(0, 0, Config::CANVAS_WIDTH, Config::CANVAS_HEIGHT,
                                                           pixels));
    EXPECT_GT(std::count_if(pixels.begin(), pixels.end(),
                            [](const Engine::Color32& p) { return p.r > 180 && p.g < 80 && p.b < 80; }),
              30);
    // Cancel keeps the texts as typed.
    EXPECT_TRUE(TestSupport::PressButton("キャンセル"));
    ASSERT_TRUE(StepUntil([&] { return page->_userRegistPopup.Get()->GetGameObject()->ActiveSelf(); }));
    EXPECT_EQ(body->NickName(), "あいうえおかき\U0001F600");

    api.ClearCalls();
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().size() == 1; }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return tutorialCalls > 0; })) << Diagnose();
    Step(5);

    const auto calls = api.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].endpoint, "user/entry");
    EXPECT_EQ(calls[0].post, R"({"nickName":"あいうえおかき","lastName":"山田","firstName":"はなこさん"})");
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"user/entry", "user/login", "resource/get"}));
    const auto player = api.FindPlayerByDevice(Zelvin::Game::ZelvinSaveData::Data().DeviceID());
    ASSERT_TRUE(player);
    EXPECT_EQ(player->nickName, "あいうえおかき");
    EXPECT_EQ(LocalData::User->nickName.value_or(""), "あいうえおかき");
    EXPECT_TRUE(LocalData::User->IsTutorial());
    EXPECT_NE(Attribution().find(Config::EVENT_TOKEN_FIRST_BOOT), std::string::npos);

    // What a restart finds: the server's id, registered, with the common key.
    const std::string stored = StoredPlayerId();
    EXPECT_EQ(stored, player->playerId);
    const auto& record = Zelvin::Game::ZelvinSaveData::Data();
    EXPECT_EQ(static_cast<int>(record.registerType), 1);
    EXPECT_EQ(record.commonKey, player->commonKey);
}

TEST_F(RegistrationRoadTest, ARefusedEntryReopensTheProfileAndStoresNoPlayer) {
    auto* page = StartAndAcceptTerms();
    ASSERT_TRUE(page);
    auto* body = page->Body();
    Type(body->nickNameInput, "ななし");
    Type(body->lastNameInput, "山田");
    Type(body->firstNameInput, "花子");
    api.InjectResult("user/entry", 10010, "その名前は使用できません");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().size() == 1; }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("お知らせ") != nullptr; })) << Diagnose();
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "その名前は使用できません");
    Step(5);
    Screenshot("registration-entry-refused");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return PopupTitled("プロフィール設定") != nullptr; }));
    EXPECT_EQ(body->NickName(), "ななし");  // the names stay for another try
    EXPECT_EQ(api.PlayerCount(), 0u);
    // Neither memory nor the file took the platform's id for a registered player.
    EXPECT_EQ(Zelvin::Game::ZelvinSaveData::Data().playerID, "");
    EXPECT_EQ(StoredPlayerId(), "");

    // The second try goes through.
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([] { return Popup::popupList().size() == 1; }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(StepUntil([&] { return tutorialCalls > 0; })) << Diagnose();
    EXPECT_EQ(api.PlayerCount(), 1u);
    EXPECT_FALSE(StoredPlayerId().empty());
}

}  // namespace
