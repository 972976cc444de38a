/*
 * Drives the Orbix wrapper with the sandbox payment SDK against a development server on loopback,
 * covering account transfer, request signatures and purchases. UseDevice stands for an app start:
 * it changes the data root, resets process state and installs a new SDK, while the sandbox folder
 * and the server carry on, which is how one device's work becomes visible to the next. SendAndWait
 * and Await turn callback calls into a result code by stepping frames. The purchase fixture starts
 * the device again with the SDK bridged to the server, then registers a player whose ledger the
 * tests compare with what the SDK reports.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "RecordingPresenter.h"
#include "api/ApiTestSupport.h"
#include "devserver/api/ApiCrypto.h"
#include "devserver/api/Wallet.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserAuthRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"

namespace Orbix {
namespace {

using Platform::Payment::MigrationResult;
using Tools::OrbixSignatureCheck;
using Zelvin::Game::APIManager;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

constexpr const char* PASSWORD = "transfer-pass";

// Two devices (data roots) sharing one sandbox folder, against the dev server on loopback.
class OrbixTransferLoopbackTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        // The same secret as in the LoginConfig keys below: the server checks signatures with it,
        // so the two must change together.
        api.SetOrbixAppSecret("dev-app-secret");
        LoginConfig::SetUrlReader([] {
            return std::optional<OrbixUrlKeys>({"dev-app-id", "dev-app-secret"});
        });
        AppContainer::Bind<OrbixInitConfig>(std::make_shared<LoginConfig>());
        // Comes last because it initialises the wrapper, which by then finds the configuration
        // bound.
        UseDevice(deviceA);
    }
    void TearDown() override {
        // A test may have pointed this at a handler on its own stack, which is gone by now, so it
        // is cleared before anything else is torn down.
        Manager().interruptHandler = nullptr;
        OrbixManeger::SetInstance(nullptr);
        OrbixApi::initialized = false;
        AppContainer::Reset();
        LoginConfig::SetUrlReader(nullptr);
        Platform::Payment::PaymentSdk::Reset();
        ApiLoopbackTest::TearDown();
    }

    // The app starting on another device: its own data root, fresh process state, its own SDK
    // over the shared sandbox folder.
    void UseDevice(const TestSupport::TempDir& root, bool bridged = false) {
        // The root moves before the state is reset, so save data read afresh from here on belongs
        // to this device.
        Engine::Application::SetDataRoot(root.String());
        ApiTest::ResetApiState();
        OrbixManeger::SetInstance(nullptr);
        Manager().SetBaseURL(server.BaseUrl() + "/api");
        Manager().AddEventHandler(&handler);
        Platform::Payment::SandboxSettings settings;
        settings.folder = sandbox.String();
        settings.passwordRounds = 1000;
        if (bridged) {
            EXPECT_TRUE(settings.LoadContent(DEV_PLATFORM_CONTENT));
            // Set after the content is loaded, so this server's address stands whatever the
            // content holds. The port belongs to the running server and can't come from a file.
            settings.gameServerUrl = server.BaseUrl() + "/api/platform";
        }
        Platform::Payment::PaymentSdk::Install(
            std::make_unique<Platform::Payment::SandboxPaymentSdk>(settings));
        OrbixApi::InstallRequestSigner();
        // The SDK and the request signer are in place before the wrapper is initialised.
        OrbixManeger::Instance().Initialize();
    }

    template <class Request>
    int SendAndWait(Request& request) {
        // A result of -1 means no answer yet, so an error ends the wait only with a result of 0 or
        // more. If neither callback comes, the expectation fails and -1 is returned, which no
        // caller takes for success.
        int successes = 0;
        int result = -1;
        request.Send([&](const auto&) { ++successes; },
                     [&](IAPIRequest&, const APIErrorResponseData& error) { result = error.result; });
        EXPECT_TRUE(StepUntil([&] { return successes > 0 || result >= 0; }));
        return successes > 0 ? 0 : result;
    }

    // Runs one wrapper call whose callbacks set `done`; the failure code, 0 on success.
    template <class Start>
    int Await(Start&& start) {
        // The optional keeps "not answered" apart from code 0. Without an answer the expectation
        // fails and the caller gets -1. The callbacks refer to this local, so the call has to
        // answer before Await returns.
        std::optional<int> code;
        start([&] { code = 0; }, [&](int c, std::string) { code = c; });
        EXPECT_TRUE(StepUntil([&] { return code.has_value(); }, 120));
        return code.value_or(-1);
    }

    static OrbixManeger& Orbix() { return OrbixManeger::Instance(); }

    TestSupport::TempDir deviceA;
    TestSupport::TempDir deviceB;
    TestSupport::TempDir sandbox;
    TestSupport::RecordingPresenter presenter;
};

using ApiTest::HeaderForger;

// Walks one account through the whole move: register and issue a code on A, verify and migrate on
// B, then log in on B. The steps depend on each other, so each is asserted before the next begins.
TEST_F(OrbixTransferLoopbackTest, AnAccountMovesToAnotherDeviceWithItsCodeAndPassword) {
    // 1. Device A registers, authorises with the SDK and sets up a transfer.
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"テスト", "山田", "花子"});
    ASSERT_EQ(SendAndWait(*entry), 0);
    const std::string playerA = ZelvinSaveData::Data().playerID;
    ASSERT_FALSE(playerA.empty());
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().Authorized(ok, fail, false); }), 0);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerA) << "the SDK's user id is the player id";
    std::string code;
    ASSERT_EQ(Await([&](auto ok, auto fail) {
                  Orbix().RequestMigrationCode(
                      false,
                      [&code, ok](std::string c) {
                          // Await hands back just a result code, so the migration code leaves
                          // through the captured reference.
                          code = c;
                          ok();
                      },
                      fail);
              }),
              0);
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().RegistMigrationPassword(PASSWORD, ok, fail); }), 0);

    // 2. Device B verifies the code and password and transfers.
    UseDevice(deviceB);
    // B must start without a player; otherwise the matching id further down would prove nothing
    // about the transfer.
    ASSERT_TRUE(ZelvinSaveData::Data().playerID.empty());
    MigrationResult verified;
    ASSERT_EQ(Await([&](auto ok, auto fail) {
                  Orbix().VerifyMigrationCode(
                      code, PASSWORD,
                      [&verified, ok](MigrationResult result) {
                          verified = result;
                          ok();
                      },
                      fail);
              }),
              0);
    EXPECT_EQ(verified.sourceUserId, playerA);
    // Migration takes the verification result, not the code and password, so VerifyMigrationCode
    // has to succeed first.
    ASSERT_EQ(Await([&](auto ok, auto fail) { Orbix().RequestMigration(verified, ok, fail); }), 0);

    // 3. On B the SDK now answers A's player id, and the server takes B as A's device.
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().Authorized(ok, fail, false); }), 0);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerA);
    // Drops the calls made so far, so that the count in step 4 covers just the two requests sent
    // below.
    api.ClearCalls();
    auto authorize = Manager().CreateWithGUIDRequest<API::UserAuthRequest>().Value();
    ASSERT_EQ(SendAndWait(*authorize), 0);
    auto login = Manager().CreateSessionCreateRequest();
    ASSERT_TRUE(login.Ok());
    ASSERT_EQ(SendAndWait(*login.Value()), 0);
    auto player = api.FindPlayer(playerA);
    ASSERT_TRUE(player);
    // DeviceID is read while B is the active device, so a match means the server has replaced A's
    // device id with B's.
    EXPECT_EQ(player->deviceId, ZelvinSaveData::Data().DeviceID());
    // A registered but never created a session, so the single login is B's.
    EXPECT_EQ(player->loginCount, 1);
    EXPECT_EQ(player->nickName, "テスト");

    // 4. Every request of B carried a platform signature the server accepted.
    auto calls = api.Calls();
    // The authorisation and the session creation. Fixing the count also keeps the loop below from
    // passing on an empty list.
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        SCOPED_TRACE(call.endpoint);
        EXPECT_EQ(call.playerIdHeader, playerA);
        EXPECT_EQ(call.orbixSignature, OrbixSignatureCheck::Valid);
        EXPECT_EQ(call.result, 0);
    }
}

TEST_F(OrbixTransferLoopbackTest, AForgedPlatformSignatureIsRefused) {
    HeaderForger forged("X-ORBIX-SIGNATURE", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    // The manager keeps a pointer to this local handler until TearDown clears it.
    Manager().interruptHandler = &forged;
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"a", "b", "c"});
    const int result = SendAndWait(*entry);
    // The test accepts any code from 10000 to 19999 and leaves the exact reason to the server's
    // own check below.
    EXPECT_GE(result, 10000);
    EXPECT_LT(result, 20000);
    // Guards the call to back(), which is undefined on an empty list. It also shows that the
    // request reached the server and was refused there.
    ASSERT_FALSE(api.Calls().empty());
    EXPECT_EQ(api.Calls().back().orbixSignature, OrbixSignatureCheck::Invalid);
    // The refusal must come before the registration has any effect.
    EXPECT_EQ(api.PlayerCount(), 0u);
}

// The sandbox confirming purchases with the dev server's receipt route and reading its ledger.
class OrbixPurchaseLoopbackTest : public OrbixTransferLoopbackTest {
protected:
    // The base SetUp has already started device A without the bridge, so A is started again with
    // it. Player registration follows that restart, and a failed assertion here makes GoogleTest
    // skip the test body.
    void SetUp() override {
        OrbixTransferLoopbackTest::SetUp();
        ASSERT_TRUE(api.LoadPlatformProducts(std::string(DEV_PLATFORM_CONTENT) + "/products.json"));
        UseDevice(deviceA, true);
        auto entry = Manager().CreateRegisterRequest().Value();
        entry->SetData({"テスト", "山田", "花子"});
        ASSERT_EQ(SendAndWait(*entry), 0);
        player = ZelvinSaveData::Data().playerID;
        ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().Authorized(ok, fail, false); }), 0);
        ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().RegistAge("1990-01-01", ok, fail); }), 0);
    }

    // Orders and pays a pack; the failure code, 0 on success.
    int Buy(const std::string& productId) {
        // Ordering and paying are separate calls, and the order from the first feeds the second. A
        // failed order is reported by the expectation and returns -1, so any other failure code
        // comes from the payment. With the receipt route down, for example, the order still
        // succeeds and PaymentSubmit gives the code.
        std::optional<Platform::Payment::Order> order;
        EXPECT_EQ(Await([&](auto ok, auto fail) {
                      Orbix().PurchaseOrder(
                          productId,
                          [&order, ok](Platform::Payment::Order o) {
                              order = o;
                              ok();
                          },
                          [fail] { fail(16002, ""); }, fail);
                  }),
                  0);
        if (!order) return -1;
        return Await([&](auto ok, auto fail) { Orbix().PaymentSubmit(*order, ok, fail, false); });
    }

    Platform::Payment::BalanceRecord Balance() {
        // Starts at -1 so that a balance that never arrives can't pass for an empty one.
        Platform::Payment::BalanceRecord balance{-1, -1, -1};
        bool done = false;
        Orbix().Balance([&](Platform::Payment::BalanceRecord b) {
            balance = b;
            done = true;
        });
        EXPECT_TRUE(StepUntil([&] { return done; }, 300));
        return balance;
    }

    // A player without a ledger counts as 0, the same as one who has bought nothing.
    std::int64_t ServerPaid() const {
        auto ledger = api.Ledger(player);
        return ledger ? ledger->paid : 0;
    }

    std::string player;
};

// The pack gives 300 paid and 10 free diamonds, 310 in total. Ledger, balance and history must
// agree on it.
TEST_F(OrbixPurchaseLoopbackTest, APurchaseIsCreditedOnceOnTheServersLedger) {
    ASSERT_EQ(Buy("jp.dev.diamond.310"), 0);
    EXPECT_EQ(ServerPaid(), 300);
    EXPECT_EQ(api.Ledger(player)->free, 10);
    auto balance = Balance();
    EXPECT_EQ(balance.paid, 300);
    EXPECT_EQ(balance.free, 10);
    EXPECT_EQ(balance.total, 310);
    // Restoring with nothing pending still succeeds. A second credit would show as 600 on the
    // ledger.
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().RestoreOrder(ok, fail); }), 0);
    EXPECT_EQ(ServerPaid(), 300) << "nothing was left to restore";

    Platform::Payment::HistoryRecord history;
    // The history call is given no failure callback, so a failure would surface as a wait that
    // runs out and a code of -1.
    ASSERT_EQ(Await([&](auto ok, auto) {
                  Orbix().TransactionHistory(
                      [&history, ok](Platform::Payment::HistoryRecord h) {
                          history = h;
                          ok();
                      },
                      0, 10);
              }),
              0);
    ASSERT_EQ(history.transactions.size(), 1u);
    EXPECT_EQ(history.transactions[0].paid, 300);
}

// After a purchase the game spends on the server: the SDK's balance is the server's Currency and
// its history lists the spend above the purchase, each with its reason.
TEST_F(OrbixPurchaseLoopbackTest, TheBalanceAndHistoryFollowTheServersSpending) {
    ASSERT_EQ(Buy("jp.dev.diamond.310"), 0);
    // Changes the server's state directly, so the client can learn of the spend only by asking. A
    // failed assertion inside the lambda leaves the lambda alone, and the checks below still run.
    api.EditGameState(player, [](Tools::DevGameState& state) {
        ASSERT_TRUE(
            Tools::Wallet::SpendDiamonds(state.user, 50, false, "プラチナガチャ", "2026-12-20 12:00:00"));
    });
    const auto balance = Balance();
    // Free diamonds go first.
    EXPECT_EQ(balance.total, 260);
    // Spending 50 from 300 paid and 10 free takes the 10 free first and the other 40 from paid,
    // which leaves 260 and 0.
    EXPECT_EQ(balance.paid, 260);
    EXPECT_EQ(balance.free, 0);
    EXPECT_EQ(balance.paid, api.Ledger(player)->paid);
    EXPECT_EQ(balance.free, api.Ledger(player)->free);

    Platform::Payment::HistoryRecord history;
    ASSERT_EQ(Await([&](auto ok, auto) {
                  Orbix().TransactionHistory(
                      [&history, ok](Platform::Payment::HistoryRecord h) {
                          history = h;
                          ok();
                      },
                      0, 100);
              }),
              0);
    ASSERT_EQ(history.transactions.size(), 2u);
    EXPECT_EQ(history.transactions[0].reason, "プラチナガチャ");
    // The same split seen as a transaction: spends are negative, and -40 and -10 add up to the 50
    // spent.
    EXPECT_EQ(history.transactions[0].paid, -40);
    EXPECT_EQ(history.transactions[0].free, -10);
    EXPECT_EQ(history.transactions[1].reason, "ダイヤ購入");
    EXPECT_EQ(history.transactions[1].paid, 300);
    EXPECT_EQ(history.transactions[1].free, 10);
}

TEST_F(OrbixPurchaseLoopbackTest, APurchaseMadeWhileTheServerIsDownIsRestoredLaterOnce) {
    // The fault is used up by the purchase's own receipt call, so the restore below reaches a
    // working route.
    server.InjectFault(Tools::DevFault::WithStatus("*/platform/receipt", 503, 1));
    EXPECT_EQ(Buy("jp.dev.diamond.310"), static_cast<int>(Platform::Payment::SandboxCode::ServerUnreachable));
    EXPECT_EQ(ServerPaid(), 0);
    bool unfinished = false;
    Platform::Payment::PaymentSdk::Get().IsTransactionUnfinished([&](bool u) { unfinished = u; }, {});
    // The answer comes through a callback, so a few frames pass before the flag is read.
    Step(2);
    EXPECT_TRUE(unfinished);

    // The first round delivers the pending purchase and takes the ledger from 0 to 300. The second
    // finds nothing left and must leave it at 300, without a popup in either round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        presenter.Clear();
        // The callback says only that the restore has ended, not how it went, so the ledger is
        // what proves the credit.
        ASSERT_EQ(Await([](auto ok, auto) { Orbix().ConfirmRestoreTransaction([ok] { ok(); }); }), 0);
        EXPECT_EQ(ServerPaid(), 300);
        EXPECT_TRUE(presenter.popups.empty());
    }
    EXPECT_EQ(Balance().total, 310);
}

