/*
 * Drives the diamond history popup, the registered-age notice and the diamond balance popup
 * against a scripted payment SDK, and checks the texts and buttons on screen. A test scripts the
 * SDK's answers first and opens the popup afterwards, because the queries go out as the popup
 * opens. Rows are read back from the live objects under the list and not from the popup's data, so
 * the tests see what a player would see. The balance tests at the end share only the shop base
 * class and reach their popup by a tap on the shop top page.
 */
#include <gtest/gtest.h>

#include "ShopPageTest.h"
#include "UI/Text.h"
#include "pages/shop/AgeVerifyConfirm.h"
#include "pages/shop/DiamondConfirm.h"
#include "pages/shop/ShopHistory.h"
#include "pages/shop/ShopHistoryTemplates.h"
#include "pages/shop/ShopTopScene.h"
#include "ui/ButtonBase.h"

namespace {

using Page::Shop::ShopHistory;
using Page::Shop::ShopHistoryItem;
using Platform::Payment::BalanceRecord;
using Platform::Payment::HistoryRecord;
using Platform::Payment::HistoryRow;
using TestSupport::ScriptedAnswer;

constexpr const char* HISTORY_BUNDLE = "initial/components/popup/shophistory";

class ShopHistoryTest : public ShopTest::ShopPageTest {
protected:
    // The base must run first: it creates the fake behind `sdk` and fills in the other bundles.
    // The history body is added here because the base's list does not hold it.
    void SetUp() override {
        ShopPageTest::SetUp();
        bundles.bundles[HISTORY_BUNDLE] = {
            std::make_shared<Engine::TemplateAsset>("body", std::string(Page::Shop::SHOP_HISTORY_TEMPLATE))};
        // The order is total, paid, free: 130 = 100 + 30.
        sdk->SetDefault("Balance", ScriptedAnswer::Value(BalanceRecord{130, 100, 30}));
    }
    // What the SDK holds: `count` rows, newest first; it answers at most `limit` from `offset`.
    void Transactions(int count) {
        // `totalCount` keeps the full number even when the rows are cut at HISTORY_LIMIT, so
        // Transactions(150) reports 150 and delivers 100.
        HistoryRecord record;
        record.totalCount = count;
        // The reason text ends in the row's index, which lets a test tell where a page starts. Odd
        // rows change the first amount by -50, even rows the second by 10.
        for (int i = 0; i < count && i < ShopHistory::HISTORY_LIMIT; ++i)
            record.transactions.push_back(
                {"2026-12-" + std::to_string(20 - i % 20) + " 10:0" + std::to_string(i % 10) + ":00",
                 "理由" + std::to_string(i), i % 2 ? -50 : 0, i % 2 ? 0 : 10});
        sdk->SetDefault("TransactionHistory", ScriptedAnswer::Value(record));
    }
    // Returns null, after a non-fatal failure, if the popup never appears, so callers assert on
    // the result. The 30 further steps run on past the moment the body first exists, before a
    // caller reads texts or taps.
    ShopHistory* OpenHistory() {
        AC::ShowShopHistoryPopup();
        ShopHistory* body = nullptr;
        EXPECT_TRUE(StepUntil([&] { return (body = Engine::FindObjectOfType<ShopHistory>()) != nullptr; }));
        Step(30);
        return body;
    }
    // The reasons of the rows on the current page, in display order. A missing list parent gives
    // an empty result.
    static std::vector<std::string> Comments(ShopHistory* body) {
        std::vector<std::string> comments;
        auto* parent = body->listParentTransform.Get();
        for (int i = 0; parent && i < parent->ChildCount(); ++i) {
            auto* row = parent->GetChild(i)->GetGameObject();
            // A row marked for destruction can still be a child of the list. Counted, it would mix
            // the previous page into the current one right after a page change.
            if (row->IsDestroyPending()) continue;
            if (auto* item = row->GetComponent<ShopHistoryItem>())
                comments.push_back(item->comment->GetText());
        }
        return comments;
    }
    // ActiveInHierarchy also covers a button hidden through its parent. An unset reference counts
    // as not shown.
    static bool Shown(const Engine::ObjectRef<ButtonBase>& button) {
        return button && button->GetGameObject()->ActiveInHierarchy();
    }
    // False means the button could not be reached for a tap. The reference must be set, as it is
    // not checked here.
    bool TapButton(const Engine::ObjectRef<ButtonBase>& button) {
        if (!TestSupport::TapWhenReachable(button->GetGameObject())) return false;
        // A button takes no second tap within its touch limit.
        Step(20);
        return true;
    }
};

TEST_F(ShopHistoryTest, PagesOfSixWithTheirButtons) {
    // 13 rows make 6 + 6 + 1, and 6 rows make one full page with neither button. 150 rows are cut
    // to 100, which is 16 * 6 + 4, so there are 17 pages; the table first gives each of them 6 and
    // the loop corrects the last.
    const struct {
        int onSdk;
        std::vector<std::size_t> pages;
    } cases[] = {{13, {6, 6, 1}}, {6, {6}}, {150, std::vector<std::size_t>(17, 6)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onSdk);
        Transactions(c.onSdk);
        // Calls pile up over the rounds. Without clearing them, index 0 below would still be the
        // first round's query.
        sdk->ClearCalls();
        auto* body = OpenHistory();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(TopTitle(), "ダイヤ利用履歴");
        EXPECT_EQ(TestSupport::OpenPopups().back().buttons, std::vector<std::string>{"OK"});
        EXPECT_EQ(sdk->Calls()[0].operation, "TransactionHistory");
        EXPECT_NE(sdk->Calls()[0].arguments.find("\"limit\":100"), std::string::npos)
            << sdk->Calls()[0].arguments;
        EXPECT_EQ(body->diaCount->GetText(), "100");
        EXPECT_EQ(body->freeDiaCount->GetText(), "30");
        EXPECT_EQ(body->totalDiaCount->GetText(), "130");
        EXPECT_TRUE(body->historyPanel->ActiveSelf());
        EXPECT_FALSE(body->nothingHistory->ActiveSelf());
        std::vector<std::size_t> pages = c.pages;
        if (c.onSdk == 150) pages.back() = 4;  // only the 100 most recent arrive
        // Page p starts at row p * 6: for 13 rows, page 2 starts at row 12, which is also its only
        // row. The next button is tapped only while a page follows, so the loop ends on the last
        // page.
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p);
            const auto comments = Comments(body);
            ASSERT_EQ(comments.size(), pages[p]) << testing::PrintToString(comments);
            EXPECT_EQ(comments.front(), "理由" + std::to_string(p * 6));
            EXPECT_EQ(Shown(body->prevButton), p > 0);
            EXPECT_EQ(Shown(body->nextButton), p + 1 < pages.size());
            if (c.onSdk == 13 && p == 1) Shot("diamond_history_page2");
            if (p + 1 < pages.size()) {
                ASSERT_TRUE(TapButton(body->nextButton));
            }
        }
        // And back again.
        if (pages.size() > 1) {
            // One step back from the last page, pages.size() - 1, is pages.size() - 2. For 17
            // pages that page starts at row 15 * 6 = 90.
            ASSERT_TRUE(TapButton(body->prevButton));
            EXPECT_EQ(Comments(body).front(), "理由" + std::to_string((pages.size() - 2) * 6));
        }
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        // The old body has to be gone before the next round, or OpenHistory would find it at once
        // and return it in place of the new one.
        ASSERT_TRUE(StepUntil([] { return Engine::FindObjectOfType<ShopHistory>() == nullptr; }));
    }
}

