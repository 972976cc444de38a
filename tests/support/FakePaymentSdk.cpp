/*
 * Implements the scripted fakes: first the lookup of answers they share, then the operations of
 * the payment and social-login fakes. An asynchronous operation logs its name and arguments, then
 * passes its callbacks to Reply under the same name, which takes one answer and posts it to the
 * fake's queue. Synchronous operations are logged as well, but answer from public fields, so
 * scripts have no effect on them. The name string ties the parts together: the one logged, the one
 * scripted and the one counted must match exactly.
 */
#include "FakePaymentSdk.h"

#include <algorithm>

#include "Json/JsonUtility.h"

namespace TestSupport {
namespace {

using namespace Platform::Payment;
using Args = Engine::Json;

// Makes the text kept in FakeCall::arguments. Values keep their JSON type, so an offset of 0 stays
// a number and does not become a string.
std::string Text(const Args& args) {
    return args.dump();
}

}  // namespace

// Counts entries of the log, not scripts, so it covers the calls since the last ClearCalls,
// including those answered with Never. A name that was not called gives 0.
int FakeScript::CountOf(const std::string& operation) const {
    return static_cast<int>(std::count_if(_calls.begin(), _calls.end(),
                                          [&](const FakeCall& call) { return call.operation == operation; }));
}

// Returns copies, so the result stays usable after ClearCalls or further calls, unlike references
// into Calls().
std::vector<std::string> FakeScript::Operations() const {
    std::vector<std::string> names;
    for (const auto& call : _calls)
        names.push_back(call.operation);
    return names;
}

// Picks the answer for one call: the front of the operation's queue, else its default, else
// Done(). With one queued failure and a default of Done(), the first call fails and the later ones
// succeed until more is queued.
ScriptedAnswer FakeScript::Take(const std::string& operation) {
    // A used-up deque stays in the map under its name, so finding the key is not enough: front()
    // on an empty deque is undefined.
    if (auto queued = _queued.find(operation); queued != _queued.end() && !queued->second.empty()) {
        ScriptedAnswer answer = std::move(queued->second.front());
        queued->second.pop_front();
        return answer;
    }
    // Copied and left in place, so one default serves any number of calls.
    if (auto fallback = _defaults.find(operation); fallback != _defaults.end()) return fallback->second;
    return ScriptedAnswer::Done();
}

// Serves operations without a result by borrowing the bool form and dropping the bool.
// Value(false) and Done() therefore both run onSuccess, and only a Failure runs onFailure. A value
// scripted for such an operation has to be a bool, or the any_cast in the template throws.
void FakeScript::Reply(const std::string& operation, OnDone onSuccess, OnError onFailure) {
    Reply<bool>(
        operation,
        [onSuccess = std::move(onSuccess)](bool) {
            // The wrapping lambda is never empty, so the template's own check cannot notice a
            // missing onSuccess; it has to be tested here.
            if (onSuccess) onSuccess();
        },
        std::move(onFailure));
}

void FakePaymentSdk::Initialize(std::string appId, std::string appSecret, ConfigKeys configKeys) {
    // Starts as an object so that an empty ConfigKeys is still logged as an object.
    Args keys = Args::object();
    for (const auto& [k, v] : configKeys)
        keys[k] = v;
    Log("Initialize", Text({{"appId", appId}, {"appSecret", appSecret}, {"configKeys", keys}}));
}

// Plain queries are logged too, so a test that compares the whole of Operations() has to list
// them.
std::string FakePaymentSdk::DeviceUuid() {
    Log("DeviceUuid", "{}");
    return deviceUuid;
}

// A scripted success only runs onSuccess. It leaves authorized alone, so a test that needs
// IsAuthorized() to turn true sets the field itself.
void FakePaymentSdk::Authorize(std::string payload, OnDone onSuccess, OnError onFailure) {
    Log("Authorize", Text({{"payload", payload}}));
    Reply("Authorize", std::move(onSuccess), std::move(onFailure));
}

bool FakePaymentSdk::IsAuthorized() {
    Log("IsAuthorized", "{}");
    return authorized;
}

void FakePaymentSdk::ResetAuthorization() {
    Log("ResetAuthorization", "{}");
    // The only synchronous answer that the fake changes by itself.
    authorized = false;
}

void FakePaymentSdk::QueryXUserId(int retryCount, OnValue<UserIdRecord> onSuccess, OnError onFailure) {
    Log("QueryXUserId", Text({{"retryCount", retryCount}}));
    // retryCount is logged and not acted on: a scripted failure is delivered once, without
    // retries.
    Reply<UserIdRecord>("QueryXUserId", std::move(onSuccess), std::move(onFailure));
}

bool FakePaymentSdk::IsDeviceChanged() {
    Log("IsDeviceChanged", "{}");
    return deviceChanged;
}

void FakePaymentSdk::UpdateUserToken(OnDone onSuccess, OnError onFailure) {
    Log("UpdateUserToken", "{}");
    Reply("UpdateUserToken", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::ProductList(OnValue<std::vector<Product>> onSuccess, OnError onFailure) {
    Log("ProductList", "{}");
    // Unscripted, this is a success with an empty list, not a failure.
    Reply<std::vector<Product>>("ProductList", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::PurchaseAlert(Product product, OnValue<PurchaseAlertRecord> onSuccess,
                                   OnError onFailure) {
    // The product goes in as nested JSON, so a test can check its single fields.
    Log("PurchaseAlert", Text({{"product", Engine::JsonUtility::ToJsonValue(product)}}));
    Reply<PurchaseAlertRecord>("PurchaseAlert", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::PurchaseAlertSetting(OnValue<AlertSettingRecord> onSuccess, OnError onFailure) {
    Log("PurchaseAlertSetting", "{}");
    Reply<AlertSettingRecord>("PurchaseAlertSetting", std::move(onSuccess), std::move(onFailure));
}

// The setting is logged but not kept: a later PurchaseAlertSetting answers from its own script,
// not with what was passed here.
void FakePaymentSdk::UpdatePurchaseAlertSetting(AlertSettingRecord setting, OnDone onSuccess,
                                                OnError onFailure) {
    Log("UpdatePurchaseAlertSetting", Text({{"setting", Engine::JsonUtility::ToJsonValue(setting)}}));
    Reply("UpdatePurchaseAlertSetting", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::QueryOrder(std::string productId, OnValue<Order> onSuccess, OnError onFailure) {
    Log("QueryOrder", Text({{"productId", productId}}));
    // productId does not steer the answer. Scripts are keyed by operation alone, so queries for
    // two products take two queued answers in call order.
    Reply<Order>("QueryOrder", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::SubmitPayment(Order order, OnDone onSuccess, OnError onFailure) {
    Log("SubmitPayment", Text({{"order", Engine::JsonUtility::ToJsonValue(order)}}));
    Reply("SubmitPayment", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::Balance(int param, OnValue<BalanceRecord> onSuccess, OnError onFailure) {
    Log("Balance", Text({{"param", param}}));
    Reply<BalanceRecord>("Balance", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::TransactionHistory(int offset, int limit, OnValue<HistoryRecord> onSuccess,
                                        OnError onFailure) {
    Log("TransactionHistory", Text({{"offset", offset}, {"limit", limit}}));
    // offset and limit are not applied to the scripted record. A paging test queues one
    // HistoryRecord per page, and successive calls take them in turn.
    Reply<HistoryRecord>("TransactionHistory", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::IsTransactionUnfinished(OnValue<bool> onSuccess, OnError onFailure) {
    Log("IsTransactionUnfinished", "{}");
    // Here the bool does reach the caller, unlike in the operations with OnDone. Unscripted it is
    // false.
    Reply<bool>("IsTransactionUnfinished", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::UnfinishedOrder(OnValue<Order> onSuccess, OnError onFailure) {
    Log("UnfinishedOrder", "{}");
    // Not linked to IsTransactionUnfinished: a test that wants an open order scripts both
    // operations.
    Reply<Order>("UnfinishedOrder", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RestoreOrders(OnDone onSuccess, OnError onFailure) {
    Log("RestoreOrders", "{}");
    Reply("RestoreOrders", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::VerifyAge(OnValue<AgeRecord> onSuccess, OnError onFailure) {
    Log("VerifyAge", "{}");
    Reply<AgeRecord>("VerifyAge", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RegisterAge(bool isMinor, std::string birth, OnDone onSuccess, OnError onFailure) {
    Log("RegisterAge", Text({{"isMinor", isMinor}, {"birth", birth}}));
    Reply("RegisterAge", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnError onFailure) {
    Log("RequestMigrationCode", Text({{"renew", renew}}));
    Reply<std::string>("RequestMigrationCode", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RegisterMigrationPassword(std::string password, OnDone onSuccess, OnError onFailure) {
    Log("RegisterMigrationPassword", Text({{"password", password}}));
    Reply("RegisterMigrationPassword", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::VerifyMigrationCode(std::string code, std::string password,
                                         OnValue<MigrationResult> onSuccess, OnError onFailure) {
    Log("VerifyMigrationCode", Text({{"code", code}, {"password", password}}));
    // Neither code nor password is checked; a rejected code is played by scripting a Failure.
    Reply<MigrationResult>("VerifyMigrationCode", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::VerifySocialMigration(SocialPlatform platform, std::string accountId, std::string token,
                                           OnValue<MigrationResult> onSuccess, OnError onFailure) {
    // The platform is logged as its enum number, so a test compares it after the same cast.
    Log("VerifySocialMigration",
        Text({{"platform", static_cast<int>(platform)}, {"accountId", accountId}, {"token", token}}));
    Reply<MigrationResult>("VerifySocialMigration", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RequestMigration(MigrationResult result, OnDone onSuccess, OnError onFailure) {
    Log("RequestMigration", Text({{"result", Engine::JsonUtility::ToJsonValue(result)}}));
    Reply("RequestMigration", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::LinkedSocialAccounts(OnValue<std::vector<LinkedAccount>> onSuccess, OnError onFailure) {
    Log("LinkedSocialAccounts", "{}");
    Reply<std::vector<LinkedAccount>>("LinkedSocialAccounts", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RegisterSocialMigration(SocialPlatform platform, std::string userId,
                                             std::string accessToken, OnDone onSuccess, OnError onFailure) {
    Log("RegisterSocialMigration",
        Text({{"platform", static_cast<int>(platform)}, {"userId", userId}, {"accessToken", accessToken}}));
    Reply("RegisterSocialMigration", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::ClearSocialMigration(SocialPlatform platform, std::string userId,
                                          std::string accessToken, OnValue<std::string> onSuccess,
                                          OnError onFailure) {
    Log("ClearSocialMigration",
        Text({{"platform", static_cast<int>(platform)}, {"userId", userId}, {"accessToken", accessToken}}));
    // Clearing answers with a string, while registering and unregistering only report success, so
    // a value scripted here must be a std::string.
    Reply<std::string>("ClearSocialMigration", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::UnregisterSocialMigration(SocialPlatform platform, OnDone onSuccess, OnError onFailure) {
    Log("UnregisterSocialMigration", Text({{"platform", static_cast<int>(platform)}}));
    Reply("UnregisterSocialMigration", std::move(onSuccess), std::move(onFailure));
}

ErrorRecordData FakePaymentSdk::ErrorRecord(int code) {
    Log("ErrorRecord", Text({{"code", code}}));
    // find leaves the map as it is, where operator[] would add an empty text. With no entry for 7
    // the result reads "fake error 7"; an entry, even an empty one, replaces that.
    auto it = errorTexts.find(code);
    return ErrorRecordData{code, it != errorTexts.end() ? it->second : "fake error " + std::to_string(code)};
}

std::string FakePaymentSdk::Sign(std::string_view text) {
    Log("Sign", Text({{"text", std::string(text)}}));
    // The same for every text, so what was signed can be checked only through the log.
    return signature;
}

#if CLIENT_DEV_TOOLS
void FakePaymentSdk::QueryTicketStatus(OnValue<TicketStatus> onSuccess, OnError onFailure) {
    Log("QueryTicketStatus", "{}");
    Reply<TicketStatus>("QueryTicketStatus", std::move(onSuccess), std::move(onFailure));
}

void FakePaymentSdk::RegisterFixedUid(std::string userId, std::string uuid, OnDone onSuccess,
                                      OnError onFailure) {
    // Logged under "deviceUuid", the parameter's name in the class declaration; here it is called
    // uuid, which keeps it apart from the field deviceUuid.
    Log("RegisterFixedUid", Text({{"userId", userId}, {"deviceUuid", uuid}}));
    Reply("RegisterFixedUid", std::move(onSuccess), std::move(onFailure));
}
#endif

void FakeSocialLogin::Initialize() {
    Log("Initialize", "{}");
}

// Scripts are held per fake object, so an answer scripted on a FakePaymentSdk does not reach this
// one.
void FakeSocialLogin::Login(SocialPlatform platform, OnValue<Platform::SocialLogin::SocialAccount> onSuccess,
                            OnError onFailure) {
    Log("Login", Text({{"platform", static_cast<int>(platform)}}));
    Reply<Platform::SocialLogin::SocialAccount>("Login", std::move(onSuccess), std::move(onFailure));
}

void FakeSocialLogin::Logout(SocialPlatform platform) {
    Log("Logout", Text({{"platform", static_cast<int>(platform)}}));
}

}  // namespace TestSupport
