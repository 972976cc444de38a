/*
 * Exercises the sandbox payment SDK as a game would: authorise, register an age, order, pay, then
 * move the account to a second device. SDK calls answer later through callbacks, which Reply
 * records while the fixture's Wait steps frames. Instances made within a test share one settings
 * folder, so a second instance can play an app restart or another device. The wall clock is set by
 * hand, because ages, sale periods and monthly spending are measured against it. A test that buys
 * must first authorise and register an age.
 */
#include "Payment/SandboxPaymentSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "Core/Application.h"
#include "HeadlessApp.h"
#include "Time/Clock.h"
#include "Time/DateTime.h"
#include "Time/TimeSpan.h"

namespace Platform::Payment {
namespace {

namespace fs = std::filesystem;
using TestSupport::HeadlessApp;

// What one asynchronous call answered, and how often.
template <class T>
struct Reply {
    // Success and failure both raise this, so a call that answers twice, or once each way, shows
    // as 2.
    int answers = 0;
    std::optional<T> value;
    int code = 0;
    std::string text;

    // The callback holds a pointer to this Reply, so the object must stay in place until the
    // answer has come; copy or return it only after Wait.
    OnValue<T> Success() {
        return [this](T v) {
            ++answers;
            value = std::move(v);
        };
    }
    OnError Failure() {
        return [this](int c, std::string t) {
            ++answers;
            code = c;
            text = std::move(t);
        };
    }
};

struct Done {};

// For calls whose success carries no value. Ok stores a Done, so a set value means success here
// just as it does in the other replies.
struct DoneReply : Reply<Done> {
    OnDone Ok() {
        return [this] {
            ++answers;
            value = Done{};
        };
    }
};

// Left at their defaults, the last two arguments describe a product with no end date and no
// purchase limit: the history test buys gem.small five times.
Product Pack(std::string id, double price, std::int64_t paid, std::int64_t free, std::string endAt = "",
             int limited = 0) {
    Product product;
    product.storeProductId = std::move(id);
    // Taken from the product and not from id, which has just been moved from.
    product.displayName = product.storeProductId;
    product.price = price;
    product.paid = paid;
    product.free = free;
    product.total = paid + free;
    product.endAt = std::move(endAt);
    product.limitedCount = limited;
    return product;
}

class SandboxPaymentSdkTest : public HeadlessApp {
protected:
    void SetUp() override {
        HeadlessApp::SetUp();
        // The dates in these tests are chosen around this noon: gem.limited is still on sale,
        // gem.ended stopped two weeks ago, and the birth dates in the age test fall on a birthday
        // or one day short of it.
        SetWallClock(*Engine::DateTime::TryCreate(2026, 6, 15, 12, 0, 0));
        settings.folder = (sandboxRoot.Path() / "sandbox").string();
        settings.products = {Pack("gem.small", 120, 10, 0), Pack("gem.middle", 3000, 250, 10),
                             Pack("gem.large", 9800, 850, 50),
                             Pack("gem.limited", 1000, 100, 100, "2026-06-30 23:59:59", 1),
                             Pack("gem.ended", 500, 50, 0, "2026-06-01 00:00:00")};
        // Age group and its monthly spending cap. 0 means no cap: in the age test group 3 buys for
        // 3 x 9800 = 29400 without a refusal.
        settings.caps = {{1, 5000}, {2, 10000}, {3, 0}};
        settings.alertThreshold = 10000;
        settings.passwordRounds = 1000;
    }

    // Each call opens another instance over the same folder, initialised but not yet authorised.
    // Tests use this to play a restart, or two instances running side by side.
    std::unique_ptr<SandboxPaymentSdk> Make() {
        auto sdk = std::make_unique<SandboxPaymentSdk>(settings);
        sdk->Initialize("app", "secret", {});
        return sdk;
    }

    template <class R>
    void Wait(R& reply) {
        // ASSERT leaves only Wait, not its caller, which goes on with an empty value; that is why
        // several helpers fall back to a substitute value. The two steps after the answer give a
        // second one time to show up.
        ASSERT_TRUE(RunUntil([&] { return reply.answers > 0; }, 30));
        Step(2);
        ASSERT_EQ(reply.answers, 1) << "answered more than once";
    }

