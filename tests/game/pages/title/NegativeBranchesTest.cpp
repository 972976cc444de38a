/*
 * Taps start as a returning player and checks which popup, page and endpoint calls follow when
 * maintenance, a refused request or a failed platform authorisation interrupts the chain. Each
 * test gets its title from ReturningPlayerAtTheTitle(), arranges one failure on `api` or `sdk`,
 * taps start and steps frames until the outcome shows. The endpoint list then proves how far the
 * chain got: authorisation lies between "maintenance/get" and "user/login".
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LoginRoad.h"

namespace {

// The start of a known player when the server or the platform says no.
class NegativeBranchesTest : public PagesTest::LoginRoad {
protected:
    // A known player on a device that has the initial bundles, on the title page.
    Page::Top::TopController* ReturningPlayerAtTheTitle() {
        // Returns null if the player could not be prepared or the title did not come up, so
        // callers assert on the result first.
        const std::string playerId = RegisterPlayer();
        if (playerId.empty() || !api.SetTutorialAt(playerId, "2031-01-01 00:00:00")) return nullptr;
        auto* top = BootToTitle();
        if (!top) return nullptr;
        DownloadInitialBundles();
        // Cleared after the boot and the download, so that Endpoints() lists just what the tap on
        // start causes.
        api.ClearCalls();
        // FacadeCalled() searches this record.
        AC::RecordStandInCalls(true);
        return top;
    }
    bool FacadeCalled(const std::string& name) const {
        const auto& calls = AC::StandInCalls();
        return std::find(calls.begin(), calls.end(), name) != calls.end();
    }
    // A title page other than `old` takes taps.
    bool BackOnANewTitle(const Page::Top::TopController* old) {
        // `old` is compared by address and never dereferenced, so it may already be destroyed.
        return StepUntil([&] {
            auto* top = Engine::FindObjectOfType<Page::Top::TopController>();
            return top && top != old && top->IsInteractive();
        });
    }
};

TEST_F(NegativeBranchesTest, MaintenanceShowsTheServerTextAndReturnsToTheTitle) {
    auto* top = ReturningPlayerAtTheTitle();
    ASSERT_TRUE(top);
    api.SetMaintenance("ただいまメンテナンス中です。\n終了までお待ちください。");
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return PopupTitled("お知らせ") != nullptr; })) << Diagnose();
    EXPECT_EQ(TestSupport::OpenPopups().back().text,
              "ただいまメンテナンス中です。\n終了までお待ちください。");
    Step(10);
    Screenshot("maintenance");
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"maintenance/get"});
    EXPECT_TRUE(TestSupport::PressButton("OK"));
    ASSERT_TRUE(BackOnANewTitle(top)) << Diagnose();
    // The list has not grown: coming back to the title sends no request by itself.
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"maintenance/get"});

    // Once it is over the same start logs in.
    api.SetMaintenance(std::nullopt);
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
}

TEST_F(NegativeBranchesTest, NewResourcesStopTheChainForTheRenewal) {
    auto* top = ReturningPlayerAtTheTitle();
    ASSERT_TRUE(top);
    api.InjectResult("user/login", 9002, "リソースが更新されました");
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([&] { return FacadeCalled("PopupResourceRenew"); })) << Diagnose();
    // Extra frames give a wrong follow-up call or popup time to appear before its absence is
    // checked.
    Step(30);
    // Nothing of the chain after the refused login, and no error popup of the front.
    EXPECT_EQ(Endpoints(), (std::vector<std::string>{"maintenance/get", "user/login"}));
    EXPECT_EQ(PopupTitled("お知らせ"), nullptr);
    EXPECT_NE(AppliSceneManager::Instance()->pageName, "mypage");
}

TEST_F(NegativeBranchesTest, AnApplicationUpdateAsksForTheNewVersion) {
    auto* top = ReturningPlayerAtTheTitle();
    ASSERT_TRUE(top);
    // The message is empty, so the text expected below cannot come from this answer.
    api.InjectResult("maintenance/get", 109001, "");
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return PopupTitled("アプリアップデート") != nullptr; })) << Diagnose();
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "最新バージョンにアップデートしてください。");
    Step(10);
    Screenshot("application-update");
    Step(30);
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"maintenance/get"});
}

TEST_F(NegativeBranchesTest, AnAuthorisationThatGivesNoIdIsRetriedAfterHalfASecond) {
    auto* top = ReturningPlayerAtTheTitle();
    ASSERT_TRUE(top);
    // Cleared so that the count of "ResetAuthorization" below starts from zero.
    sdk->ClearCalls();
    sdk->Script("QueryXUserId", TestSupport::ScriptedAnswer::Failure(3000, "no user id"));
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return PopupTitled("リトライ") != nullptr; })) << Diagnose();
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "接続に失敗しました。\nリトライします。");
    Step(10);
    Screenshot("authorisation-retry");
    // Taken before the retry, because the failed attempt may already have counted.
    const int authorisations = sdk->CountOf("Authorize");
    EXPECT_TRUE(TestSupport::PressButton("リトライ"));
    EXPECT_EQ(sdk->CountOf("ResetAuthorization"), 1);
    // The new attempt waits half a second.
    Step(25);
    // The two checks bracket the wait: no new call after 25 frames, one after 35. That holds for
    // frames of roughly 15 to 20 ms, so a changed frame time needs other counts.
    EXPECT_EQ(sdk->CountOf("Authorize"), authorisations);
    Step(10);
    EXPECT_EQ(sdk->CountOf("Authorize"), authorisations + 1);
    ASSERT_TRUE(StepUntil([] { return AppliSceneManager::Instance()->pageName == "mypage"; })) << Diagnose();
}

TEST_F(NegativeBranchesTest, AnotherAuthorisationFailureShowsTheSdkErrorAndReturnsToTheTitle) {
    auto* top = ReturningPlayerAtTheTitle();
    ASSERT_TRUE(top);
    // Here "Authorize" itself fails, not the id query after it, and the outcome is an error popup
    // and a new title instead of a retry.
    sdk->Script("Authorize", TestSupport::ScriptedAnswer::Failure(5001, "認証できませんでした"));
    EXPECT_TRUE(PagesTest::TapStart());
    ASSERT_TRUE(StepUntil([] { return !Popup::popupList().empty(); })) << Diagnose();
    Step(10);
    Screenshot("authorisation-error");
    // A copy, so the button's label stays usable while the press closes the popup.
    const auto seen = TestSupport::OpenPopups().back();
    ASSERT_FALSE(seen.buttons.empty());
    EXPECT_TRUE(TestSupport::PressButton(seen.buttons.back()));
    ASSERT_TRUE(BackOnANewTitle(top)) << Diagnose();
    // No "user/login": the chain ended at the authorisation.
    EXPECT_EQ(Endpoints(), std::vector<std::string>{"maintenance/get"});
}

}  // namespace
