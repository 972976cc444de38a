#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Payment/AnswerQueue.h"
#include "Payment/IPaymentSdk.h"
#include "SocialLogin/ISocialLogin.h"

namespace TestSupport {

// One scripted answer of a fake SDK operation: a value, a failure (code, text) or nothing at
// all, delivered at the start of the `frames`-th frame after the call.
struct ScriptedAnswer {
    // Reply reads value only for Value, and code and text only for Failure. Never ignores frames
    // too, as nothing is posted for it.
    enum class Kind { Value, Failure, Never };
    Kind kind = Kind::Value;
    // Empty: a default-made value of the operation's type.
    std::any value;
    int code = 0;
    std::string text;
    // Passed on to AnswerQueue::Post as it stands, with no range check here.
    int frames = 1;

    // T is deduced from the argument and must be exactly the type the operation answers with,
    // because Reply reads it back with any_cast. Value("abc") stores a const char* and Value(1) an
    // int, so operations that answer a std::string or a bool need Value(std::string("abc")) and
    // Value(true).
    template <class T>
    static ScriptedAnswer Value(T v, int frames = 1) {
        ScriptedAnswer answer;
        answer.value = std::move(v);
        answer.frames = frames;
        return answer;
    }
    // Leaves value empty, and Reply then makes a T{} of the right type. That fits every
    // asynchronous operation, with or without a result.
    static ScriptedAnswer Done(int frames = 1) {
        ScriptedAnswer answer;
        answer.frames = frames;
        return answer;
    }
    // Failure(7, "declined", 3) leads to onFailure(7, "declined") on the third frame; onSuccess is
    // not run.
    static ScriptedAnswer Failure(int code, std::string text, int frames = 1) {
        ScriptedAnswer answer;
        answer.kind = Kind::Failure;
        answer.code = code;
        answer.text = std::move(text);
        answer.frames = frames;
        return answer;
    }
    // Lets a test hold an operation open, for instance to reach a timeout: the call is logged and
    // uses up this answer, but neither callback runs.
    static ScriptedAnswer Never() {
        ScriptedAnswer answer;
        answer.kind = Kind::Never;
        return answer;
    }
};

// One call a fake received: the operation's name and its arguments as a JSON object text.
struct FakeCall {
    // The same string that serves as the key for Script and SetDefault.
    std::string operation;
    // "{}" for an operation without arguments, so the text is a JSON object in either case.
    std::string arguments;
};

// Scripts and answers for one fake: answers queued per operation are used once each, in order;
// after them an operation answers its default (a default value on the next frame unless set).
class FakeScript {
public:
    // The name is not checked. A misspelt one is never taken, and the operation quietly uses its
    // default; the same goes for synchronous operations such as IsAuthorized, which do not look at
    // scripts.
    void Script(const std::string& operation, ScriptedAnswer answer) {
        _queued[operation].push_back(std::move(answer));
    }
    // Replaces an earlier default and does not run out. Queued answers still come first, so a
    // default of Never() silences an operation only once its queue is used up.
    void SetDefault(const std::string& operation, ScriptedAnswer answer) {
        _defaults[operation] = std::move(answer);
    }
    // Refers to the live log: later calls appear in it, but a reference to a single entry may
    // dangle after the next call or ClearCalls.
    [[nodiscard]] const std::vector<FakeCall>& Calls() const { return _calls; }
    [[nodiscard]] int CountOf(const std::string& operation) const;
    // The calls' operation names in order.
    [[nodiscard]] std::vector<std::string> Operations() const;
    // Drops the log alone. Scripts, defaults and answers already posted stay, so a test can clear
    // between its preparation and the part it checks.
    void ClearCalls() { _calls.clear(); }
    // Asks the queue, so scripts that no call has taken yet are not included, nor are calls
    // answered with Never.
    [[nodiscard]] std::size_t PendingAnswers() const { return _answers.Pending(); }

protected:
    // Removes the queued answer it returns, so it must run just once per call of an operation.
    ScriptedAnswer Take(const std::string& operation);
    // Operations log before they reply, so the entries stand in call order and a call is recorded
    // whatever its answer is.
    void Log(std::string operation, std::string arguments) {
        _calls.push_back({std::move(operation), std::move(arguments)});
    }