    // Authorises `playerId` and answers the account's id.
    std::string Authorize(SandboxPaymentSdk& sdk, const std::string& playerId = "") {
        DoneReply authorized;
        // playerId is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
        // Left out, it gives a new account each time; the id of an earlier account opens that
        // account again.
        sdk.Authorize(R"({"playerId":")" + playerId + R"("})", authorized.Ok(), authorized.Failure());
        Wait(authorized);
        EXPECT_TRUE(authorized.value) << authorized.code << " " << authorized.text;
        Reply<UserIdRecord> id;
        // The authorisation answer carries no id, so the id is asked for separately. Authorisation
        // has finished by now, so a wait of 0 steps is enough.
        sdk.QueryXUserId(0, id.Success(), id.Failure());
        Wait(id);
        return id.value ? id.value->userId : std::string();
    }

    // Takes the birth date first, while the SDK call takes the minor flag first.
    void RegisterAge(SandboxPaymentSdk& sdk, const std::string& birth, bool isMinor) {
        DoneReply done;
        sdk.RegisterAge(isMinor, birth, done.Ok(), done.Failure());
        Wait(done);
        ASSERT_TRUE(done.value) << done.code;
    }

    // Orders and pays one product; the failure code, 0 on success.
    int Buy(SandboxPaymentSdk& sdk, const std::string& productId, bool* caution = nullptr) {
        Reply<Order> order;
        sdk.QueryOrder(productId, order.Success(), order.Failure());
        Wait(order);
        // A refused order ends here with the order's own code and leaves caution untouched. Past
        // this point the code is the payment's, so the result alone does not tell which of the two
        // steps refused.
        if (!order.value) return order.code;
        if (caution) *caution = order.value->needsCaution;
        DoneReply paid;
        sdk.SubmitPayment(*order.value, paid.Ok(), paid.Failure());
        Wait(paid);
        return paid.value ? 0 : paid.code;
    }

    BalanceRecord BalanceOf(SandboxPaymentSdk& sdk) {
        Reply<BalanceRecord> balance;
        sdk.Balance(-1, balance.Success(), balance.Failure());
        Wait(balance);
        // A failed query gives -1 in the fields, which no balance expected in these tests equals,
        // so it cannot pass for an account with nothing in it.
        return balance.value.value_or(BalanceRecord{-1, -1, -1});
    }

