/*
 * Opens the purchase page over a payment SDK whose answers each test sets, then checks the popups,
 * the rows, the SDK calls, the player model and the attribution log. An answer has to be in place
 * before the page or the flow asks for it, so most tests set answers first, then open, tap a row
 * and press popup buttons. The parameterised flow takes one purchase to its end and builds its
 * expected calls and final notice along the way. Two tests need no page, as they call the static
 * text helpers of the row. The interrupted payment test runs over the sandbox and a server ledger
 * instead, so it waits for conditions with a step limit.
 */
#include <gtest/gtest.h>

#include "Input/KeyCode.h"
#include "PurchasePageTest.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"

namespace {

using namespace PurchaseTest;
using Page::Purchase::PurchaseController;
using Page::Purchase::PurchaseItem;

// Products() hands the items over with priorities 3, 2, 2, 1 (1650, 310, limited, 60). Sorted
// upwards they become 60, 310, limited, 1650, with 310 still ahead of the limited pack. Other
// tests rely on these row indexes.
TEST_F(PurchasePageTest, RowsAreListedByPriorityWithTheirPricesAndLimits) {
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Top().title, "ダイヤ購入");
    EXPECT_EQ(Top().buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(page->_totalDia->GetText(), "130");
    EXPECT_EQ(page->_chargeDia->GetText(), "100");
    EXPECT_EQ(page->_freeDia->GetText(), "30");
    EXPECT_EQ(LocalData::User->PaidDiamond(), 100);
    EXPECT_EQ(LocalData::User->FreeDiamond(), 30);

    struct Row {
        const char* name;
        bool limited;
        const char* price;
        // Compared only for limited rows, so the others leave it empty. The limited offer ends at
        // 18:00 on the 23rd and the clock stands at 12:00 on the 20th: 3 days and 6 hours, shown
        // as 3日.
        const char* left;
    };
    // Equal priorities keep the SDK's order.
    const Row expected[] = {{"ダイヤ 60個", false, "¥120", ""},
                            {"ダイヤ 310個", false, "¥610", ""},
                            {"限定パック 1000個", true, "¥980", "残り: 3日 (あと1個)"},
                            {"ダイヤ 1650個", false, "¥3060", ""}};
    auto rows = Rows(page);
    // Has to stop the test on a mismatch, since the loop uses the row index to read the expected
    // array and a surplus row would read past its end.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        // A row carries a limited and an unlimited half. Checking both flags catches a row that
        // shows the two at once or neither.
        EXPECT_EQ(rows[i]->_limited->ActiveSelf(), expected[i].limited);
        EXPECT_EQ(rows[i]->_noLimited->ActiveSelf(), !expected[i].limited);
        const auto& name = expected[i].limited ? rows[i]->_limitedQuantity : rows[i]->_noLimitedQuantity;
        const auto& price = expected[i].limited ? rows[i]->_limitedValue : rows[i]->_noLimitedValue;
        EXPECT_EQ(name->GetText(), expected[i].name);
        EXPECT_EQ(price->GetText(), expected[i].price);
        if (expected[i].limited) {
            EXPECT_EQ(rows[i]->_limitedText->GetText(), expected[i].left);
        }
    }
    Shot("purchase_list");
}