// The dashes of the SDK's date become slashes, a loss keeps its minus and a gain gets no plus
// sign. `totalCount` is not set here, and both rows still show; two rows fit one page, so neither
// button does.
TEST_F(ShopHistoryTest, RowsShowTheDateAndSignedChanges) {
    HistoryRecord record;
    record.transactions = {{"2026-12-20 09:05:07", "ダイヤ購入", 300, 10},
                           {"2026-12-19 23:59:59", "ガチャ", -50, -10}};
    sdk->SetDefault("TransactionHistory", ScriptedAnswer::Value(record));
    auto* body = OpenHistory();
    ASSERT_NE(body, nullptr);
    auto* parent = body->listParentTransform.Get();
    ASSERT_EQ(parent->ChildCount(), 2);
    auto* second = parent->GetChild(1)->GetGameObject()->GetComponent<ShopHistoryItem>();
    auto* first = parent->GetChild(0)->GetGameObject()->GetComponent<ShopHistoryItem>();
    EXPECT_EQ(first->usedDate->GetText(), "2026/12/20 09:05:07");
    EXPECT_EQ(first->count->GetText(), "300");
    EXPECT_EQ(second->comment->GetText(), "ガチャ");
    EXPECT_EQ(second->count->GetText(), "-50");
    EXPECT_EQ(second->freeCount->GetText(), "-10");
    EXPECT_FALSE(Shown(body->prevButton));
    EXPECT_FALSE(Shown(body->nextButton));
}

// An empty but successful answer shows the notice in place of the panel. A failed query, tested
// next, shows neither of them.
TEST_F(ShopHistoryTest, NoTransactionShowsOnlyTheNotice) {
    Transactions(0);
    auto* body = OpenHistory();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->nothingHistory->ActiveSelf());
    EXPECT_FALSE(body->historyPanel->ActiveSelf());
    EXPECT_TRUE(Comments(body).empty());
}