    // Reads raw bytes without newline conversion, so two results can be compared to prove a file
    // unchanged. A file that cannot be opened gives an empty string.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TestSupport::TempDir sandboxRoot;
    SandboxSettings settings;
};

TEST_F(SandboxPaymentSdkTest, ANewInstanceOverTheSameFolderKeepsEverything) {
    std::string id;
    std::string code;
    {
        // The inner scope destroys this instance before the next one is made, so whatever the
        // second one knows must have come from disk.
        auto sdk = Make();
        id = Authorize(*sdk);
        ASSERT_FALSE(id.empty());
        RegisterAge(*sdk, "1990-01-01", false);
        ASSERT_EQ(Buy(*sdk, "gem.middle"), 0);
        DoneReply alert;
        sdk->UpdatePurchaseAlertSetting({false, 20000}, alert.Ok(), alert.Failure());
        Wait(alert);
        Reply<std::string> migration;
        sdk->RequestMigrationCode(false, migration.Success(), migration.Failure());
        Wait(migration);
        code = migration.value.value_or("");
    }
    auto sdk = Make();
    EXPECT_EQ(Authorize(*sdk, id), id);
    auto balance = BalanceOf(*sdk);
    EXPECT_EQ(balance.paid, 250);
    EXPECT_EQ(balance.free, 10);
    EXPECT_EQ(balance.total, 260);
    Reply<AgeRecord> age;
    sdk->VerifyAge(age.Success(), age.Failure());
    Wait(age);
    EXPECT_EQ(age.value->group, 3);
    Reply<AlertSettingRecord> alert;
    sdk->PurchaseAlertSetting(alert.Success(), alert.Failure());
    Wait(alert);
    EXPECT_FALSE(alert.value->alert);
    EXPECT_EQ(alert.value->thresholdAmount, 20000);
    Reply<std::string> migration;
    sdk->RequestMigrationCode(false, migration.Success(), migration.Failure());
    Wait(migration);
    // migration.value is an optional, so a request that failed cannot match, not even if code were
    // empty.
    EXPECT_EQ(migration.value, code);
    Reply<HistoryRecord> history;
    sdk->TransactionHistory(0, 10, history.Success(), history.Failure());
    Wait(history);
    ASSERT_EQ(history.value->transactions.size(), 1u);
    EXPECT_EQ(history.value->transactions[0].paid, 250);
}

// Both instances stay alive over one account and take turns, so each has to work from what the
// other wrote last. An instance that saved its own older copy would drop the other's rows.
TEST_F(SandboxPaymentSdkTest, TwoInstancesTakingTurnsKeepEveryRowOnDisk) {
    auto first = Make();
    const std::string id = Authorize(*first);
    RegisterAge(*first, "1990-01-01", false);
    auto second = Make();
    EXPECT_EQ(Authorize(*second, id), id);
    const char* order[] = {"gem.small", "gem.middle", "gem.small", "gem.large", "gem.small"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Buy(i % 2 == 0 ? *first : *second, order[i]), 0) << i;
        Step(60);
    }
    // first bought only gem.small, three times, worth 30. Seeing 1130 proves that it also reads
    // what second has bought.
    EXPECT_EQ(BalanceOf(*first).paid, 10 + 250 + 10 + 850 + 10);
    auto fresh = Make();
    Authorize(*fresh, id);
    Reply<HistoryRecord> history;
    fresh->TransactionHistory(0, 10, history.Success(), history.Failure());
    Wait(history);
    ASSERT_EQ(history.value->transactions.size(), 5u);
    std::vector<std::int64_t> paid;
    for (const auto& row : history.value->transactions)
        paid.push_back(row.paid);
    // The purchases in reverse, newest first. The Step(60) after each one keeps their times apart.
    EXPECT_EQ(paid, (std::vector<std::int64_t>{10, 850, 10, 250, 10}));
    EXPECT_EQ(history.value->transactions[0].reason, "購入: gem.small");
}

TEST_F(SandboxPaymentSdkTest, HistoryPagesNewestFirstByOffsetAndLimit) {
    auto sdk = Make();
    Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Buy(*sdk, "gem.small"), 0);
        Step(60);
    }
    struct Case {
        int offset;
        int limit;
        std::size_t rows;
        const char* newest;
    };
    // With five rows, offset 4 leaves one row despite the limit of 10, and offset 5 leaves none.
    // Reading past the end or asking for 0 rows is still a success, and totalCount stays 5
    // whatever the page holds.
    const Case cases[] = {{0, 2, 2, "2026-06-15 12:00:04"},
                          {1, 2, 2, "2026-06-15 12:00:03"},
                          {4, 10, 1, "2026-06-15 12:00:00"},
                          {5, 10, 0, ""},
                          {0, 0, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "+" << c.limit);
        Reply<HistoryRecord> page;
        sdk->TransactionHistory(c.offset, c.limit, page.Success(), page.Failure());
        Wait(page);
        ASSERT_TRUE(page.value);
        EXPECT_EQ(page.value->totalCount, 5);
        ASSERT_EQ(page.value->transactions.size(), c.rows);
        if (c.rows > 0) {
            // The first 16 characters reach to the minute, "2026-06-15 12:00"; the seconds in the
            // table take no part in the comparison.
            EXPECT_EQ(page.value->transactions[0].dateTime.substr(0, 16),
                      std::string(c.newest).substr(0, 16));
        }
    }
    // A negative offset, unlike one past the end, is an error.
    Reply<HistoryRecord> bad;
    sdk->TransactionHistory(-1, 2, bad.Success(), bad.Failure());
    Wait(bad);
    EXPECT_EQ(bad.code, static_cast<int>(SandboxCode::BadArgument));
}

TEST_F(SandboxPaymentSdkTest, AnInterruptedOrderIsRestoredExactlyOnce) {
    auto sdk = Make();
    const std::string id = Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    // With this outcome Buy fails and the balance stays at 0, but the order is kept as unfinished
    // until RestoreOrders credits its 250 paid and 10 free.
    sdk->SetNextPaymentOutcome(SandboxPaymentOutcome::InterruptAfterCharge);
    EXPECT_EQ(Buy(*sdk, "gem.middle"), static_cast<int>(SandboxCode::PaymentInterrupted));
    EXPECT_EQ(BalanceOf(*sdk).total, 0);

    Reply<bool> unfinished;
    sdk->IsTransactionUnfinished(unfinished.Success(), unfinished.Failure());
    Wait(unfinished);
    EXPECT_EQ(unfinished.value, true);

    // The second round has nothing left to restore. It must still answer with success and leave
    // the total at 260, not 520.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        DoneReply restored;
        sdk->RestoreOrders(restored.Ok(), restored.Failure());
        Wait(restored);
        EXPECT_TRUE(restored.value);
        EXPECT_EQ(BalanceOf(*sdk).total, 260);
    }
    // A new instance (the app restarted) does not restore it again either.
    auto again = Make();
    EXPECT_EQ(Authorize(*again, id), id);
    DoneReply restored;
    again->RestoreOrders(restored.Ok(), restored.Failure());
    Wait(restored);
    EXPECT_EQ(BalanceOf(*again).total, 260);
    Reply<bool> still;
    again->IsTransactionUnfinished(still.Success(), still.Failure());
    Wait(still);
    EXPECT_EQ(still.value, false);
}

