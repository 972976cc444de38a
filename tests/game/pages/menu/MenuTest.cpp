/*
 * Opens the menu page and calls its entry methods directly, then checks the popup or page that
 * results. Popups are judged by the title of the topmost one, after enough frames for it to open
 * or close. The transfer settings test also installs fake payment and social login services, which
 * are static and have to be removed again at its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "FakePaymentSdk.h"
#include "LoggedInTest.h"
#include "OpenPopups.h"
#include "PageCanvas.h"
#include "PageTest.h"
#include "Payment/PaymentSdk.h"
#include "Render/RenderSystem.h"
#include "Screenshot.h"
#include "SocialLogin/SocialLoginKit.h"
#include "UI/Canvas.h"
#include "UI/EventSystem.h"
#include "net/platform/OrbixManeger.h"
#include "pages/Features.h"
#include "pages/menu/MenuTemplate.h"
#include "pages/menu/MigrationSettingTopPopup.h"
#include "pages/menu/PageMenuController.h"
#include "scene/AppliSceneManager.h"
#include "ui/Popup.h"

namespace {

using Page::Menu::PageMenuController;

// The menu page built from its template on a 1136 × 640 canvas.
class MenuTest : public PagesTest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        page = Open<PageMenuController>("menu");
        ASSERT_NE(page, nullptr);
        Step(2);
    }
    // Hides the base class's Shot to run two more frames before the picture is taken.
    void Shot(const std::string& name) {
        Step(2);
        PageTest::Shot(name);
    }
    // Gives an empty title when no popup is open, so callers needn't check the list first.
    static std::string TopTitle() {
        const auto popups = TestSupport::OpenPopups();
        return popups.empty() ? "" : popups.back().title;
    }

    PageMenuController* page = nullptr;
};

TEST_F(MenuTest, TheLegalPagesAndLicenceNoticesOpenInTheirPopups) {
    Shot("menu");
    page->ShowAgreement();
    Step(20);
    ASSERT_EQ(TopTitle(), "各種表記");
    EXPECT_EQ(TestSupport::OpenPopups().back().buttons, std::vector<std::string>{"閉じる"});
    Shot("menu-legal");
    // Each legal page is a web page in a popup of its own over the list.
    auto* body = Popup::popupList().back()->bodyInstanceObject.Get();
    auto* credit = body->GetComponent<Page::Menu::CreditPopup>();
    ASSERT_TRUE(credit);
    // Pairs each method of the list popup with the title it should open, so that one loop covers
    // all three pages.
    struct Case {
        void (Page::Menu::CreditPopup::*show)();
        const char* title;
    } cases[] = {{&Page::Menu::CreditPopup::ShowAgreement, "利用規約"},
                 {&Page::Menu::CreditPopup::ShowRowAttention, "特商法/資金決済法に基づく表示"},
                 {&Page::Menu::CreditPopup::ShowPrivacy, "プライバシーポリシー"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        (credit->*c.show)();
        Step(20);
        EXPECT_EQ(TopTitle(), c.title);
        // Closes the page's own popup and not the list below it. The next round needs the list
        // still open, because credit belongs to its body.
        ASSERT_TRUE(TestSupport::PressButton("閉じる"));
        Step(20);
        EXPECT_EQ(TopTitle(), "各種表記");
    }
    ASSERT_TRUE(TestSupport::PressButton("閉じる"));
    Step(20);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());

    page->ShowCredit();
    Step(20);
    ASSERT_EQ(TopTitle(), "権利表記");
    auto* notation =
        Popup::popupList().back()->bodyInstanceObject->GetComponent<Page::Menu::CopyrightNotationPopup>();
    ASSERT_TRUE(notation);
    ASSERT_EQ(notation->notices.size(), 4u);
    notation->ShowNotice(2);
    Step(20);
    EXPECT_EQ(TopTitle(), "ライブラリについて");
    EXPECT_NE(TestSupport::OpenPopups().back().text.find("オープンソース"), std::string::npos);
    Shot("menu-notice");
}

TEST_F(MenuTest, TheDataTransferEntryShowsTheTransferSettings) {
    // Both fakes are in place before the entry is opened, so the settings find them from their
    // first call on.
    Platform::Payment::PaymentSdk::Install(std::make_unique<TestSupport::FakePaymentSdk>());
    Platform::SocialLogin::SocialLoginKit::Install(std::make_unique<TestSupport::FakeSocialLogin>());
    page->ShowInheriting();
    Step(3);
    EXPECT_EQ(TopTitle(), "データ引き継ぎ設定");
    const auto popups = Popup::popupList();
    ASSERT_FALSE(popups.empty());
    auto* shown = popups.back().Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->GetGameObject()->GetComponentInChildren<Page::Menu::MigrationSettingTopPopup>(), nullptr)
        << "the popup's body holds the transfer settings";
    Shot("menu-transfer");
    // The popups are destroyed and a frame is run before the services go, so the settings are not
    // left on screen with their fakes removed. An entry may be empty, hence the check.
    for (const auto& popup : Popup::popupList())
        if (popup) Engine::Object::Destroy(popup->GetGameObject());
    Step(1);
    Orbix::OrbixManeger::SetInstance(nullptr);
    Platform::Payment::PaymentSdk::Reset();
    Platform::SocialLogin::SocialLoginKit::Reset();
}

TEST_F(MenuTest, TheItemEntryOpensTheItemListWithHistory) {
    // Compared with the count before the call, so the test doesn't depend on how many entries
    // opening the menu left.
    const auto before = AppliSceneManager::Instance()->SceneParamList.size();
    page->ShowItem();
    EXPECT_EQ(AppliSceneManager::Instance()->pageName, "itemlist");
    EXPECT_EQ(AppliSceneManager::Instance()->SceneParamList.size(), before + 1);
}

}  // namespace
