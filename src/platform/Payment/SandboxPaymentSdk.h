#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/Result.h"
#include "Payment/AnswerQueue.h"
#include "Payment/IPaymentSdk.h"

namespace Engine {
class WebRequest;
}

namespace Platform::Payment {

// Failure codes of the sandbox.
enum class SandboxCode {
    NotInitialized = 1001,
    NotAuthorized = 2001,
    BadPayload = 2002,
    UserIdRetriesOut = 3000,
    StateUnreadable = 5000,
    StateNotWritten = 5001,
    UnknownMigrationCode = 7001,
    WrongMigrationPassword = 7002,
    NoMigrationPassword = 7003,
    BadMigrationTicket = 7004,
    MigrationLocked = 7005,
    BadMigrationPassword = 7006,
    SocialNotLinked = 8001,
    SocialLinkedElsewhere = 8044,
    BadArgument = 9001,
    AgeMismatch = 9002,
    AgeAlreadyRegistered = 9003,
    AgeNotRegistered = 16001,
    OverMonthlyCap = 16002,
    UnknownProduct = 16003,
    ProductEnded = 16004,
    ProductLimitReached = 16005,
    UnknownOrder = 17001,
    NoUnfinishedOrder = 17002,
    PaymentCancelled = 17100,
    PaymentInterrupted = 17200,
    // The game server did not confirm the purchase: the order stays unfinished.
    ServerUnreachable = 17300,
};

// The sandbox's rules and where it keeps its state.
struct SandboxSettings {
    struct Cap {
        // An AgeGroup number.
        std::int32_t group = 0;
        // Yen per calendar month; 0: no cap.
        double monthlyCap = 0;
    };

    // The state folder. Two data roots that share it are two devices of one store.
    std::string folder;
    std::vector<Product> products;
    std::vector<Cap> caps;
    // The adult alert threshold a new account starts with, in yen per month.
    double alertThreshold = 10000;
    // Ages at which the groups change.
    std::int32_t olderMinorAge = 16;
    std::int32_t adultAge = 20;
    // PBKDF2 rounds for the transfer password.
    std::int32_t passwordRounds = 20000;
    // The game server's purchase routes ("<api>/platform"). When set, every paid order is
    // confirmed there with a signed receipt and the balance and history are the server's ledger;
    // when empty the sandbox keeps its own ledger.
    std::string gameServerUrl;

    // The folder "sdk-sandbox" under the persistent data path, the products and rules of
    // "platform" in the package when it holds them (else none and no caps).
    static SandboxSettings Defaults();
    // Reads "products.json" and "settings.json" of `contentFolder` over these settings.
    Engine::Status LoadContent(const std::string& contentFolder);
    [[nodiscard]] double CapFor(std::int32_t group) const;
};

// What the next SubmitPayment does instead of paying normally (a sandbox control).
enum class SandboxPaymentOutcome {
    Pay = 0,
    // The player cancels: 17100, nothing charged.
    Cancel = 1,
    // Charged, then the app is interrupted before the diamonds arrive: 17200, and the order
    // stays unfinished until RestoreOrders.
    InterruptAfterCharge = 2,
};

// The payment SDK on disk: per device (this data root) its UUID, bound account and token
// generation; per account its ledger, history, orders, age, alert setting, monthly spending,
// transfer code and password hash, failed tries and social links. Every change is written
// durably before its answer is delivered; an unreadable state file is reported (5000) and kept.
// The wall clock is the engine's Clock.
class SandboxPaymentSdk : public IPaymentSdk {
public:
    explicit SandboxPaymentSdk(SandboxSettings settings);
    ~SandboxPaymentSdk() override;

    void SetNextPaymentOutcome(SandboxPaymentOutcome outcome) { _nextOutcome = outcome; }
    [[nodiscard]] const SandboxSettings& Settings() const { return _settings; }
    [[nodiscard]] std::size_t PendingAnswers() const { return _answers.Pending(); }

    void Initialize(std::string appId, std::string appSecret, ConfigKeys configKeys) override;
    std::string DeviceUuid() override;
    void Authorize(std::string payload, OnDone onSuccess, OnError onFailure) override;
    bool IsAuthorized() override { return _authorized; }
    void ResetAuthorization() override { _authorized = false; }
    void QueryXUserId(int retryCount, OnValue<UserIdRecord> onSuccess, OnError onFailure) override;
    bool IsDeviceChanged() override;
    void UpdateUserToken(OnDone onSuccess, OnError onFailure) override;