TEST_F(SandboxPaymentSdkTest, ACancelledPaymentChargesNothing) {
    auto sdk = Make();
    Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    // The outcome holds for one payment only: the second Buy below succeeds without anything being
    // set back.
    sdk->SetNextPaymentOutcome(SandboxPaymentOutcome::Cancel);
    EXPECT_EQ(Buy(*sdk, "gem.small"), static_cast<int>(SandboxCode::PaymentCancelled));
    EXPECT_EQ(BalanceOf(*sdk).total, 0);
    EXPECT_EQ(Buy(*sdk, "gem.small"), 0);
    EXPECT_EQ(BalanceOf(*sdk).total, 10);
}

TEST_F(SandboxPaymentSdkTest, AgeGroupsCapsAndTheAlertFollowTheSettings) {
    // Today is 2026-06-15.
    struct Case {
        const char* birth;
        bool isMinor;
        int group;
        // Purchases in order, each with its expected failure code (0: bought).
        std::vector<std::pair<const char*, int>> buys;
    };
    // Born 2010-06-16 is still 15 (group 1), 2010-06-15 turns 16 today (group 2), 2006-06-16 is
    // still 19 (group 2), 2006-06-15 turns 20 today (group 3). 16002 means the purchase would pass
    // the cap. Group 1, cap 5000: 3000 is bought, 6000 refused, then 3120 allowed, so a refused
    // purchase adds nothing to the sum. Group 2, cap 10000: 9000 is reached and 12000 refused; in
    // the other row 9920 is reached and 19720 refused.
    const Case cases[] = {
        {"2010-06-16", true, 1, {{"gem.middle", 0}, {"gem.middle", 16002}, {"gem.small", 0}}},
        {"2010-06-15",
         true,
         2,
         {{"gem.middle", 0}, {"gem.middle", 0}, {"gem.middle", 0}, {"gem.middle", 16002}}},
        {"2006-06-16", true, 2, {{"gem.large", 0}, {"gem.small", 0}, {"gem.large", 16002}}},
        {"2006-06-15", false, 3, {{"gem.large", 0}, {"gem.large", 0}, {"gem.large", 0}}},
        {"", false, 0, {{"gem.small", 16001}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        // Authorising without an id gives each case a fresh account with nothing spent. On a
        // shared account the 3120 spent in the first case would push the second past its cap one
        // purchase early.
        auto sdk = Make();
        Authorize(*sdk);
        // An account with no registered age is in group 0 and is refused with 16001, whatever the
        // price.
        if (*c.birth) RegisterAge(*sdk, c.birth, c.isMinor);
        Reply<AgeRecord> age;
        sdk->VerifyAge(age.Success(), age.Failure());
        Wait(age);
        EXPECT_EQ(age.value->group, c.group);
        for (const auto& [product, code] : c.buys)
            EXPECT_EQ(Buy(*sdk, product), code) << product;
    }
}

TEST_F(SandboxPaymentSdkTest, TheAdultAlertShowsOnceTheThresholdWouldBePassed) {
    auto sdk = Make();
    Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    // PurchaseAlert takes the whole product, so the id is looked up in the settings. An id that is
    // not there makes no call, and Wait then fails after its 30 steps.
    auto alertFor = [&](const char* productId) {
        Reply<PurchaseAlertRecord> alert;
        for (const auto& product : settings.products) {
            if (product.storeProductId == productId)
                sdk->PurchaseAlert(product, alert.Success(), alert.Failure());
        }
        Wait(alert);
        return alert.value->display;
    };
    // Starts as true, so the false expected after the first purchase must have been written by
    // Buy.
    bool caution = true;
    EXPECT_FALSE(alertFor("gem.large"));
    ASSERT_EQ(Buy(*sdk, "gem.large", &caution), 0);
    EXPECT_FALSE(caution);
    // 9800 spent: 120 more stays within 10000, 3000 more does not.
    EXPECT_FALSE(alertFor("gem.small"));
    EXPECT_TRUE(alertFor("gem.middle"));
    // The alert only warns. This purchase takes the month to 12800, above the threshold, and still
    // goes through because group 3 has no cap.
    ASSERT_EQ(Buy(*sdk, "gem.middle", &caution), 0);
    EXPECT_TRUE(caution);

    DoneReply off;
    sdk->UpdatePurchaseAlertSetting({false, 0}, off.Ok(), off.Failure());
    Wait(off);
    EXPECT_FALSE(alertFor("gem.middle"));
    // A new month starts from nothing.
    SetWallClock(*Engine::DateTime::TryCreate(2026, 7, 1, 0, 0, 1));
    DoneReply on;
    sdk->UpdatePurchaseAlertSetting({true, 0}, on.Ok(), on.Failure());
    Wait(on);
    // June's 12800 must not count in July, or 9800 more would be far above 10000. The 0 passed as
    // the threshold is not taken as a limit of nothing either, since 9800 would then bring up the
    // alert.
    EXPECT_FALSE(alertFor("gem.large"));
}

TEST_F(SandboxPaymentSdkTest, ProductsEndAndLimitsHold) {
    auto sdk = Make();
    Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    Reply<std::vector<Product>> list;
    sdk->ProductList(list.Success(), list.Failure());
    Wait(list);
    std::vector<std::string> ids;
    for (const auto& product : *list.value)
        ids.push_back(product.storeProductId);
    // Only the ended product is left out; the others keep the order of the settings.
    EXPECT_EQ(ids, (std::vector<std::string>{"gem.small", "gem.middle", "gem.large", "gem.limited"}));
    // Missing from the list is not enough: an order placed directly by id has to be refused as
    // well.
    EXPECT_EQ(Buy(*sdk, "gem.ended"), static_cast<int>(SandboxCode::ProductEnded));
    EXPECT_EQ(Buy(*sdk, "gem.limited"), 0);
    // The product's limitedCount is 1, so the first purchase uses it up. The buyer is in group 3,
    // so no spending cap can get in the way.
    EXPECT_EQ(Buy(*sdk, "gem.limited"), static_cast<int>(SandboxCode::ProductLimitReached));
    EXPECT_EQ(Buy(*sdk, "no.such"), static_cast<int>(SandboxCode::UnknownProduct));
}

TEST_F(SandboxPaymentSdkTest, ATransferCodeStaysUnlessRenewed) {
    auto sdk = Make();
    Authorize(*sdk);
    auto request = [&](bool renew) {
        Reply<std::string> code;
        sdk->RequestMigrationCode(renew, code.Success(), code.Failure());
        Wait(code);
        return code.value.value_or("");
    };
    const std::string first = request(false);
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(request(false), first);
    // Renewing replaces the code for good: a plain request afterwards returns the renewed code,
    // not the first.
    const std::string renewed = request(true);
    EXPECT_NE(renewed, first);
    EXPECT_EQ(request(false), renewed);
}

class SandboxTransferTest : public SandboxPaymentSdkTest {
protected:
    // Device A's account with a code and password; B is another data root over the same folder.
    void SetUp() override {
        SandboxPaymentSdkTest::SetUp();
        // The data root is global and is what tells the two devices apart, so it has to be
        // switched before each Make. After SetUp it stays on device B, and a test that wants a new
        // instance on A must set it back.
        Engine::Application::SetDataRoot(deviceA.String());
        a = Make();
        idA = Authorize(*a);
        RegisterAge(*a, "1990-01-01", false);
        ASSERT_EQ(Buy(*a, "gem.small"), 0);
        Reply<std::string> code;
        a->RequestMigrationCode(false, code.Success(), code.Failure());
        Wait(code);
        migrationCode = *code.value;
        DoneReply password;
        a->RegisterMigrationPassword(PASSWORD, password.Ok(), password.Failure());
        Wait(password);
        ASSERT_TRUE(password.value);
        Engine::Application::SetDataRoot(deviceB.String());
        b = Make();
    }

    // Asks as device B, so failed attempts count against that device. The callbacks write into the
    // local result, which is why it is returned only after Wait.
    Reply<MigrationResult> Verify(const std::string& code, const std::string& password) {
        Reply<MigrationResult> result;
        b->VerifyMigrationCode(code, password, result.Success(), result.Failure());
        Wait(result);
        return result;
    }

    static constexpr const char* PASSWORD = "hunter2-secret";
    // Declared before a and b: members are destroyed in reverse order, so the SDK instances go
    // first and their device folders after them.
    TestSupport::TempDir deviceA;
    TestSupport::TempDir deviceB;
    std::unique_ptr<SandboxPaymentSdk> a;
    std::unique_ptr<SandboxPaymentSdk> b;
    std::string idA;
    std::string migrationCode;
};

TEST_F(SandboxTransferTest, AVerifiedTransferMovesTheAccountToTheOtherDevice) {
    auto verified = Verify(migrationCode, PASSWORD);
    ASSERT_TRUE(verified.value) << verified.code;
    EXPECT_EQ(verified.value->sourceUserId, idA);
    EXPECT_EQ(verified.value->paid, 10);
    // Verifying only yields a ticket that names the source account; it is this second call, with
    // that ticket, that moves the account and uses up the code.
    DoneReply moved;
    b->RequestMigration(*verified.value, moved.Ok(), moved.Failure());
    Wait(moved);
    ASSERT_TRUE(moved.value);
    // B's game authorises with whatever it had stored: the transfer wins.
    EXPECT_EQ(Authorize(*b, "some-old-id"), idA);
    EXPECT_EQ(BalanceOf(*b).paid, 10);
    EXPECT_FALSE(b->IsDeviceChanged());
    // The code is spent, and A sees its account has moved.
    EXPECT_EQ(Verify(migrationCode, PASSWORD).code, static_cast<int>(SandboxCode::UnknownMigrationCode));
    Engine::Application::SetDataRoot(deviceA.String());
    // Made under A's data root, this instance sees what the old device would see after a restart.
    auto aAgain = Make();
    Authorize(*aAgain, idA);
    EXPECT_TRUE(aAgain->IsDeviceChanged());
    // A forged or replayed ticket moves nothing.
    DoneReply replay;
    b->RequestMigration(*verified.value, replay.Ok(), replay.Failure());
    Wait(replay);
    // The ticket was used up by the first move, so passing the same one again is refused.
    EXPECT_EQ(replay.code, static_cast<int>(SandboxCode::BadMigrationTicket));
}

TEST_F(SandboxTransferTest, FiveFailuresWithinThreeHoursLockUntilTheyAge) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Verify(migrationCode, "wrong").code, static_cast<int>(SandboxCode::WrongMigrationPassword))
            << i;
    // The lock wins over the right password, so a caller learns nothing from the answer while it
    // lasts.
    EXPECT_EQ(Verify(migrationCode, PASSWORD).code, static_cast<int>(SandboxCode::MigrationLocked));
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(2.9));
    EXPECT_EQ(Verify(migrationCode, PASSWORD).code, static_cast<int>(SandboxCode::MigrationLocked));
    // 2.9 + 0.2 = 3.1 hours after the failures, they no longer count. The attempts refused in
    // between must not start the three hours again.
    Engine::Clock::Advance(Engine::TimeSpan::FromHours(0.2));
    auto verified = Verify(migrationCode, PASSWORD);
    EXPECT_TRUE(verified.value) << verified.code;
}