TEST_F(OrbixPurchaseLoopbackTest, TheReceiptRouteChecksSignaturePlayerAndAmountsAndCreditsEachReceiptOnce) {
    // Signs exactly the bytes it sends, so a refusal with another secret is down to the key and
    // not to a changed body.
    auto post = [&](const std::string& body, const std::string& secret) {
        Engine::WebRequest request(server.BaseUrl() + "/api/platform/receipt", "POST");
        request.SetRequestHeader("X-ORBIX-SIGNATURE", Tools::ApiCrypto::HmacSha256Base64(secret, body));
        request.SetUploadData(body);
        EXPECT_TRUE(request.Send());
        EXPECT_TRUE(StepUntil([&] { return request.IsDone(); }));
        return Engine::Json::parse(request.Text());
    };
    // Product, price and free amount stay fixed, so a row differs from a good receipt just in the
    // field it tests. A paid amount of 300 fits the product and 30000 does not.
    auto receipt = [&](const std::string& id, const std::string& who, int paid) {
        return Engine::Json{{"receiptId", id},
                            {"playerId", who},
                            {"storeProductId", "jp.dev.diamond.310"},
                            {"price", 610},
                            {"paid", paid},
                            {"free", 10},
                            {"dateTime", "2026-01-01 00:00:00"},
                            {"reason", "購入"}}
            .dump();
    };
    // The credited flag is compared only when the result is 0. The paidAfter field is the ledger's
    // running total, not the row's own amount.
    struct Case {
        const char* name;
        std::string body;
        const char* secret;
        int result;
        bool credited;
        std::int64_t paidAfter;
    };
    // The rows share one ledger and depend on their order: r-1 brings it to 300, its repeat leaves
    // it there, r-2 makes it 600 and the three refusals change nothing. A repeated receipt is
    // still answered with 0, so sending it again is no error for the client.
    const Case cases[] = {
        {"first", receipt("r-1", player, 300), "dev-app-secret", 0, true, 300},
        {"repeated", receipt("r-1", player, 300), "dev-app-secret", 0, false, 300},
        {"another", receipt("r-2", player, 300), "dev-app-secret", 0, true, 600},
        {"wrong secret", receipt("r-3", player, 300), "guess", 10403, false, 600},
        {"unknown player", receipt("r-4", "nobody", 300), "dev-app-secret", 10404, false, 600},
        {"inflated amount", receipt("r-5", player, 30000), "dev-app-secret", 10409, false, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto answer = post(c.body, c.secret);
        EXPECT_EQ(answer["result"], c.result);
        if (c.result == 0) {
            EXPECT_EQ(answer["credited"], c.credited);
        }
        EXPECT_EQ(ServerPaid(), c.paidAfter);
    }
}

}  // namespace
}  // namespace Orbix