// The cut is made at the first underscore, so a_b_c loses only "a_" and keeps b_c. A capital
// letter before the underscore, or no underscore at all, leaves the id whole.
TEST(PurchaseItem, BannerPathDropsALowerCasePrefixEndingInAnUnderscore) {
    const struct {
        const char* id;
        const char* path;
    } cases[] = {
        {"com.x.y_dia120", "partial/textures/banner/shop/dia120"},
        {"dia120", "partial/textures/banner/shop/dia120"},
        {"Com.X_dia120", "partial/textures/banner/shop/Com.X_dia120"},
        {"jp.dev.diamond.60", "partial/textures/banner/shop/jp.dev.diamond.60"},
        {"a_b_c", "partial/textures/banner/shop/b_c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(PurchaseItem::BannerPath(c.id), c.path);
    }
}

// Only the largest unit is shown and the rest is dropped: 3 days 30 minutes gives 3日, 5 hours 10
// minutes gives 5時間, 45 minutes 30 seconds gives 45分. An end in the past stops at 0分, and an empty
// end leaves the time out but keeps the count.
TEST(PurchaseItem, LimitedTextShowsTheLargestPartOfTheTimeLeft) {
    // The moment is passed in as an argument, so these results do not depend on the fixture's
    // clock.
    const auto now = *Engine::DateTime::TryParse("2026-12-20 12:00:00");
    const struct {
        const char* endAt;
        int count;
        const char* text;
    } cases[] = {
        {"2026-12-23 12:30:00", 2, "残り: 3日 (あと2個)"},
        {"2026-12-20 17:10:00", 1, "残り: 5時間 (あと1個)"},
        {"2026-12-20 12:45:30", 1, "残り: 45分 (あと1個)"},
        {"2026-12-19 12:00:00", 1, "残り: 0分 (あと1個)"},
        {"", 3, "残り: (あと3個)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.endAt);
        Platform::Payment::Product product;
        product.endAt = c.endAt;
        product.limitedCount = c.count;
        EXPECT_EQ(PurchaseItem::LimitedText(product, now), c.text);
    }
    // The placeholder is replaced and the text around it kept. A whole price prints without
    // decimals (610), a fractional one keeps them (120.5).
    EXPECT_EQ(PurchaseItem::PriceText("¥[:value1]（税込）", 610), "¥610（税込）");
    EXPECT_EQ(PurchaseItem::PriceText("[:value1]", 120.5), "120.5");
}

TEST_F(PurchasePageTest, ASoldOutOfferKeepsTheTemplateTexts) {
    auto products = Products();
    // Index 2 is the limited pack both in the SDK's list and in the sorted rows, so the same
    // number serves here and for the row below.
    products[2].limitedCount = 0;
    sdk->SetDefault("ProductList", ScriptedAnswer::Value(products));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    auto* row = Rows(page)[2];
    EXPECT_TRUE(row->_limited->ActiveSelf());
    EXPECT_EQ(row->_limitedText->GetText(), "残り: 売り切れ");
    // A count of zero replaces the remaining time with the sold-out text, and the price is not
    // filled in: the placeholder itself is what the row still shows.
    EXPECT_EQ(row->_limitedValue->GetText(), "¥[:value1]");
}

// Cap, Cancelled and OtherOrderError end the flow at QueryOrder, before the confirmation popup.
// SubmitFails and SubmitCancelled end it after the player has confirmed. BalanceFails still counts
// as paid, because only the balance read after the payment goes wrong.
enum class Outcome { Success, Cap, Cancelled, OtherOrderError, SubmitFails, SubmitCancelled, BalanceFails };

struct FlowCase {
    const char* name;
    // The value VerifyAge answers with. Among the values used here, only 3 leads on to the
    // PurchaseAlert call.
    int age;
    // Matters only together with age 3. MinorCaution sets it with age 1 and still expects neither
    // the alert call nor its popup.
    bool alert;
    // Travels on the order itself, so its popup can appear only after QueryOrder has succeeded,
    // whatever the age.
    bool caution;
    Outcome outcome;
};

class PurchaseFlow : public PurchasePageTest, public ::testing::WithParamInterface<FlowCase> {};

// One tap on "ダイヤ 310個" and every popup answered the way forward; what the player ends with.
TEST_P(PurchaseFlow, EndsWithTheRightNoticeAndGrantsOnlyAPaidPurchase) {
    const FlowCase& c = GetParam();
    sdk->SetDefault("VerifyAge", ScriptedAnswer::Value(AgeRecord{c.age}));
    sdk->SetDefault("PurchaseAlert", ScriptedAnswer::Value(PurchaseAlertRecord{c.alert}));
    sdk->SetDefault("QueryOrder",
                    ScriptedAnswer::Value(Order{"order-1", "jp.dev.diamond.310", 610, c.caution}));
    // Replaces the successful order set just above. The error code picks the notice: 16002 ends on
    // the cap notice, 17100 on the cancel notice, and 16003 on the general error popup.
    if (c.outcome == Outcome::Cap) sdk->SetDefault("QueryOrder", ScriptedAnswer::Failure(16002, "cap"));
    if (c.outcome == Outcome::Cancelled)
        sdk->SetDefault("QueryOrder", ScriptedAnswer::Failure(17100, "cancel"));
    if (c.outcome == Outcome::OtherOrderError)
        sdk->SetDefault("QueryOrder", ScriptedAnswer::Failure(16003, "unknown"));
    if (c.outcome == Outcome::SubmitFails)
        sdk->SetDefault("SubmitPayment", ScriptedAnswer::Failure(17200, "interrupted", 5));
    if (c.outcome == Outcome::SubmitCancelled)
        sdk->SetDefault("SubmitPayment", ScriptedAnswer::Failure(17100, "cancel", 5));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const int rowsBefore = static_cast<int>(Rows(page).size());
    // Opening the page has already asked for the balance and the product list. Without clearing,
    // those calls would show up in FlowCalls and in the ProductList counts at the end.
    sdk->ClearCalls();
    // The new balance once paid.
    sdk->SetDefault("Balance", ScriptedAnswer::Value(BalanceRecord{440, 400, 40}, 3));
    if (c.outcome == Outcome::BalanceFails)
        sdk->SetDefault("Balance", ScriptedAnswer::Failure(5000, "down", 3));

    ASSERT_TRUE(TapRow(page, 1));
    // Grows in step with the popups below, so the final comparison checks the order of the SDK
    // calls as well as their number.
    std::vector<std::string> expectedCalls{"VerifyAge"};
    if (c.age == 3) expectedCalls.push_back("PurchaseAlert");
    if (c.age == 3 && c.alert) {
        ASSERT_EQ(Top().title, "ご注意");
        EXPECT_EQ(Top().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
        ASSERT_TRUE(Press("OK"));
    }
    expectedCalls.push_back("QueryOrder");
    // True when QueryOrder gives an order. The caution and confirmation popups are expected only
    // then.
    const bool ordered =
        c.outcome != Outcome::Cap && c.outcome != Outcome::Cancelled && c.outcome != Outcome::OtherOrderError;
    if (ordered && c.caution) {
        ASSERT_EQ(Top().title, "ご注意");
        EXPECT_EQ(Top().buttons, (std::vector<std::string>{"いいえ", "はい"}));
        ASSERT_TRUE(Press("はい"));
    }
    // Left empty for the cap and error endings, where the text is not compared and only the title
    // and the buttons count.
    std::string finalTitle, finalText;
    std::vector<std::string> finalButtons{"閉じる"};
    bool paid = false;
    if (ordered) {
        ASSERT_EQ(Top().title, "ダイヤ購入確認");
        EXPECT_EQ(Top().text, "ダイヤ310個（有償300個、無償10個）\nを¥610で購入しますか？");
        EXPECT_EQ(Top().buttons, (std::vector<std::string>{"キャンセル", "OK"}));
        // Uses the plain button press and not the fixture's Press, which runs 40 more steps and
        // could let the payment finish before the input mask is looked at.
        ASSERT_TRUE(TestSupport::PressButton("OK"));
        Step(2);
        EXPECT_TRUE(page->_rayMask->ActiveSelf()) << "input is blocked while the payment runs";
        // The back key does not leave the page meanwhile.
        TestSupport::PressBack();
        Step(2);
        EXPECT_TRUE(Engine::FindObjectOfType<PurchaseController>());
        Step(60);
        expectedCalls.push_back("SubmitPayment");
        switch (c.outcome) {
            case Outcome::SubmitFails:
                finalTitle = "エラー";
                finalButtons = {"OK"};
                break;
            case Outcome::SubmitCancelled:
                // The code that means a cancel at QueryOrder gets no cancel notice here: once the
                // payment was submitted, 17100 ends on the same error popup as 17200.
                finalTitle = "エラー";
                finalButtons = {"OK"};
                break;
            case Outcome::BalanceFails:
                // The SDK's error first; its OK leads to the notice.
                ASSERT_EQ(TopTitle(), "エラー");
                ASSERT_TRUE(Press("OK"));
                // The failed read is still expected in the call list, exactly once.
                expectedCalls.push_back("Balance");
                paid = true;
                finalTitle = "ダイヤ購入";
                finalText = "ダイヤを購入しました\n所持ダイヤの表示は次に開いたときに更新されます";
                break;
            default:
                expectedCalls.push_back("Balance");
                paid = true;
                finalTitle = "ダイヤ購入";
                finalText = "ダイヤを購入しました";
                break;
        }
    } else if (c.outcome == Outcome::Cap) {
        finalTitle = "課金上限";
        finalButtons = {"キャンセル", "OK"};
    } else if (c.outcome == Outcome::Cancelled) {
        finalTitle = "購入キャンセル";
        finalText = "ダイヤ購入をキャンセルしました";
    } else {
        finalTitle = "エラー";
        finalButtons = {"OK"};
    }
    EXPECT_EQ(Top().title, finalTitle);
    if (!finalText.empty()) {
        EXPECT_EQ(Top().text, finalText);
    }
    EXPECT_EQ(Top().buttons, finalButtons);
    EXPECT_EQ(FlowCalls(), expectedCalls);
    EXPECT_FALSE(page->_rayMask->ActiveSelf());
    // The revenue event follows the payment and not the balance read, so BalanceFails logs one
    // event too, while the endings without a payment log none.
    EXPECT_EQ(Attributions().size(), paid ? 1u : 0u);
    // BalanceFails is left out although it is paid: its balance read failed, so the new figures
    // never reached the model.
    if (paid && c.outcome == Outcome::Success) {
        // The model has the new diamonds before the notice shows.
        EXPECT_EQ(LocalData::User->PaidDiamond(), 400);
        EXPECT_EQ(LocalData::User->FreeDiamond(), 40);
        EXPECT_EQ(page->_totalDia->GetText(), "440");
        ASSERT_EQ(Attributions().size(), 1u);
        // The fields are separated by tabs. For this product they end in the token dia310, the
        // price 610 and the currency.
        EXPECT_NE(Attributions()[0].find("\tdia310\t610\tJPY"), std::string::npos) << Attributions()[0];
        Shot("purchase_complete");
    } else if (!paid) {
        EXPECT_EQ(LocalData::User->PaidDiamond(), 100) << "nothing granted";
        EXPECT_EQ(page->_chargeDia->GetText(), "100");
    }
    // The last button is the closing one, or OK where there are two, so the cap notice is left
    // through OK and not through キャンセル.
    ASSERT_TRUE(Press(finalButtons.back()));
    Step(30);
    // The one popup left has to be the purchase page's own, which the title check at the end
    // confirms.
    EXPECT_TRUE(TestSupport::OpenPopups().size() == 1u) << TopTitle();
    if (paid) {
        // The rows come again from the SDK.
        EXPECT_EQ(sdk->CountOf("ProductList"), 1);
        EXPECT_EQ(static_cast<int>(Rows(page).size()), rowsBefore);
    } else {
        EXPECT_EQ(sdk->CountOf("ProductList"), 0);
    }
    // A second purchase can start at once.
    EXPECT_EQ(TopTitle(), "ダイヤ購入");
}

// Ages 1 and 2 take the road without the alert call and 3 the one with it. AdultAlertCaution turns
// both warnings on, so two popups with the same title follow each other, told apart by their
// buttons: キャンセル and OK first, then いいえ and はい.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurchaseFlow,
    ::testing::Values(FlowCase{"AdultNoAlert", 3, false, false, Outcome::Success},
                      FlowCase{"AdultAlert", 3, true, false, Outcome::Success},
                      FlowCase{"MinorCaution", 1, true, true, Outcome::Success},
                      FlowCase{"OlderMinor", 2, false, false, Outcome::Success},
                      FlowCase{"AdultAlertCaution", 3, true, true, Outcome::Success},
                      FlowCase{"MinorCap", 1, false, false, Outcome::Cap},
                      FlowCase{"AdultCap", 3, true, false, Outcome::Cap},
                      FlowCase{"OrderCancelled", 2, false, false, Outcome::Cancelled},
                      FlowCase{"OrderError", 3, false, false, Outcome::OtherOrderError},
                      FlowCase{"SubmitFails", 3, false, false, Outcome::SubmitFails},
                      FlowCase{"SubmitCancelled", 1, false, true, Outcome::SubmitCancelled},
                      FlowCase{"BalanceFailsAfterPaying", 3, false, false, Outcome::BalanceFails}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

// Every way to back out before paying ends on the same notice, with nothing ordered or paid.
TEST_F(PurchasePageTest, CancellingAnyQuestionEndsWithTheCancelNotice) {
    const struct {
        const char* name;
        int age;
        bool alert;
        bool caution;
        // Title of the popup at which the player backs out; the field after it is the button that
        // does so.
        const char* at;
        const char* button;
    } cases[] = {
        {"alert", 3, true, false, "ご注意", "キャンセル"},
        {"caution", 1, false, true, "ご注意", "いいえ"},
        {"confirmation", 2, false, false, "ダイヤ購入確認", "キャンセル"},
    };
    // One page serves all the cases, so each round has to end back on the purchase popup before
    // the next tap. Defaults outlive a round, which is why every case sets all three answers
    // again.
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->SetDefault("VerifyAge", ScriptedAnswer::Value(AgeRecord{c.age}));
        sdk->SetDefault("PurchaseAlert", ScriptedAnswer::Value(PurchaseAlertRecord{c.alert}));
        sdk->SetDefault("QueryOrder", ScriptedAnswer::Value(Order{"o", "jp.dev.diamond.60", 120, c.caution}));
        sdk->ClearCalls();
        ASSERT_TRUE(TapRow(page, 0));
        ASSERT_EQ(TopTitle(), c.at);
        ASSERT_TRUE(Press(c.button));
        EXPECT_EQ(Top().title, "購入キャンセル");
        EXPECT_EQ(Top().text, "ダイヤ購入をキャンセルしました");
        // Calls were cleared at the start of the round, so this speaks for the current case alone.
        EXPECT_EQ(sdk->CountOf("SubmitPayment"), 0);
        ASSERT_TRUE(Press("閉じる"));
        EXPECT_EQ(TopTitle(), "ダイヤ購入");
    }
    EXPECT_TRUE(Attributions().empty());
    EXPECT_EQ(LocalData::User->PaidDiamond(), 100);
}

// The restore check and the first balance read race: a balance read before an order was
// restored must not stay on the page or in the model.
TEST_F(PurchasePageTest, ABalanceReadBeforeARestoredOrderIsReadAgain) {
    sdk->SetDefault("IsTransactionUnfinished", ScriptedAnswer::Value(true));
    sdk->SetDefault("RestoreOrders", ScriptedAnswer::Done(6));
    // A scripted answer is used up by the first read and the default serves later ones. The page
    // therefore sees 130 first, and can reach 440 only by asking again once the order is restored.
    sdk->Script("Balance", ScriptedAnswer::Value(BalanceRecord{130, 100, 30}, 1));
    sdk->SetDefault("Balance", ScriptedAnswer::Value(BalanceRecord{440, 400, 40}));
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sdk->CountOf("RestoreOrders"), 1);
    // Two reads and no more: the early one and the one after the restore.
    EXPECT_EQ(sdk->CountOf("Balance"), 2);
    EXPECT_EQ(page->_totalDia->GetText(), "440");
    EXPECT_EQ(LocalData::User->PaidDiamond(), 400);
}

}  // namespace

namespace {

using namespace PurchaseTest;

// Over the sandbox and the dev server: a payment charged but interrupted before the diamonds came
// is restored when the page opens next, and credited once.
TEST_F(PurchasePageTest, AnInterruptedPaymentIsRestoredAtTheNextOpeningAndCreditedOnce) {
    // From here on the fixture's sdk pointer is null, so answers are steered through the sandbox
    // and not scripted.
    auto* sandbox = UseSandbox();
    ASSERT_NE(sandbox, nullptr);
    auto* page = Open<Page::Purchase::PurchaseController>("purchase");
    // The sandbox content lists five products. OpenPage waits for the four of Products(), so this
    // test opens the page and waits by itself.
    ASSERT_TRUE(StepUntil([&] { return Rows(page).size() == 5u; }, 600)) << TopTitle();
    Step(30);
    sandbox->SetNextPaymentOutcome(Platform::Payment::SandboxPaymentOutcome::InterruptAfterCharge);
    ASSERT_TRUE(TapRow(page, 1));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "ダイヤ購入確認"; }, 600));
    Step(30);
    ASSERT_TRUE(Press("OK"));
    ASSERT_TRUE(StepUntil([] { return TopTitle() == "エラー"; }, 600));
    EXPECT_FALSE(page->_rayMask->ActiveSelf());
    EXPECT_TRUE(Attributions().empty());
    // A player without a ledger counts as having zero paid diamonds, so the check also holds when
    // the server has no entry yet.
    EXPECT_EQ(api.Ledger(playerId).value_or(Tools::DevLedger{}).paid, 0) << "not credited before the restore";
    ASSERT_TRUE(Press("OK"));
    // Leaving the page: its popup closes and the navigator removes it (here, the test does).
    auto leave = [&] {
        // Captures page by reference, so the same lambda later closes whichever page the loop
        // below has opened last.
        ASSERT_TRUE(Press("OK"));
        ASSERT_TRUE(StepUntil([] { return TestSupport::OpenPopups().empty(); }));
        Engine::Object::Destroy(page->GetGameObject());
        Step(2);
    };
    leave();

    // The first opening restores and credits the payment. The second shows that nothing is
    // credited again: 300 paid diamonds and one receipt both times.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        page = Open<Page::Purchase::PurchaseController>("purchase");
        ASSERT_TRUE(StepUntil([&] { return Rows(page).size() == 5u; }, 600)) << TopTitle();
        // The rows can be there before the restored balance is, so the figure is waited for and
        // not read at once.
        ASSERT_TRUE(StepUntil([&] { return page->_chargeDia->GetText() == "300"; }, 600));
        EXPECT_EQ(api.Ledger(playerId)->paid, 300);
        EXPECT_EQ(api.Ledger(playerId)->receipts.size(), 1u);
        EXPECT_EQ(LocalData::User->PaidDiamond(), 300);
        leave();
    }
}

}  // namespace