TEST_F(SandboxTransferTest, GuessedCodesLockTheGuessingDevice) {
    // This code belongs to no account, so the failures can only be held against the device that
    // asks. After five of them even a right code and password are turned away.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Verify("NOSUCHCODE", PASSWORD).code, static_cast<int>(SandboxCode::UnknownMigrationCode));
    EXPECT_EQ(Verify(migrationCode, PASSWORD).code, static_cast<int>(SandboxCode::MigrationLocked));
}

TEST_F(SandboxTransferTest, ThePasswordNeverReachesTheStateFilesOrTheLog) {
    (void)Verify(migrationCode, PASSWORD);
    (void)Verify(migrationCode, "another-secret");
    std::size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(settings.folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        const std::string text = ReadAll(entry.path());
        EXPECT_EQ(text.find(PASSWORD), std::string::npos) << entry.path();
        EXPECT_EQ(text.find("another-secret"), std::string::npos) << entry.path();
    }
    // Keeps the loop from passing on a folder with next to nothing in it.
    EXPECT_GE(files, 3u);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.message.find(PASSWORD), std::string::npos);
        // The migration code is looked for in the log only. The state has to keep it in some form,
        // since a new instance over the same folder returns the same code.
        EXPECT_EQ(line.message.find(migrationCode), std::string::npos);
    }
}