    // Turns one call into at most one posted callback. The answer is taken at once; the matching
    // callback moves into a closure for the queue and the other is dropped. Whatever the caller's
    // callback refers to must therefore live until delivery, not just until the operation returns.
    template <class T>
    void Reply(const std::string& operation, Platform::Payment::OnValue<T> onSuccess,
               Platform::Payment::OnError onFailure) {
        ScriptedAnswer answer = Take(operation);
        // Checked after Take, so a Never uses up its place in the queue and the next call gets the
        // next answer.
        if (answer.kind == ScriptedAnswer::Kind::Never) return;
        if (answer.kind == ScriptedAnswer::Kind::Failure) {
            // answer is captured by copy because this local is gone when the queue runs the
            // closure.
            _answers.Post(
                [answer, onFailure = std::move(onFailure)] {
                    // A caller may pass an empty callback. It is skipped only here, so the answer
                    // still passes through the queue.
                    if (onFailure) onFailure(answer.code, answer.text);
                },
                answer.frames);
            return;
        }
        // A value of another type, such as an int scripted for a bool, makes any_cast throw
        // std::bad_any_cast. That happens inside the operation's call, not on delivery. T needs a
        // default constructor for the empty case.
        T value = answer.value.has_value() ? std::any_cast<T>(answer.value) : T{};
        // mutable allows value to be moved out of the closure, which is const otherwise. The
        // closure is thus good for one run; a second would pass on a moved-from value.
        _answers.Post(
            [value = std::move(value), onSuccess = std::move(onSuccess)]() mutable {
                if (onSuccess) onSuccess(std::move(value));
            },
            answer.frames);
    }
    // For operations that report success without a value. They call Reply without a template
    // argument, while those with a result name their T.
    void Reply(const std::string& operation, Platform::Payment::OnDone onSuccess,
               Platform::Payment::OnError onFailure);

private:
    std::map<std::string, std::deque<ScriptedAnswer>> _queued;
    std::map<std::string, ScriptedAnswer> _defaults;
    std::vector<FakeCall> _calls;
    // Holds the callbacks of calls still waiting for their answer.
    Platform::Payment::AnswerQueue _answers;
};

// The payment SDK for tests: every operation is logged and answers as scripted.
class FakePaymentSdk : public Platform::Payment::IPaymentSdk, public FakeScript {
public:
    // The synchronous answers.
    bool authorized = false;
    // Read at each call, so changing the field between two calls changes the second answer.
    bool deviceChanged = false;
    std::string deviceUuid = "fake-device-uuid";
    std::string signature = "fake-signature";
    // Texts for ErrorRecord by error code; a code without an entry gets a generated text.
    std::map<int, std::string> errorTexts;