    void ProductList(OnValue<std::vector<Product>> onSuccess, OnError onFailure) override;
    void PurchaseAlert(Product product, OnValue<PurchaseAlertRecord> onSuccess, OnError onFailure) override;
    void PurchaseAlertSetting(OnValue<AlertSettingRecord> onSuccess, OnError onFailure) override;
    void UpdatePurchaseAlertSetting(AlertSettingRecord setting, OnDone onSuccess, OnError onFailure) override;
    void QueryOrder(std::string productId, OnValue<Order> onSuccess, OnError onFailure) override;
    void SubmitPayment(Order order, OnDone onSuccess, OnError onFailure) override;
    void Balance(int param, OnValue<BalanceRecord> onSuccess, OnError onFailure) override;
    void TransactionHistory(int offset, int limit, OnValue<HistoryRecord> onSuccess,
                            OnError onFailure) override;
    void IsTransactionUnfinished(OnValue<bool> onSuccess, OnError onFailure) override;
    void UnfinishedOrder(OnValue<Order> onSuccess, OnError onFailure) override;
    void RestoreOrders(OnDone onSuccess, OnError onFailure) override;

    void VerifyAge(OnValue<AgeRecord> onSuccess, OnError onFailure) override;
    void RegisterAge(bool isMinor, std::string birth, OnDone onSuccess, OnError onFailure) override;

    void RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnError onFailure) override;
    void RegisterMigrationPassword(std::string password, OnDone onSuccess, OnError onFailure) override;
    void VerifyMigrationCode(std::string code, std::string password, OnValue<MigrationResult> onSuccess,
                             OnError onFailure) override;
    void VerifySocialMigration(SocialPlatform platform, std::string accountId, std::string token,
                               OnValue<MigrationResult> onSuccess, OnError onFailure) override;
    void RequestMigration(MigrationResult result, OnDone onSuccess, OnError onFailure) override;
    void LinkedSocialAccounts(OnValue<std::vector<LinkedAccount>> onSuccess, OnError onFailure) override;
    void RegisterSocialMigration(SocialPlatform platform, std::string userId, std::string accessToken,
                                 OnDone onSuccess, OnError onFailure) override;
    void ClearSocialMigration(SocialPlatform platform, std::string userId, std::string accessToken,
                              OnValue<std::string> onSuccess, OnError onFailure) override;
    void UnregisterSocialMigration(SocialPlatform platform, OnDone onSuccess, OnError onFailure) override;

    ErrorRecordData ErrorRecord(int code) override;
    std::string Sign(std::string_view text) override;

#if CLIENT_DEV_TOOLS
    void QueryTicketStatus(OnValue<TicketStatus> onSuccess, OnError onFailure) override;
    void RegisterFixedUid(std::string userId, std::string deviceUuid, OnDone onSuccess,
                          OnError onFailure) override;
#endif

    // The message of one of the sandbox's codes.
    static std::string MessageFor(int code);

    struct Store;

private:
    template <class T>
    void Answer(Engine::Result<T> result, OnValue<T> onSuccess, OnError onFailure);
    void Answer(Engine::Status result, OnDone onSuccess, OnError onFailure);

    // The server's answer object, or the failure (17300 when it could not be reached).
    using OnServer = std::function<void(Engine::Result<std::string> answer)>;
    void PostToServer(const std::string& route, std::string body, OnServer done);
    // Confirms the charged order `orderId` of `accountId` with the server and, once it is
    // confirmed, finishes it.
    void SendReceipt(const std::string& accountId, const std::string& orderId,
                     std::function<void(Engine::Status)> done);
    [[nodiscard]] bool Bridged() const {
        return !_settings.gameServerUrl.empty();
    }

    SandboxSettings _settings;
    std::unique_ptr<Store> _store;
    AnswerQueue _answers;
    bool _initialized = false;
    bool _authorized = false;
    std::string _appSecret;
    SandboxPaymentOutcome _nextOutcome = SandboxPaymentOutcome::Pay;
    // Last, so transfers end (and their callbacks cannot run) before the rest goes.
    std::vector<std::unique_ptr<Engine::WebRequest>> _requests;
};

}  // namespace Platform::Payment