TEST_F(SandboxTransferTest, ASocialAccountLinkedToAnotherUserGives8044) {
    DoneReply linked;
    a->RegisterSocialMigration(SocialPlatform::LINE, "line-user", "token-a", linked.Ok(), linked.Failure());
    Wait(linked);
    ASSERT_TRUE(linked.value);
    // Without an id b gets an account of its own, so the LINE user linked by a belongs to somebody
    // else from its point of view.
    Authorize(*b);
    DoneReply taken;
    b->RegisterSocialMigration(SocialPlatform::LINE, "line-user", "token-b", taken.Ok(), taken.Failure());
    Wait(taken);
    EXPECT_EQ(taken.code, 8044);
    // The same social user on another platform is someone else.
    DoneReply other;
    b->RegisterSocialMigration(SocialPlatform::Facebook, "line-user", "token-b", other.Ok(), other.Failure());
    Wait(other);
    EXPECT_TRUE(other.value);
    // A verifies through its link with the right token only.
    Reply<MigrationResult> wrongToken;
    b->VerifySocialMigration(SocialPlatform::LINE, "line-user", "token-b", wrongToken.Success(),
                             wrongToken.Failure());
    Wait(wrongToken);
    EXPECT_EQ(wrongToken.code, static_cast<int>(SandboxCode::SocialNotLinked));
    Reply<MigrationResult> verified;
    b->VerifySocialMigration(SocialPlatform::LINE, "line-user", "token-a", verified.Success(),
                             verified.Failure());
    Wait(verified);
    ASSERT_TRUE(verified.value);
    EXPECT_EQ(verified.value->sourceUserId, idA);
    Reply<std::vector<LinkedAccount>> list;
    a->LinkedSocialAccounts(list.Success(), list.Failure());
    Wait(list);
    // The list also has entries for platforms that are not linked. a linked only LINE, which
    // appears as entry 3 with platform number 4 and status 1; status 0 stands for no link.
    ASSERT_EQ(list.value->size(), 4u);
    EXPECT_EQ((*list.value)[3].platform, 4);
    EXPECT_EQ((*list.value)[3].status, 1);
    EXPECT_EQ((*list.value)[0].status, 0);
}