namespace {

using namespace PurchaseTest;

// The page's links: the currency terms and the legal notice as web pages in a middle popup.
TEST_F(PurchasePageTest, TheLinksOpenTheirPages) {
    auto* page = OpenPage();
    ASSERT_NE(page, nullptr);
    const struct {
        // A pointer to member lets the table name the button before it is known which page object
        // it will be read from.
        Engine::ObjectRef<ButtonBase> Page::Purchase::PurchaseController::*button;
        const char* title;
    } links[] = {{&Page::Purchase::PurchaseController::_diaPrivacyButton, "アプリ専用通貨規約"},
                 {&Page::Purchase::PurchaseController::_rowAttentionButton, "特商法/資金決済法に基づく表示"}};
    for (const auto& link : links) {
        SCOPED_TRACE(link.title);
        ASSERT_TRUE(TestSupport::TapWhenReachable((page->*link.button)->GetGameObject()));
        ASSERT_TRUE(StepUntil([&] { return TopTitle() == link.title; }));
        EXPECT_EQ(Top().buttons, std::vector<std::string>{"閉じる"});
        ASSERT_TRUE(Press("閉じる"));
        // The web popup has to be gone before the next link is tapped, since that link lies on the
        // page beneath it.
        ASSERT_TRUE(StepUntil([] { return TopTitle() == "ダイヤ購入"; }));
        Step(20);
    }
}

}  // namespace

