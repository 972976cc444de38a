/*
 * Exercises the data transfer settings popup against scripted payment and social login services. A
 * test scripts the SDK's answers first, opens the settings, then presses buttons and waits for the
 * title or popup that marks the next stage. What was sent is read from the calls recorded by the
 * fake SDK. The services, the presenter and the player are static state, set up before the popup
 * opens and taken down after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "FakePaymentSdk.h"
#include "HeadlessApp.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "Payment/PaymentSdk.h"
#include "Render/RenderSystem.h"
#include "SocialLogin/SocialLoginKit.h"
#include "UI/EventSystem.h"
#include "app/AC.h"
#include "app/Config.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/platform/OrbixManeger.h"
#include "pages/menu/MigrationSettingTopPopup.h"
#include "ui/InputFieldBase.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"

namespace {

using Page::Menu::MigrationSettingTopPopup;
using Kind = MigrationSettingTopPopup::Migration3Part;
using Platform::Payment::LinkedAccount;
using TestSupport::ScriptedAnswer;

// The menu's data-transfer settings body inside its popup, against a scripted SDK.
class MigrationSettingTest : public TestSupport::HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        auto fake = std::make_unique<TestSupport::FakePaymentSdk>();
        // The pointer is taken before the fake is moved away, since Install takes over its
        // ownership. It may be used until TearDown resets the SDK.
        sdk = fake.get();
        Platform::Payment::PaymentSdk::Install(std::move(fake));
        auto social = std::make_unique<TestSupport::FakeSocialLogin>();
        Platform::SocialLogin::SocialLoginKit::Install(std::move(social));
        ASSERT_TRUE(PagesTest::AttachCanvas());
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        UIPresenter::Install();
        // Has to precede Open, which instantiates the body by its template name.
        MigrationSettingTopPopup::RegisterTemplates();
        LocalData::User = std::make_shared<::User>();
        // Shown again later: the account popup must display this very id.
        LocalData::User->playerId = std::string("1234567890");
        LocalData::User->nickName = std::string("はなこ");
    }
    void TearDown() override {
        UIPresenter::Uninstall();
        Engine::RenderSystem::Detach();
        Orbix::OrbixManeger::SetInstance(nullptr);
        Platform::Payment::PaymentSdk::Reset();
        Platform::SocialLogin::SocialLoginKit::Reset();
        LocalData::Reset();
        // Comes last, after the objects that were set up on top of the application have been taken
        // down.
        HeadlessApp::TearDown();
    }
    // What the menu does: the body in "データ引き継ぎ設定", then Create.
    MigrationSettingTopPopup* Open() {
        auto* body = Engine::Instantiate(MigrationSettingTopPopup::TEMPLATE);
        auto* popup = AC::Popup("データ引き継ぎ設定", body, false);
        PopupOptions options;
        options.size = PopupTypes::Size::M;
        options.cancelButtonTitle = "閉じる";
        popup->SetOptions(std::move(options));
        popup->Open();
        auto* top = body->GetComponent<MigrationSettingTopPopup>();
        // Create runs once the popup is open, and the frames after it let the settings take in the
        // SDK's first answers.
        top->Create();
        Step(3);
        return top;
    }
    static void Screenshot(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        ASSERT_TRUE(Engine::RenderSystem::SaveScreenshot(std::string(SCREENSHOT_DIR) + "/" + name + ".png"));
    }
    // An empty title stands for no popup, which lets the waiting conditions below call this at any
    // moment.
    static std::string LastTitle() {
        const auto seen = TestSupport::OpenPopups();
        return seen.empty() ? std::string() : seen.back().title;
    }

    TestSupport::FakePaymentSdk* sdk = nullptr;
};

TEST_F(MigrationSettingTest, OnlyPasswordsOfEightToThirtyTwoThatMatchAreSent) {
    auto* top = Open();
    struct Case {
        std::string password;
        std::string confirm;
        bool sent;
    };
    // Both limits are tested from either side: 7 is refused and 8 sent, 32 sent and 33 refused.
    // The pair that differs in its last character has a valid length, so the mismatch alone keeps
    // it back.
    const Case cases[] = {
        {std::string(7, 'a'), std::string(7, 'a'), false},
        {std::string(8, 'a'), std::string(8, 'a'), true},
        {std::string(32, 'a'), std::string(32, 'a'), true},
        {std::string(33, 'a'), std::string(33, 'a'), false},
        {"password1", "password2", false},
        {"パスワード１２３", "パスワード１２３", true},  // eight characters of two bytes and more
    };
    for (const auto& c : cases) {
        // Clears the calls of the case before. Otherwise the second accepted password would count
        // 2 instead of 1.
        sdk->ClearCalls();
        top->RegistPassword(c.password, c.confirm, nullptr);
        Step(2);
        EXPECT_EQ(sdk->CountOf("RegisterMigrationPassword"), c.sent ? 1 : 0) << c.password;
    }
}

TEST_F(MigrationSettingTest, TheIdIsIssuedShownAndCopied) {
    auto* top = Open();
    // The answer is scripted before the button is pressed, so it is ready whenever the request
    // goes out.
    sdk->Script("RequestMigrationCode", ScriptedAnswer::Value(std::string("AB12CD34")));
    // Leads through three popups in turn: the notice, the account's data and the issued id. Each
    // OK moves on to the next, so the waits have to keep this order.
    top->RequestMirationButton(Kind::CODE);
    ASSERT_TRUE(RunUntil([] { return LastTitle() == "引き継ぎ設定"; }));
    EXPECT_TRUE(TestSupport::PressButton("OK"));  // the notice
    ASSERT_TRUE(
        RunUntil([] { return Engine::FindObjectOfType<Page::Menu::MigrationUserDataPopup>() != nullptr; }));
    EXPECT_EQ(Engine::FindObjectOfType<Page::Menu::MigrationUserDataPopup>()->UserId.Get()->GetText(),
              "1234567890");
    EXPECT_TRUE(TestSupport::PressButton("OK"));  // the account's data
    ASSERT_TRUE(RunUntil([] { return LastTitle() == "データ引き継ぎ"; }));
    auto* request = Engine::FindObjectOfType<Page::Menu::RequestCodePopup>();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->RequestCodeText.Get()->GetText(), "AB12CD34");
    EXPECT_NE(sdk->Calls().back().arguments.find("false"), std::string::npos);  // no renewal
    request->CopyText();
    EXPECT_EQ(Engine::Application::Clipboard(), "AB12CD34");
    request->PasteText();
    // The id just copied serves as the password as well: PasteText enters it from the clipboard
    // and the confirmation repeats it. Its eight characters are the shortest length that is sent.
    request->InputPasswordConfirm.Get()->SetText("AB12CD34");
    Step(20);
    Screenshot("transfer-settings-id");
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(RunUntil([] { return LastTitle() == "引き継ぎ設定"; }));
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "引き継ぎ設定完了しました");
    // One registration in the whole flow: issuing the id sends no password, the last OK does.
    EXPECT_EQ(sdk->CountOf("RegisterMigrationPassword"), 1);
}

TEST_F(MigrationSettingTest, AFailedIssueSaysSo) {
    auto* top = Open();
    sdk->Script("RequestMigrationCode", ScriptedAnswer::Failure(5000, "発行できませんでした"));
    // Calls the issuing step directly, without the notice and account popups that the button goes
    // through.
    top->MigrationPlatformProc(Kind::CODE, false);
    ASSERT_TRUE(
        RunUntil([] { return !TestSupport::OpenPopups().empty() && LastTitle() != "データ引き継ぎ設定"; }));
}

TEST_F(MigrationSettingTest, TheLinkedMarksAreRightFromTheStartAndFollowLinking) {
    // Set before Open, because the marks have to be right as soon as the settings appear.
    sdk->SetDefault("LinkedSocialAccounts",
                    ScriptedAnswer::Value(std::vector<LinkedAccount>{{4, 1}, {1, 0}}));
    auto* top = Open();
    EXPECT_FALSE(top->IssueCompletedList[0].Get()->ActiveSelf());
    EXPECT_TRUE(top->IssueCompletedList[1].Get()->ActiveSelf());
    Step(20);
    Screenshot("transfer-settings-linked");

    // LINE is linked: its button offers the unlinking.
    top->RequestMirationButton(Kind::LINE);
    ASSERT_TRUE(
        RunUntil([] { return Engine::FindObjectOfType<Page::Menu::MigrationUserDataPopup>() != nullptr; }));
    EXPECT_NE(Engine::FindObjectOfType<Page::Menu::MigrationUserDataPopup>()->TitleText.Get()->GetText().find(
                  "解除"),
              std::string::npos);
    // Replaced before the OK that unlinks, so that a query made afterwards finds no linked
    // account. With the old answer left in place, the mark at index 1 would have no reason to go
    // out.
    sdk->SetDefault("LinkedSocialAccounts", ScriptedAnswer::Value(std::vector<LinkedAccount>{}));
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(RunUntil([] { return LastTitle() == "引き継ぎ設定解除"; }));
    Step(3);
    EXPECT_FALSE(top->IssueCompletedList[1].Get()->ActiveSelf());

    // Facebook taken by another setting: the reset question.
    EXPECT_TRUE(TestSupport::PressButton("閉じる"));
    // This particular failure code is what turns the error into a question: the popup that follows
    // is the confirmation, not a plain failure notice.
    sdk->Script("RegisterSocialMigration",
                ScriptedAnswer::Failure(Orbix::OrbixManeger::SOCIAL_ACCOUNT_TAKEN, "used"));
    top->RequestFaceBookButton();
    ASSERT_TRUE(RunUntil([] { return LastTitle() == "確認"; }));
}

}  // namespace