TEST_F(SandboxPaymentSdkTest, ACorruptStateFileIsReportedAndKept) {
    auto sdk = Make();
    const std::string id = Authorize(*sdk);
    const fs::path file = fs::path(settings.folder) / "accounts" / (id + ".json");
    ASSERT_TRUE(fs::exists(file));
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // Cuts the JSON off after a key, much as a half-finished write would. The block closes the
        // stream, so the text is on disk before it is read back.
        out << "{\"id\": \"" << id << "\", \"paid\": ";
    }
    const std::string spoiled = ReadAll(file);
    Reply<BalanceRecord> balance;
    // This instance had the account open before its file was spoiled, so the error expected here
    // shows that the balance is read from disk again and not answered from memory.
    sdk->Balance(-1, balance.Success(), balance.Failure());
    Wait(balance);
    EXPECT_EQ(balance.code, static_cast<int>(SandboxCode::StateUnreadable));
    DoneReply authorized;
    // A file that cannot be read must not be answered with a fresh account saved under the same
    // id, which would wipe out what is left of the old one. The byte comparison below checks that.
    sdk->Authorize(R"({"playerId":")" + id + R"("})", authorized.Ok(), authorized.Failure());
    Wait(authorized);
    EXPECT_EQ(authorized.code, static_cast<int>(SandboxCode::StateUnreadable));
    EXPECT_EQ(ReadAll(file), spoiled);
    EXPECT_TRUE(log.Contains("cannot be read"));
}