    void Initialize(std::string appId, std::string appSecret,
                    Platform::Payment::ConfigKeys configKeys) override;
    std::string DeviceUuid() override;
    void Authorize(std::string payload, Platform::Payment::OnDone onSuccess,
                   Platform::Payment::OnError onFailure) override;
    bool IsAuthorized() override;
    void ResetAuthorization() override;
    void QueryXUserId(int retryCount, Platform::Payment::OnValue<Platform::Payment::UserIdRecord> onSuccess,
                      Platform::Payment::OnError onFailure) override;
    bool IsDeviceChanged() override;
    void UpdateUserToken(Platform::Payment::OnDone onSuccess, Platform::Payment::OnError onFailure) override;
    void ProductList(Platform::Payment::OnValue<std::vector<Platform::Payment::Product>> onSuccess,
                     Platform::Payment::OnError onFailure) override;
    void PurchaseAlert(Platform::Payment::Product product,
                       Platform::Payment::OnValue<Platform::Payment::PurchaseAlertRecord> onSuccess,
                       Platform::Payment::OnError onFailure) override;
    void PurchaseAlertSetting(Platform::Payment::OnValue<Platform::Payment::AlertSettingRecord> onSuccess,
                              Platform::Payment::OnError onFailure) override;
    void UpdatePurchaseAlertSetting(Platform::Payment::AlertSettingRecord setting,
                                    Platform::Payment::OnDone onSuccess,
                                    Platform::Payment::OnError onFailure) override;
    void QueryOrder(std::string productId, Platform::Payment::OnValue<Platform::Payment::Order> onSuccess,
                    Platform::Payment::OnError onFailure) override;
    void SubmitPayment(Platform::Payment::Order order, Platform::Payment::OnDone onSuccess,
                       Platform::Payment::OnError onFailure) override;
    void Balance(int param, Platform::Payment::OnValue<Platform::Payment::BalanceRecord> onSuccess,
                 Platform::Payment::OnError onFailure) override;
    void TransactionHistory(int offset, int limit,
                            Platform::Payment::OnValue<Platform::Payment::HistoryRecord> onSuccess,
                            Platform::Payment::OnError onFailure) override;
    void IsTransactionUnfinished(Platform::Payment::OnValue<bool> onSuccess,
                                 Platform::Payment::OnError onFailure) override;
    void UnfinishedOrder(Platform::Payment::OnValue<Platform::Payment::Order> onSuccess,
                         Platform::Payment::OnError onFailure) override;
    void RestoreOrders(Platform::Payment::OnDone onSuccess, Platform::Payment::OnError onFailure) override;
    void VerifyAge(Platform::Payment::OnValue<Platform::Payment::AgeRecord> onSuccess,
                   Platform::Payment::OnError onFailure) override;
    void RegisterAge(bool isMinor, std::string birth, Platform::Payment::OnDone onSuccess,
                     Platform::Payment::OnError onFailure) override;
    void RequestMigrationCode(bool renew, Platform::Payment::OnValue<std::string> onSuccess,
                              Platform::Payment::OnError onFailure) override;
    void RegisterMigrationPassword(std::string password, Platform::Payment::OnDone onSuccess,
                                   Platform::Payment::OnError onFailure) override;
    void VerifyMigrationCode(std::string code, std::string password,
                             Platform::Payment::OnValue<Platform::Payment::MigrationResult> onSuccess,
                             Platform::Payment::OnError onFailure) override;
    void VerifySocialMigration(Platform::Payment::SocialPlatform platform, std::string accountId,
                               std::string token,
                               Platform::Payment::OnValue<Platform::Payment::MigrationResult> onSuccess,
                               Platform::Payment::OnError onFailure) override;
    void RequestMigration(Platform::Payment::MigrationResult result, Platform::Payment::OnDone onSuccess,
                          Platform::Payment::OnError onFailure) override;
    void LinkedSocialAccounts(
        Platform::Payment::OnValue<std::vector<Platform::Payment::LinkedAccount>> onSuccess,
        Platform::Payment::OnError onFailure) override;
    void RegisterSocialMigration(Platform::Payment::SocialPlatform platform, std::string userId,
                                 std::string accessToken, Platform::Payment::OnDone onSuccess,
                                 Platform::Payment::OnError onFailure) override;
    void ClearSocialMigration(Platform::Payment::SocialPlatform platform, std::string userId,
                              std::string accessToken, Platform::Payment::OnValue<std::string> onSuccess,
                              Platform::Payment::OnError onFailure) override;
    void UnregisterSocialMigration(Platform::Payment::SocialPlatform platform,
                                   Platform::Payment::OnDone onSuccess,
                                   Platform::Payment::OnError onFailure) override;
    Platform::Payment::ErrorRecordData ErrorRecord(int code) override;
    std::string Sign(std::string_view text) override;
#if CLIENT_DEV_TOOLS
    void QueryTicketStatus(Platform::Payment::OnValue<Platform::Payment::TicketStatus> onSuccess,
                           Platform::Payment::OnError onFailure) override;
    void RegisterFixedUid(std::string userId, std::string deviceUuid, Platform::Payment::OnDone onSuccess,
                          Platform::Payment::OnError onFailure) override;
#endif
};

// The social-login kit for tests: Login answers as scripted under "Login".
class FakeSocialLogin : public Platform::SocialLogin::ISocialLogin, public FakeScript {
public:
    // Only logged, like Logout: neither has a callback, so scripts under their names are not used.
    void Initialize() override;
    void Login(Platform::Payment::SocialPlatform platform,
               Platform::Payment::OnValue<Platform::SocialLogin::SocialAccount> onSuccess,
               Platform::Payment::OnError onFailure) override;
    void Logout(Platform::Payment::SocialPlatform platform) override;
};

}  // namespace TestSupport
