/*
 * Drives OrbixManeger against a fake SDK, a fake social login and a fake presenter, and checks the
 * exact order of loading, popup and callback events. A test scripts the answers, calls the
 * manager, steps frames and then compares presenter->events. The interface events and the test's
 * own callbacks land in that one list, which is what makes their relative order checkable. Two
 * tables cover the plain operations; single tests cover initialisation, arguments sent to the SDK,
 * the stored player id, device changes, product list routines and age checks.
 */
#include "net/platform/OrbixManeger.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "Core/Application.h"
#include "Json/Json.h"
#include "OrbixTestSupport.h"
#include "Time/DateTime.h"
#include "app/MainThreadDelegator.h"
#include "net/platform/OrbixErrorManager.h"

namespace Orbix {
namespace {

using Platform::Payment::AgeRecord;
using Platform::Payment::AlertSettingRecord;
using Platform::Payment::BalanceRecord;
using Platform::Payment::HistoryRecord;
using Platform::Payment::LinkedAccount;
using Platform::Payment::MigrationResult;
using Platform::Payment::Order;
using Platform::Payment::Product;
using Platform::Payment::PurchaseAlertRecord;
using Platform::Payment::SocialPlatform;
using Platform::Payment::UserIdRecord;
using Platform::SocialLogin::SocialAccount;
using TestSupport::ScriptedAnswer;
using Events = std::vector<std::string>;

class OrbixManegerTest : public OrbixTest::OrbixFakeTest {};

// The presenter notes a popup as its title after a prefix, so this string matches an error under
// the default title whatever its text says.
constexpr const char* ERROR_POPUP = "Popup:エラー";

// One operation over the fake: the SDK answers are scripted to arrive on frame 3, so nothing but
// what the call itself does may show before then.
struct Row {
    const char* name;
    // Pairs of operation name and answer. A chained operation lists one pair for each step it is
    // expected to reach.
    std::vector<std::pair<const char*, ScriptedAnswer>> script;
    std::function<void(OrbixManeger&, OrbixTest::OrbixFakeTest&)> call;
    // Events expected once the call returns and still on frame 2. afterAnswers is the complete
    // list, so it repeats these entries at its start.
    Events afterCall;
    Events afterAnswers;
};

class OrbixOperationTable : public OrbixManegerTest {
protected:
    // Rows share one fixture and run in order. The presenter is cleared for each row, but the
    // fakes and the manager are not rebuilt, so a row must not leave an operation pending for the
    // next one.
    void Run(const std::vector<Row>& rows) {
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            presenter->Clear();
            // Taken by value because the rows are const and the delay is changed on the copy.
            for (auto answer : row.script) {
                if (answer.second.kind != ScriptedAnswer::Kind::Never) answer.second.frames = 3;
                // A row names only the operation, so both fakes receive the script; Login is
                // answered by the social fake, and operations such as Balance by the SDK fake.
                sdk->Script(answer.first, answer.second);
                social->Script(answer.first, answer.second);
            }
            row.call(Orbix(), *this);
            EXPECT_EQ(presenter->events, row.afterCall);
            // Answers are due on frame 3, so after two frames the list must be unchanged. The 20
            // frames that follow leave room for chains: two answers of 3 frames each need about 6.
            // The last 10 catch a callback that fires a second time.
            Step(2);
            EXPECT_EQ(presenter->events, row.afterCall) << "answered before the SDK did";
            Step(20);
            EXPECT_EQ(presenter->events, row.afterAnswers);
            // The state is checked besides the events, because some rows hide an indicator they
            // did not show, so counting shows against hides would not work.
            EXPECT_EQ(presenter->loadingShown, false);
            Step(10);
            EXPECT_EQ(presenter->events, row.afterAnswers) << "answered more than once";
        }
    }
};

// Where an operation shows the indicator, it must be hidden before the popup or the callback, so
// that neither appears underneath it. Operations without a failure callback report errors through
// the popup.
TEST_F(OrbixOperationTable, PurchasesAndBalanceKeepTheirLoadingPopupAndCallbackOrder) {
    Order caution;
    caution.needsCaution = true;
    // PaymentSubmit with its last argument true shows no indicator, yet a failure still hides it,
    // shows the popup and then calls the failure callback. Balance and UnfinishedOrder likewise
    // stay silent until they fail. RestoreOrder hands its failure to the caller with no popup.
    // ConfirmRestoreTransaction reports success even when the question or the restore fails: the
    // popup comes first, then a second HideLoading, then success, so its callback means the check
    // is over and not that an order was restored.
    const std::vector<Row> rows = {
        {"PurchaseAlert ok",
         {{"PurchaseAlert", ScriptedAnswer::Value(PurchaseAlertRecord{true})}},
         [](auto& o, auto& t) {
             // The template keyword is needed because the type of t is deduced; without it the
             // compiler would read the angle bracket as less-than.
             o.PurchaseAlert(Product{}, t.template NoteValue<PurchaseAlertRecord>("success"));
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"PurchaseAlert fails",
         {{"PurchaseAlert", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.PurchaseAlert(Product{}, t.template NoteValue<PurchaseAlertRecord>("success"));
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP}},
        {"PurchaseAlertSetting ok",
         {{"PurchaseAlertSetting", ScriptedAnswer::Value(AlertSettingRecord{true, 12000.5})}},
         [](auto& o, auto& t) {
             // The callback runs frames after this lambda has returned, so it carries its own copy
             // of the presenter pointer. The fixture owns the presenter and outlives the row.
             o.PurchaseAlertSetting([p = t.presenter.get()](bool alert, double threshold) {
                 // std::to_string prints the flag as 1 and the threshold with six decimals, so
                 // 12000.5 is expected as 12000.500000.
                 p->Note("success:" + std::to_string(alert) + ":" + std::to_string(threshold));
             });
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success:1:12000.500000"}},
        {"PurchaseAlertSetting fails",
         {{"PurchaseAlertSetting", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.PurchaseAlertSetting([p = t.presenter.get()](bool, double) { p->Note("success"); });
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP}},
        {"UpdatePurchaseAlertSetting ok",
         {{"UpdatePurchaseAlertSetting", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.UpdatePurchaseAlertSetting(false, t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"UpdatePurchaseAlertSetting fails",
         {{"UpdatePurchaseAlertSetting", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.UpdatePurchaseAlertSetting(false, t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP}},
        {"PurchaseOrder order",
         {{"QueryOrder", ScriptedAnswer::Value(Order{})}},
         [](auto& o, auto& t) {
             o.PurchaseOrder("gem", t.template NoteValue<Order>("success"), t.Note("exceeded"),
                             t.NoteFailure());
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"PurchaseOrder caution order",
         {{"QueryOrder", ScriptedAnswer::Value(caution)}},
         [](auto& o, auto& t) {
             o.PurchaseOrder(
                 "gem",
                 [p = t.presenter.get()](Order order) {
                     // The caution flag does not change the route: the order still reaches the
                     // success callback, and the caller has to look at needsCaution itself.
                     p->Note("caution:" + std::to_string(order.needsCaution));
                 },
                 t.Note("exceeded"), t.NoteFailure());
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "caution:1"}},
        {"PurchaseOrder 16002",
         {{"QueryOrder", ScriptedAnswer::Failure(16002, "cap")}},
         [](auto& o, auto& t) {
             // Code 16002 goes to the exceeded callback and skips the failure one. Code 16003 in
             // the next row takes the failure callback with its code and text. Neither shows a
             // popup, so telling the player is left to the caller.
             o.PurchaseOrder("gem", t.template NoteValue<Order>("success"), t.Note("exceeded"),
                             t.NoteFailure());
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "exceeded"}},
        {"PurchaseOrder other code",
         {{"QueryOrder", ScriptedAnswer::Failure(16003, "no product")}},
         [](auto& o, auto& t) {
             o.PurchaseOrder("gem", t.template NoteValue<Order>("success"), t.Note("exceeded"),
                             t.NoteFailure());
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "failure:16003:no product"}},
        {"PaymentSubmit ok",
         {{"SubmitPayment", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.PaymentSubmit(Order{}, t.Note("success"), t.NoteFailure(), false); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"PaymentSubmit manual ok",
         {{"SubmitPayment", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.PaymentSubmit(Order{}, t.Note("success"), t.NoteFailure(), true); },
         {},
         {"success"}},
        {"PaymentSubmit manual fails",
         {{"SubmitPayment", ScriptedAnswer::Failure(17100, "cancel")}},
         [](auto& o, auto& t) { o.PaymentSubmit(Order{}, t.Note("success"), t.NoteFailure(), true); },
         {},
         {"HideLoading", ERROR_POPUP, "failure:17100:cancel"}},
        {"Balance ok",
         {{"Balance", ScriptedAnswer::Value(BalanceRecord{3, 2, 1})}},
         [](auto& o, auto& t) { o.Balance(t.template NoteValue<BalanceRecord>("success")); },
         {},
         {"success"}},
        {"Balance fails",
         {{"Balance", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.Balance(t.template NoteValue<BalanceRecord>("success")); },
         {},
         {"HideLoading", ERROR_POPUP}},
        {"TransactionHistory ok",
         {{"TransactionHistory", ScriptedAnswer::Value(HistoryRecord{})}},
         [](auto& o, auto& t) {
             // The two numbers are offset and then limit; TheBalanceIsAskedWithMinusOne checks
             // that they reach the SDK in that order.
             o.TransactionHistory(t.template NoteValue<HistoryRecord>("success"), 10, 20);
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"TransactionHistory fails",
         {{"TransactionHistory", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.TransactionHistory(t.template NoteValue<HistoryRecord>("success"), 10, 20);
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP}},
        {"RestoreOrder ok",
         {{"RestoreOrders", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.RestoreOrder(t.Note("success"), t.NoteFailure()); },
         {},
         {"success"}},
        {"RestoreOrder fails",
         {{"RestoreOrders", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.RestoreOrder(t.Note("success"), t.NoteFailure()); },
         {},
         {"failure:500:x"}},
        {"ConfirmRestoreTransaction nothing unfinished",
         {{"IsTransactionUnfinished", ScriptedAnswer::Value(false)}},
         [](auto& o, auto& t) { o.ConfirmRestoreTransaction(t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"ConfirmRestoreTransaction restored",
         {{"IsTransactionUnfinished", ScriptedAnswer::Value(true)},
          {"RestoreOrders", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.ConfirmRestoreTransaction(t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "success"}},
        {"ConfirmRestoreTransaction restore fails",
         {{"IsTransactionUnfinished", ScriptedAnswer::Value(true)},
          {"RestoreOrders", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.ConfirmRestoreTransaction(t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP, "HideLoading", "success"}},
        {"ConfirmRestoreTransaction question fails",
         {{"IsTransactionUnfinished", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.ConfirmRestoreTransaction(t.Note("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP, "HideLoading", "success"}},
        {"UnfinishedOrder ok",
         {{"UnfinishedOrder", ScriptedAnswer::Value(Order{})}},
         [](auto& o, auto& t) { o.UnfinishedOrder(t.template NoteValue<Order>("success")); },
         {},
         {"success"}},
        {"UnfinishedOrder fails",
         {{"UnfinishedOrder", ScriptedAnswer::Failure(17002, "x")}},
         [](auto& o, auto& t) { o.UnfinishedOrder(t.template NoteValue<Order>("success")); },
         {},
         {"HideLoading", ERROR_POPUP}},
        {"GetUserAge ok",
         {{"VerifyAge", ScriptedAnswer::Value(AgeRecord{2})}},
         [](auto& o, auto& t) {
             // The callback notes the group itself, so the row proves the record arrives
             // unchanged: a scripted 2 must come out as group:2.
             o.GetUserAge(
                 [p = t.presenter.get()](AgeRecord age) { p->Note("group:" + std::to_string(age.group)); });
         },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", "group:2"}},
        {"GetUserAge fails",
         {{"VerifyAge", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) { o.GetUserAge(t.template NoteValue<AgeRecord>("success")); },
         {"ShowLoading"},
         {"ShowLoading", "HideLoading", ERROR_POPUP}},
    };
    Run(rows);
}

// These operations leave the indicator alone while they wait, so afterCall is empty throughout.
// Those that take a failure callback pass code and text to it without a popup.
// RequestMigration3rdPartyUserAccount and UnRegist3PartsMigration take none, so their failures
// hide the indicator and show the popup, and the success callback does not run.
TEST_F(OrbixOperationTable, TransfersAndSocialAccountsShowNoLoading) {
    // Shared by the rows that log in first; its user id is what the account callbacks are expected
    // to report.
    const SocialAccount account{"line-user", "token"};
    const std::vector<Row> rows = {
        {"RequestMigrationCode ok",
         {{"RequestMigrationCode", ScriptedAnswer::Value(std::string("CODE"))}},
         [](auto& o, auto& t) {
             o.RequestMigrationCode(
                 true, [p = t.presenter.get()](std::string code) { p->Note("code:" + code); },
                 t.NoteFailure());
         },
         {},
         {"code:CODE"}},
        {"RequestMigrationCode fails",
         {{"RequestMigrationCode", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.RequestMigrationCode(false, t.template NoteValue<std::string>("success"), t.NoteFailure());
         },
         {},
         {"failure:500:x"}},
        {"RegistMigrationPassword fails",
         {{"RegisterMigrationPassword", ScriptedAnswer::Failure(7006, "x")}},
         [](auto& o, auto& t) { o.RegistMigrationPassword("pw", t.Note("success"), t.NoteFailure()); },
         {},
         {"failure:7006:x"}},
        {"VerifyMigrationCode 7005",
         {{"VerifyMigrationCode", ScriptedAnswer::Failure(7005, "locked")}},
         [](auto& o, auto& t) {
             // Code 7005 gets no special route here: the caller receives it like another failure
             // and has to tell it apart by the number.
             o.VerifyMigrationCode("c", "p", t.template NoteValue<MigrationResult>("success"),
                                   t.NoteFailure());
         },
         {},
         {"failure:7005:locked"}},
        {"Vierfy3rdPartsMigrationCode ok",
         {{"VerifySocialMigration", ScriptedAnswer::Value(MigrationResult{"src", 0, 0, ""})}},
         [](auto& o, auto& t) {
             // The first member of MigrationResult is sourceUserId, so the scripted src must come
             // back as from:src.
             o.Vierfy3rdPartsMigrationCode(
                 SocialPlatform::LINE, "a", "t",
                 [p = t.presenter.get()](MigrationResult r) { p->Note("from:" + r.sourceUserId); },
                 t.NoteFailure());
         },
         {},
         {"from:src"}},
        {"RequestMigration ok",
         {{"RequestMigration", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.RequestMigration(MigrationResult{}, t.Note("success"), t.NoteFailure()); },
         {},
         {"success"}},
        {"RequestMigration3rdPartyUserAccount fails",
         {{"LinkedSocialAccounts", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.RequestMigration3rdPartyUserAccount(
                 t.template NoteValue<std::vector<LinkedAccount>>("success"));
         },
         {},
         {"HideLoading", ERROR_POPUP}},
        {"UnRegist3PartsMigration ok",
         {{"UnregisterSocialMigration", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) { o.UnRegist3PartsMigration(SocialPlatform::Facebook, t.Note("success")); },
         {},
         {"success"}},
        {"UnRegist3PartsMigration fails",
         {{"UnregisterSocialMigration", ScriptedAnswer::Failure(8001, "x")}},
         [](auto& o, auto& t) { o.UnRegist3PartsMigration(SocialPlatform::Facebook, t.Note("success")); },
         {},
         {"HideLoading", ERROR_POPUP}},
        {"SocialLogin ok",
         {{"Login", ScriptedAnswer::Value(account)}},
         [](auto& o, auto& t) {
             o.SocialLogin(
                 SocialPlatform::LINE,
                 [p = t.presenter.get()](SocialAccount a) { p->Note("account:" + a.userId); },
                 t.NoteFailure());
         },
         {},
         {"account:line-user"}},
        {"SocialRegist ok",
         {{"Login", ScriptedAnswer::Value(account)}, {"RegisterSocialMigration", ScriptedAnswer::Done()}},
         [](auto& o, auto& t) {
             // Two steps run in turn, Login and then RegisterSocialMigration, each answered 3
             // frames after it is asked. The caller gets the account from the login, but only once
             // the registration has succeeded.
             o.SocialRegist(
                 SocialPlatform::LINE,
                 [p = t.presenter.get()](SocialAccount a) { p->Note("account:" + a.userId); },
                 t.NoteFailure());
         },
         {},
         {"account:line-user"}},
        {"SocialRegist 8044",
         {{"Login", ScriptedAnswer::Value(account)},
          {"RegisterSocialMigration", ScriptedAnswer::Failure(8044, "taken")}},
         [](auto& o, auto& t) {
             // The login has succeeded by now, yet the account callback must not run, because the
             // registration after it failed. Code 8044 passes through unchanged, as does 500 in
             // the next row, so the caller can tell the two apart.
             o.SocialRegist(SocialPlatform::LINE, t.template NoteValue<SocialAccount>("account"),
                            t.NoteFailure());
         },
         {},
         {"failure:8044:taken"}},
        {"SocialRegist other code",
         {{"Login", ScriptedAnswer::Value(account)},
          {"RegisterSocialMigration", ScriptedAnswer::Failure(500, "x")}},
         [](auto& o, auto& t) {
             o.SocialRegist(SocialPlatform::LINE, t.template NoteValue<SocialAccount>("account"),
                            t.NoteFailure());
         },
         {},
         {"failure:500:x"}},
        {"ClearMigration ok",
         {{"Login", ScriptedAnswer::Value(account)},
          {"ClearSocialMigration", ScriptedAnswer::Value(std::string("done"))}},
         [](auto& o, auto& t) {
             // The text handed over is the answer of ClearSocialMigration, while the login before
             // it only supplies the account.
             o.ClearMigration(
                 SocialPlatform::LINE, [p = t.presenter.get()](std::string text) { p->Note("text:" + text); },
                 t.NoteFailure());
         },
         {},
         {"text:done"}},
        {"ClearMigration login fails",
         {{"Login", ScriptedAnswer::Failure(2, "login")}},
         [](auto& o, auto& t) {
             // A failed login ends the chain: no answer is scripted for ClearSocialMigration, and
             // the login's own code 2 and text reach the caller.
             o.ClearMigration(SocialPlatform::LINE, t.template NoteValue<std::string>("text"),
                              t.NoteFailure());
         },
         {},
         {"failure:2:login"}},
    };
    Run(rows);
}

TEST_F(OrbixManegerTest, RegistrationHandsTheSocialAccountsIdAndTokenToTheSdk) {
    social->Script("Login", ScriptedAnswer::Value(SocialAccount{"line-user", "line-token"}));
    Orbix().SocialRegist(SocialPlatform::LINE, NoteValue<SocialAccount>("account"), NoteFailure());
    // Enough frames for both the login and the registration that follows it, at the fakes' default
    // delay.
    Step(5);
    ASSERT_EQ(sdk->CountOf("RegisterSocialMigration"), 1);
    // The registration is the last SDK call of the chain, so back() is the one to inspect.
    auto args = Engine::Json::parse(sdk->Calls().back().arguments);
    // The platform is sent as a number: LINE is 4 here, and Facebook is 1 in the logout test
    // below. Changing the enum's values would change what the SDK receives.
    EXPECT_EQ(args["platform"], 4);
    EXPECT_EQ(args["userId"], "line-user");
    EXPECT_EQ(args["accessToken"], "line-token");
}

TEST_F(OrbixManegerTest, AFailedSocialLoginLogsOutBeforeTheCallerHears) {
    social->Script("Login", ScriptedAnswer::Failure(17, "no network"));
    Orbix().SocialLogin(SocialPlatform::Facebook, NoteValue<SocialAccount>("account"),
                        [this](int code, std::string) {
                            // The logout count is read inside the callback, so the text records
                            // how many logouts had happened by that moment. A logout made after
                            // the callback would read "after 0 logout".
                            presenter->Note("failure:" + std::to_string(code) + " after " +
                                            std::to_string(social->CountOf("Logout")) + " logout");
                        });
    Step(3);
    EXPECT_EQ(presenter->events, (Events{"failure:17 after 1 logout"}));
    // The last social call is the logout, and it must name the same platform as the login that
    // failed.
    EXPECT_EQ(social->Calls().back().arguments, R"({"platform":1})");
}

TEST_F(OrbixManegerTest, InitializeTwiceInitialisesTheSdkOnce) {
    EXPECT_FALSE(Orbix().Initialized());
    Orbix().Initialize();
    Orbix().Initialize();
    EXPECT_TRUE(Orbix().Initialized());
    ASSERT_EQ(sdk->CountOf("Initialize"), 1);
    auto args = Engine::Json::parse(sdk->Calls()[0].arguments);
    EXPECT_EQ(args["appId"], "dev-app-id");
    EXPECT_EQ(args["appSecret"], "dev-app-secret");
    // The config's map is passed on as a JSON object, so a new key in PaymentConfigKeys would also
    // have to be added here.
    EXPECT_EQ(args["configKeys"], (Engine::Json{{"storeType", "google"}}));
    // Reset forgets it and drops the SDK's authorisation.
    Orbix().Reset();
    // Reset has to clear the flag as well as the authorisation; otherwise the Initialize below
    // would return early and the count would stay at 1.
    EXPECT_FALSE(Orbix().Initialized());
    EXPECT_EQ(sdk->CountOf("ResetAuthorization"), 1);
    Orbix().Initialize();
    EXPECT_EQ(sdk->CountOf("Initialize"), 2);
}

TEST_F(OrbixManegerTest, LoginInitialisesAuthorisesOnceAndThePassThroughsAskTheSdk) {
    Zelvin::Game::ZelvinSaveData::Data().playerID = "p-1";
    Orbix().Login(Note("login"));
    // This call arrives while the first authorisation is still pending. It sends nothing to the
    // SDK, and its callback is not kept: "login again" appears in neither event list below.
    Orbix().Login(Note("login again"));
    EXPECT_EQ(sdk->Operations(), (std::vector<std::string>{"Initialize", "DeviceUuid", "Authorize"}));
    // The payload is JSON text held as a string inside the JSON arguments, so it is compared as
    // text, including its exact spacing.
    EXPECT_EQ(Engine::Json::parse(sdk->Calls()[2].arguments)["payload"], R"({"playerId":"p-1"})");
    Step(3);
    EXPECT_EQ(presenter->events, (Events{"login"}));

    // These flags are set on the fake directly, so the two getters can return true only by asking
    // the SDK and not by reading state of the manager.
    sdk->authorized = true;
    sdk->deviceChanged = true;
    EXPECT_TRUE(Orbix().IsAuthorize());
    EXPECT_TRUE(Orbix().IsDeviceChanged());
    sdk->Script("QueryXUserId", ScriptedAnswer::Value(UserIdRecord{"u-7"}));
    Orbix().GetUserId([this](UserIdRecord id) { presenter->Note("id:" + id.ToString()); }, NoteFailure());
    // The caller passes no retry count; the manager adds the 4. The call is recorded when it is
    // made, so it can be read before frames are stepped.
    EXPECT_EQ(sdk->Calls().back().arguments, R"({"retryCount":4})");
    Orbix().UpdateUserToken(Note("token"), NoteFailure());
    Step(3);
    EXPECT_EQ(presenter->events, (Events{"login", "id:u-7", "token"}));
}

TEST_F(OrbixManegerTest, InitializeWithoutABoundConfigIsAnErrorNotACrash) {
    AppContainer::Reset();
    Orbix().Initialize();
    EXPECT_FALSE(Orbix().Initialized());
    EXPECT_EQ(sdk->CountOf("Initialize"), 0);
    // Authorized initialises on its own, so it meets the same missing config and reports 1001
    // inside the call. No Step is needed before the events are read.
    Orbix().Authorized(Note("success"), NoteFailure(), false);
    ASSERT_EQ(presenter->events.size(), 1u);
    // rfind with start position 0 can match only at the beginning, which makes this a prefix test.
    // The text after the code is left open.
    EXPECT_EQ(presenter->events[0].rfind("failure:1001:", 0), 0u);
}

// Authorized runs in three stages: it sends the stored player id as the payload, asks the SDK for
// the user id, then saves that id. A failure at a stage ends the run and leaves the stored id as
// it was. An empty user id counts as a failure with code 3000, so p-9 is not overwritten by
// nothing.
TEST_F(OrbixManegerTest, AuthorizedSendsTheStoredIdAndStoresTheSdksUserId) {
    struct Case {
        const char* name;
        // Player id on disk before the call. An empty one is still sent, as an empty string in the
        // payload.
        const char* stored;
        // Switches the loading indicator and the error popup on. The failure callback runs either
        // way, after the popup if there is one.
        bool isShow;
        ScriptedAnswer authorize;
        // The case whose authorisation fails scripts Never here, so its expected failure cannot
        // depend on a user id answer.
        ScriptedAnswer userId;
        Events events;
        const char* storedAfter;
    };
    const Case cases[] = {
        {"new device",
         "",
         false,
         ScriptedAnswer::Done(),
         ScriptedAnswer::Value(UserIdRecord{"u-123"}),
         {"success"},
         "u-123"},
        {"known player",
         "p-9",
         true,
         ScriptedAnswer::Done(),
         ScriptedAnswer::Value(UserIdRecord{"p-9"}),
         {"ShowLoading", "HideLoading", "success"},
         "p-9"},
        {"empty user id",
         "p-9",
         false,
         ScriptedAnswer::Done(),
         ScriptedAnswer::Value(UserIdRecord{""}),
         {"failure:3000:the SDK gave an empty user id"},
         "p-9"},
        {"retries out, shown",
         "",
         true,
         ScriptedAnswer::Done(),
         ScriptedAnswer::Failure(3000, "out"),
         {"ShowLoading", "HideLoading", ERROR_POPUP, "failure:3000:out"},
         ""},
        {"authorise fails, silent",
         "",
         false,
         ScriptedAnswer::Failure(2002, "bad"),
         ScriptedAnswer::Never(),
         {"failure:2002:bad"},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a blank record and saves it, so the id stored by the previous case is gone
        // from both memory and disk.
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::ZelvinSaveData::Data().playerID = c.stored;
        ASSERT_TRUE(Zelvin::Game::ZelvinSaveData::Save());
        presenter->Clear();
        sdk->ClearCalls();
        sdk->Script("Authorize", c.authorize);
        sdk->Script("QueryXUserId", c.userId);
        Orbix().Authorized(Note("success"), NoteFailure(), c.isShow);
        Step(10);
        EXPECT_EQ(presenter->events, c.events);
        // The manager lives on across the cases, so only the first one initialises the SDK.
        // Comparing addresses works because c is a reference into the array; a copy would never
        // match.
        EXPECT_EQ(sdk->CountOf("Initialize"), &c == &cases[0] ? 1 : 0) << "initialises on its own, once";
        ASSERT_EQ(sdk->CountOf("Authorize"), 1);
        // Calls are searched by name because the first case also records its initialisation, so
        // positions differ between cases.
        for (const auto& call : sdk->Calls()) {
            if (call.operation == "Authorize") {
                // The expected text is joined by hand, for example {"playerId":"p-9"} for the
                // stored p-9, so a stored value in this table must not need JSON escaping.
                EXPECT_EQ(Engine::Json::parse(call.arguments)["payload"],
                          std::string(R"({"playerId":")") + c.stored + R"("})");
            }
            if (call.operation == "QueryXUserId") {
                EXPECT_EQ(call.arguments, R"({"retryCount":4})");
            }
        }
        // What was stored is on disk, not only in memory.
        Zelvin::Game::ZelvinSaveData::Reset();
        EXPECT_EQ(Zelvin::Game::ZelvinSaveData::Data().playerID, c.storedAfter);
    }
}

// Covers the last stage of Authorized. With Store, an id that cannot be written turns the whole
// call into failure 1002, although the SDK had accepted the player. With Leave, the id is not
// written, so a blocked folder makes no difference.
TEST_F(OrbixManegerTest, AuthorizedFailsWhenTheIdCannotBeSavedAndCanLeaveTheStoredId) {
    using Use = OrbixManeger::UserIdUse;
    struct Case {
        const char* name;
        // Store replaces the saved id with the SDK's; Leave authorises and keeps the saved one.
        Use use;
        bool saveFails;
        bool isShow;
        Events events;  // the failure's text is cut after its code
    };
    const Case cases[] = {
        {"store, save fails, silent", Use::Store, true, false, {"failure:1002"}},
        {"store, save fails, shown",
         Use::Store,
         true,
         true,
         {"ShowLoading", "HideLoading", ERROR_POPUP, "failure:1002"}},
        {"leave", Use::Leave, false, false, {"success"}},
        {"leave, nothing to save", Use::Leave, true, false, {"success"}},
    };
    // This must be the folder ZelvinSaveData writes to; with another path the blocking file below
    // would not stop the save and the 1002 cases would see success.
    const auto folder =
        std::filesystem::path(Engine::Application::PersistentDataPath()) / "Application" / "Data";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what an earlier case left, whether a folder or a blocking file, since a leftover
        // file would make the setup's own Save fail. Nothing happens if the path does not exist.
        std::filesystem::remove_all(folder);
        Zelvin::Game::ZelvinSaveData::Reset();
        Zelvin::Game::ZelvinSaveData::Data().playerID = "p-old";
        ASSERT_TRUE(Zelvin::Game::ZelvinSaveData::Save());
        if (c.saveFails) {
            // A file where the record's folder should be: no save can be written.
            std::filesystem::remove_all(folder);
            // The stream is a temporary and closes at the end of the statement, so the file is in
            // place before Authorized runs.
            std::ofstream(folder) << "x";
        }
        presenter->Clear();
        sdk->Script("QueryXUserId", ScriptedAnswer::Value(UserIdRecord{"u-new"}));
        Orbix().Authorized(Note("success"), NoteFailure(), c.isShow, c.use);
        Step(10);
        Events seen = presenter->events;
        // Cuts the message off after the code. The search starts at 8, just past "failure:", so in
        // "failure:1002:text" it finds the colon at 12 and keeps the first 12 characters. Events
        // without that prefix stay whole.
        for (auto& event : seen)
            if (event.rfind("failure:", 0) == 0) event = event.substr(0, event.find(':', 8));
        EXPECT_EQ(seen, c.events);
        // In the Store cases u-new must be taken back out of memory after the failed save;
        // otherwise a later save would write an id whose storing was reported as failed.
        EXPECT_EQ(Zelvin::Game::ZelvinSaveData::Data().playerID, "p-old") << "kept in memory";
        // Removes the blocking file so that it cannot make saves fail in the next case or after
        // this test.
        std::filesystem::remove_all(folder);
    }
}

TEST_F(OrbixManegerTest, DoCheckDeviceChangedFollowsTheConsent) {
    struct Case {
        const char* name;
        bool changed;
        // The player's consent. It matters once the device has changed: false then ends with code
        // 0 and no token update, while an unchanged device succeeds even with false.
        bool goHead;
        ScriptedAnswer token;
        Events events;
        // Expected number of UpdateUserToken calls. It also decides below whether an answer is
        // scripted.
        int tokenUpdates;
    };
    // On failure the caller's callback comes before HideLoading and the popup, the reverse of
    // Authorized, so a caller that reacts in its callback does so before the popup is up.
    const Case cases[] = {
        {"no change", false, false, ScriptedAnswer::Done(), {"success"}, 0},
        {"changed, refused",
         true,
         false,
         ScriptedAnswer::Done(),
         {"failure:0:Not Agree", "HideLoading", ERROR_POPUP},
         0},
        {"changed, agreed", true, true, ScriptedAnswer::Done(), {"success"}, 1},
        {"changed, token fails",
         true,
         true,
         ScriptedAnswer::Failure(2001, "x"),
         {"failure:2001:x", "HideLoading", ERROR_POPUP},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        presenter->Clear();
        sdk->ClearCalls();
        sdk->deviceChanged = c.changed;
        // Scripted only where the call is expected, so that no unused answer is left behind for a
        // later case.
        if (c.tokenUpdates > 0) sdk->Script("UpdateUserToken", c.token);
        Orbix().DoCheckDeviceChanged(Note("success"), NoteFailure(), c.goHead);
        if (!c.changed) {
            EXPECT_EQ(presenter->events, c.events) << "answers at once";
        }
        Step(5);
        EXPECT_EQ(presenter->events, c.events);
        EXPECT_EQ(sdk->CountOf("UpdateUserToken"), c.tokenUpdates);
    }
    // The popup for the refusal is the SDK's text for code 0.
    sdk->errorTexts[0] = "端末が変更されました";
    presenter->Clear();
    sdk->deviceChanged = true;
    // No frames are stepped after this, so the refusal's popup must be shown inside the call
    // itself.
    Orbix().DoCheckDeviceChanged(Note("success"), NoteFailure(), false);
    ASSERT_EQ(presenter->popups.size(), 1u);
    EXPECT_EQ(presenter->popups[0].text, "端末が変更されました");
}

TEST_F(OrbixManegerTest, GetProductListHandsOverTheProductsInOrder) {
    std::vector<Product> products(3);
    // The ids are deliberately out of alphabetical order, so a sort on the way would show up in
    // the comparison.
    products[0].storeProductId = "c";
    products[1].storeProductId = "a";
    products[2].storeProductId = "b";
    sdk->Script("ProductList", ScriptedAnswer::Value(products, 3));
    std::vector<std::string> got;
    int calls = 0;
    auto* hub = Zelvin::Game::MainThreadDelegator::Instance();
    // The locals captured by reference outlive the routine, which is checked to have ended before
    // the test returns.
    auto routine = hub->StartRoutine(OrbixManeger::GetProductList([&](std::vector<Product> list) {
        ++calls;
        // Noted inside the callback so that its place after HideLoading can be checked.
        presenter->Note("success");
        for (const auto& p : list)
            got.push_back(p.storeProductId);
    }));
    // No frame has been stepped yet, so the indicator must already be up when StartRoutine
    // returns.
    EXPECT_EQ(presenter->events, (Events{"ShowLoading"}));
    Step(2);
    // The list is scripted for frame 3, so on frame 2 the routine must still be waiting.
    EXPECT_TRUE(hub->IsRoutineRunning(routine));
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(presenter->events, (Events{"ShowLoading", "HideLoading", "success"}));
    EXPECT_FALSE(hub->IsRoutineRunning(routine));
}

TEST_F(OrbixManegerTest, GetProductListEndsAfterTheSdkPopupWhenTheListFails) {
    sdk->Script("ProductList", ScriptedAnswer::Failure(500, "x"));
    int calls = 0;
    auto* hub = Zelvin::Game::MainThreadDelegator::Instance();
    auto routine = hub->StartRoutine(OrbixManeger::GetProductList([&](std::vector<Product>) { ++calls; }));
    Step(5);
    // The list callback is skipped on failure and is not called with an empty list. A caller that
    // waits for the routine therefore relies on it ending, which is checked last.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(presenter->events, (Events{"ShowLoading", "HideLoading", ERROR_POPUP}));
    EXPECT_FALSE(hub->IsRoutineRunning(routine)) << "the purchase page would wait for ever";
}

TEST_F(OrbixManegerTest, AStoppedProductListRoutineTakesTheIndicatorDown) {
    // With no answer coming, the routine cannot reach its own hide step, so the indicator can come
    // down only through the stop.
    sdk->Script("ProductList", ScriptedAnswer::Never());
    auto* hub = Zelvin::Game::MainThreadDelegator::Instance();
    auto routine = hub->StartRoutine(OrbixManeger::GetProductList([](std::vector<Product>) {}));
    Step(3);
    EXPECT_TRUE(presenter->loadingShown);
    // Stopping abandons the routine in the middle of its wait. Taking the indicator down has to be
    // tied to the routine's teardown, or it would stay on screen for good.
    hub->StopRoutine(routine);
    EXPECT_FALSE(presenter->loadingShown);
}

// A player is a minor until the twentieth birthday, counted on the server date. Someone born on
// 2006-05-10 turns 20 on 2026-05-10 and is sent as an adult; born one day later, they are still
// 19. For a birth on 2008-02-29 the count is still 19 on 2028-02-28 and reaches 20 at midnight on
// the 29th. A birth date equal to today is accepted as age 0, while a future, impossible, empty or
// slash-separated date is refused.
TEST_F(OrbixManegerTest, RegistAgeCountsWholeYearsOnTheServerClock) {
    struct Case {
        const char* now;
        const char* birth;
        // -1: fails without asking the SDK.
        int minor;
    };
    const Case cases[] = {
        {"2026-05-10 09:00:00", "2006-05-10", 0},  // 20 today
        {"2026-05-10 09:00:00", "2006-05-11", 1},  // 20 tomorrow
        {"2026-05-10 09:00:00", "1980-12-31", 0},
        {"2027-02-28 12:00:00", "2008-02-29", 1},  // a common year: 18
        {"2028-02-28 12:00:00", "2008-02-29", 1},
        {"2028-02-29 00:00:00", "2008-02-29", 0},
        {"2026-05-10 09:00:00", "2026-05-10", 1},
        {"2026-05-10 09:00:00", "2026-05-11", -1},  // in the future
        {"2026-05-10 09:00:00", "2006/05/10", -1},
        {"2026-05-10 09:00:00", "2006-02-30", -1},
        {"2026-05-10 09:00:00", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.birth << " on " << c.now);
        // Fixes the game clock for the case, so the result does not depend on the day the test is
        // run.
        ASSERT_TRUE(Zelvin::Game::GameDateTime::Reset(c.now));
        presenter->Clear();
        sdk->ClearCalls();
        Orbix().RegistAge(c.birth, Note("success"), NoteFailure());
        Step(3);
        if (c.minor < 0) {
            EXPECT_EQ(sdk->CountOf("RegisterAge"), 0);
            // A refused date gets the manager's own code 9001 and message through the failure
            // callback, with no popup.
            EXPECT_EQ(presenter->events, (Events{"failure:9001:生年月日が正しくありません。"}));
            // No call was made for a refused date, and back() on the empty list below would be
            // undefined.
            continue;
        }
        ASSERT_EQ(sdk->CountOf("RegisterAge"), 1);
        auto args = Engine::Json::parse(sdk->Calls().back().arguments);
        EXPECT_EQ(args["isMinor"], c.minor == 1);
        // The date goes to the SDK exactly as it was typed, next to the computed flag.
        EXPECT_EQ(args["birth"], c.birth);
        EXPECT_EQ(presenter->events, (Events{"success"}));
    }
}

TEST_F(OrbixManegerTest, TheBalanceIsAskedWithMinusOne) {
    Orbix().Balance(NoteValue<BalanceRecord>("success"));
    // The caller gives no parameter; the manager supplies the -1. The arguments are recorded when
    // the call is made, so no Step is needed.
    EXPECT_EQ(sdk->Calls().back().arguments, R"({"param":-1})");
    Orbix().TransactionHistory(NoteValue<HistoryRecord>("success"), 20, 10);
    EXPECT_EQ(sdk->Calls().back().arguments, R"({"offset":20,"limit":10})");
}

TEST_F(OrbixManegerTest, CallbacksOutliveADroppedWrapper) {
    sdk->Script("Balance", ScriptedAnswer::Value(BalanceRecord{5, 4, 1}, 2));
    int total = 0;
    // The answer is scripted for frame 2, so it is still pending when the manager is dropped on
    // the next line.
    Orbix().Balance([&](BalanceRecord balance) { total = static_cast<int>(balance.total); });
    // A pending callback must hold what it needs by itself. If it reached back into the manager,
    // the answer on frame 2 would use an object that is already gone.
    OrbixManeger::SetInstance(nullptr);
    Step(3);
    EXPECT_EQ(total, 5);
}

}  // namespace
}  // namespace Orbix