// SetUp's balance answer would have given 100 and 130, but the balance is not even asked once the
// history query has failed. That is why the dashes stay and the call count is 0.
TEST_F(ShopHistoryTest, AFailedQueryLeavesDashesAndNeitherArea) {
    sdk->SetDefault("TransactionHistory", ScriptedAnswer::Failure(5000, "down"));
    auto* body = OpenHistory();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->diaCount->GetText(), "-");
    EXPECT_EQ(body->totalDiaCount->GetText(), "-");
    EXPECT_FALSE(body->nothingHistory->ActiveSelf());
    EXPECT_FALSE(body->historyPanel->ActiveSelf());
    EXPECT_EQ(TopTitle(), "エラー");
    EXPECT_EQ(sdk->CountOf("Balance"), 0);
}

TEST_F(ShopHistoryTest, TheAgeButtonTellsTheRegisteredGroup) {
    Transactions(3);
    sdk->SetDefault("VerifyAge", ScriptedAnswer::Value(Platform::Payment::AgeRecord{2}));
    auto* body = OpenHistory();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(TapButton(body->infoConfirmButton));
    ASSERT_TRUE(StepUntil([&] { return TopTitle() == "登録年齢確認"; }));
    Step(30);
    EXPECT_EQ(TestSupport::OpenPopups().back().text, "あなたは「16歳以上20歳未満」で登録されています");
    Shot("registered_age");
    ASSERT_TRUE(TestSupport::PressButton("OK"));
    // The age notice lies over the history popup. Its OK closes only the notice, and the history
    // is on top again.
    ASSERT_TRUE(StepUntil([&] { return TopTitle() == "ダイヤ利用履歴"; }));
}

// Group 0 gives no sentence at all. A group outside the known ones, such as 7, keeps the sentence
// but has no label in it.
TEST(AgeVerifyConfirm, LabelsOfTheGroups) {
    const struct {
        int group;
        const char* text;
    } cases[] = {{0, ""},
                 {1, "あなたは「16歳未満」で登録されています"},
                 {2, "あなたは「16歳以上20歳未満」で登録されています"},
                 {3, "あなたは「20歳以上」で登録されています"},
                 {7, "あなたはで登録されています"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(Page::Shop::AgeVerifyConfirm::Text(c.group), c.text);
    }
}

}  // namespace

namespace {

class DiamondConfirmTest : public ShopTest::ShopPageTest {};

// "所持ダイヤ確認" from the shop top: the SDK's balance, or dashes when it cannot be read.
TEST_F(DiamondConfirmTest, ShowsTheBalanceOrDashes) {
    // The successful round comes first, so the failing one follows a balance that was already
    // read: the old figures must not come back.
    const struct {
        bool fails;
        const char* total;
        const char* paid;
        const char* free;
    } cases[] = {{false, "130", "100", "30"}, {true, "-", "-", "-"}};
    // The player holds the same 100 and 30 that the SDK reports. The dashes in the failing round
    // therefore also show that the popup does not fall back on the player's own figures.
    SetPlayer(100, 30);
    auto* page = Open<Page::Shop::ShopTopScene>("shop");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(StepUntil([&] { return page->isLoadingFinish(); }));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fails);
        sdk->SetDefault("Balance", c.fails ? ScriptedAnswer::Failure(5000, "down")
                                           : ScriptedAnswer::Value(BalanceRecord{130, 100, 30}));
        ASSERT_TRUE(TestSupport::TapWhenReachable(page->_diaConfirmButton->GetGameObject()));
        Step(30);
        // The error popup lies over the balance popup, so it has to be closed before the title and
        // the dashes below can be checked.
        if (c.fails) {
            ASSERT_EQ(TopTitle(), "エラー");
            ASSERT_TRUE(TestSupport::PressButton("OK"));
            Step(30);
        }
        ASSERT_EQ(TopTitle(), "所持ダイヤ確認");
        Page::Shop::DiamondConfirm* body = nullptr;
        // Only a body that is active in the hierarchy is accepted, so one that is no longer on
        // screen is not read by mistake.
        for (auto* found : Engine::FindObjectsOfType<Page::Shop::DiamondConfirm>())
            if (found->GetGameObject()->ActiveInHierarchy()) body = found;
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->TotalDia->GetText(), c.total);
        EXPECT_EQ(body->ChargeDia->GetText(), c.paid);
        EXPECT_EQ(body->FreeDia->GetText(), c.free);
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        // The next round taps the button on the page again, which needs the popups out of its way.
        ASSERT_TRUE(StepUntil([] { return TestSupport::OpenPopups().empty(); }));
        Step(20);
    }
}

}  // namespace