TEST_F(SandboxPaymentSdkTest, NoAnswerArrivesInsideItsCall) {
    auto sdk = Make();
    Authorize(*sdk);
    RegisterAge(*sdk, "1990-01-01", false);
    int answers = 0;
    auto done = [&] { ++answers; };
    auto failed = [&](int, std::string) { ++answers; };
    // Generic, so one lambda converts to OnValue for whatever type a call answers with.
    auto any = [&](auto) { ++answers; };
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Several rows pass bad input on purpose: a failure that could be known at once must still
    // wait for the next frame, just like a success. A game can then finish its own work after the
    // call before any callback runs.
    const Case cases[] = {
        {"Authorize", [&] { sdk->Authorize("not json", done, failed); }},
        {"QueryXUserId", [&] { sdk->QueryXUserId(0, any, failed); }},
        {"UpdateUserToken", [&] { sdk->UpdateUserToken(done, failed); }},
        {"ProductList", [&] { sdk->ProductList(any, failed); }},
        {"QueryOrder", [&] { sdk->QueryOrder("no.such", any, failed); }},
        {"SubmitPayment", [&] { sdk->SubmitPayment(Order{}, done, failed); }},
        {"Balance", [&] { sdk->Balance(-1, any, failed); }},
        {"TransactionHistory", [&] { sdk->TransactionHistory(0, 5, any, failed); }},
        {"RestoreOrders", [&] { sdk->RestoreOrders(done, failed); }},
        {"RegisterAge", [&] { sdk->RegisterAge(false, "bad", done, failed); }},
        {"RequestMigrationCode", [&] { sdk->RequestMigrationCode(false, any, failed); }},
        {"VerifyMigrationCode", [&] { sdk->VerifyMigrationCode("", "", any, failed); }},
        {"ClearSocialMigration",
         [&] { sdk->ClearSocialMigration(SocialPlatform::LINE, "x", "y", any, failed); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answers = 0;
        c.call();
        EXPECT_EQ(answers, 0);
        Step();
        EXPECT_EQ(answers, 1);
        Step(3);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(SandboxPaymentSdkTest, QueryXUserIdRunsOutWith3000WhenNothingIsAuthorised) {
    auto sdk = Make();
    Reply<UserIdRecord> id;
    // The first argument is the number of steps to wait for an authorisation: with 4, the first
    // four steps stay silent and the fifth brings the failure.
    sdk->QueryXUserId(4, id.Success(), id.Failure());
    Step(4);
    EXPECT_EQ(id.answers, 0);
    Step();
    EXPECT_EQ(id.answers, 1);
    EXPECT_EQ(id.code, 3000);
}

TEST_F(SandboxPaymentSdkTest, SignIsBase64HmacSha256UnderTheAppSecret) {
    // Built without Make, which would call Initialize: until then there is no secret, and Sign
    // returns an empty string.
    SandboxPaymentSdk sdk(settings);
    EXPECT_EQ(sdk.Sign("what do ya want for nothing?"), "");
    sdk.Initialize("app", "Jefe", {});
    // Key and message are a widely published HMAC-SHA256 test pair, so the expected value does not
    // depend on the code under test.
    EXPECT_EQ(sdk.Sign("what do ya want for nothing?"), "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST_F(SandboxPaymentSdkTest, DroppingTheSdkDropsItsOwedAnswers) {
    auto sdk = Make();
    int answers = 0;
    sdk->ProductList([&](std::vector<Product>) { ++answers; }, [&](int, std::string) { ++answers; });
    // The answer is still owed at this point. Callbacks often refer to objects that go away
    // together with the SDK, so none may run after it is destroyed.
    sdk.reset();
    Step(3);
    EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace Platform::Payment

namespace Platform::Payment {
namespace {

TEST(SandboxSettings, TheDevContentReadsAndABrokenFileIsAnError) {
    SandboxSettings settings;
    ASSERT_TRUE(settings.LoadContent(DEV_PLATFORM_CONTENT));
    EXPECT_GE(settings.products.size(), 4u);
    // Counts products with an end date, not those with a limitedCount; the content has to hold
    // exactly one.
    int limited = 0;
    for (const auto& product : settings.products) {
        EXPECT_GT(product.price, 0);
        EXPECT_EQ(product.total, product.paid + product.free) << product.storeProductId;
        if (!product.endAt.empty()) {
            ++limited;
            EXPECT_TRUE(Engine::DateTime::ParseExact(product.endAt, "yyyy-MM-dd HH:mm:ss"));
        }
    }
    EXPECT_EQ(limited, 1);
    EXPECT_GT(settings.CapFor(1), 0);
    EXPECT_GT(settings.CapFor(2), settings.CapFor(1));
    // 0 again means no cap, so this group is the least restricted one and not the most.
    EXPECT_EQ(settings.CapFor(3), 0);

    TestSupport::TempDir broken;
    // Text where the price should be a number makes the load fail, while settings.json is valid
    // JSON. Both temporary streams close at the end of their statements, so the files are complete
    // before they are read.
    std::ofstream(broken.Path() / "products.json") << R"({"products": [{"price": "free"}]})";
    std::ofstream(broken.Path() / "settings.json") << "{}";
    // Starts from the loaded settings and not from an empty object, so a failed load that cleared
    // or replaced the products would show in the count.
    SandboxSettings kept = settings;
    EXPECT_FALSE(kept.LoadContent(broken.String()));
    EXPECT_EQ(kept.products.size(), settings.products.size()) << "a failed read changes nothing";
}

}  // namespace
}  // namespace Platform::Payment
