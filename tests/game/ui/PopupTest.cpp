#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OpenPopups.h"
#include "app/AC.h"
#include "app/IAppPresenter.h"
#include "ui/Popup.h"
#include "ui/UIPresenter.h"

namespace {

using Strings = std::vector<std::string>;

class PopupTest : public ::testing::Test {
protected:
    void TearDown() override {
        Popup::ClearAll();
        AppPresenter::Install(nullptr);
    }
};

TEST_F(PopupTest, ButtonsFollowTheCloseRule) {
    struct Case {
        const char* name;
        bool allowAutoClose;
        bool withAction;
        // Whether the popup was still open when the action ran, and after the press.
        bool openDuringAction;
        bool openAfter;
    };
    const Case cases[] = {
        {"auto close, action", true, true, false, false},
        {"no auto close, action", false, true, true, true},
        {"no auto close, no action", false, false, false, false},
        {"auto close, no action", true, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Popup::ClearAll();
        auto popup = AC::Popup("題", "本文");
        bool ran = false;
        bool openDuring = false;
        PopupOptions options;
        options.okButtonTitle = "OK";
        if (c.withAction) {
            options.okButtonDelegate = [&] {
                ran = true;
                openDuring = popup->isOpen();
            };
        }
        options.allowAutoClose = c.allowAutoClose;
        popup->SetOptions(std::move(options));
        popup->Open();
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        EXPECT_EQ(ran, c.withAction);
        EXPECT_EQ(openDuring, c.openDuringAction);
        EXPECT_EQ(popup->isOpen(), c.openAfter);
    }
}

TEST_F(PopupTest, ShortcutsMakeCancelLeftOfOkAndEmptyTitlesShowNoButton) {
    auto popup = AC::Popup("題", "本文");
    PopupOptions options;
    options.cancelButtonTitle = "いいえ";
    options.okButtonTitle = "はい";
    popup->SetOptions(options);
    popup->Open();
    EXPECT_EQ(TestSupport::OpenPopups().at(0).buttons, (Strings{"いいえ", "はい"}));

    auto single = AC::Popup("題", "本文");
    options.cancelButtonTitle = "";
    single->SetOptions(options);
    single->Open();
    EXPECT_EQ(TestSupport::OpenPopups().at(1).buttons, Strings{"はい"});
    EXPECT_EQ(AC::activePopupCount, 2);

    // The back key presses the cancel button of the popup opened last; this one has none.
    EXPECT_TRUE(Popup::OnNativeBackButton());
    EXPECT_EQ(Popup::popupList().size(), 2u);
    single->Close();
    single->Close();
    EXPECT_EQ(AC::activePopupCount, 1);
    EXPECT_TRUE(Popup::OnNativeBackButton());
    EXPECT_TRUE(Popup::popupList().empty());
    EXPECT_FALSE(Popup::OnNativeBackButton());
}

TEST_F(PopupTest, PresenterCallsFromBelowOpenTheSamePopupsAndIndicator) {
    UIPresenter::Install();
    bool ran = false;
    PresentedPopup asked;
    asked.title = "エラー";
    asked.text = "失敗";
    asked.okButtonTitle = "OK";
    asked.okButtonDelegate = [&ran] { ran = true; };
    AppPresenter::Popup(asked);
    auto open = TestSupport::OpenPopups();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].title, "エラー");
    EXPECT_EQ(open[0].text, "失敗");
    EXPECT_EQ(open[0].buttons, Strings{"OK"});
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(TestSupport::OpenPopups().empty());

    AppPresenter::ShowLoading();
    EXPECT_TRUE(AC::IsLoadingShown());
    AppPresenter::HideLoading();
    EXPECT_FALSE(AC::IsLoadingShown());
}

}  // namespace