namespace {

using namespace PurchaseTest;

// A product the master table does not know still completes; its revenue event has no token.
TEST_F(PurchasePageTest, AProductWithoutAMasterRowSendsItsRevenueWithoutAToken) {
    // This single product replaces the usual four, so OpenPage, which waits for four rows, cannot
    // be used below.
    sdk->SetDefault("ProductList", ScriptedAnswer::Value(std::vector<Product>{
                                       {"jp.dev.unknown", "謎のダイヤ", 120, 60, 60, 0, true, 0, "", 1}}));
    sdk->SetDefault("QueryOrder", ScriptedAnswer::Value(Order{"o", "jp.dev.unknown", 120, false}));
    auto* page = Open<Page::Purchase::PurchaseController>("purchase");
    ASSERT_TRUE(StepUntil([&] { return Rows(page).size() == 1u; }));
    Step(30);
    ASSERT_TRUE(TapRow(page, 0));
    ASSERT_EQ(TopTitle(), "ダイヤ購入確認");
    ASSERT_TRUE(Press("OK"));
    // Waits for the text because the title would not do: the notice and the page's own popup are
    // both called ダイヤ購入.
    ASSERT_TRUE(StepUntil([] { return Top().text == "ダイヤを購入しました"; }));
    ASSERT_EQ(Attributions().size(), 1u);
    // Two tabs in a row are the empty token field, where a known product has a value such as
    // dia310. The price and the currency still follow.
    EXPECT_NE(Attributions()[0].find("\t\t120\tJPY"), std::string::npos) << Attributions()[0];
}

}  // namespace
