#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Payment/PaymentRecords.h"

namespace Platform::Payment {

using OnDone = std::function<void()>;
template <class T>
using OnValue = std::function<void(T value)>;
using OnError = std::function<void(int code, std::string text)>;
using ConfigKeys = std::map<std::string, std::string>;

// The payment and account SDK as the game calls it. Every asynchronous operation answers exactly
// once, through its success or its failure callback, on a later frame (from an engine frame
// hook), never inside the call. Empty callbacks are allowed.
class IPaymentSdk {
public:
    virtual ~IPaymentSdk() = default;

    // Account.
    virtual void Initialize(std::string appId, std::string appSecret, ConfigKeys configKeys) = 0;
    [[nodiscard]] virtual std::string DeviceUuid() = 0;
    // `payload` is a JSON object whose "playerId" names the account to authorise ("" for a new one).
    virtual void Authorize(std::string payload, OnDone onSuccess, OnError onFailure) = 0;
    [[nodiscard]] virtual bool IsAuthorized() = 0;
    virtual void ResetAuthorization() = 0;
    // `retryCount` more tries after the first (0: once); 3000 once they run out.
    virtual void QueryXUserId(int retryCount, OnValue<UserIdRecord> onSuccess, OnError onFailure) = 0;
    [[nodiscard]] virtual bool IsDeviceChanged() = 0;
    virtual void UpdateUserToken(OnDone onSuccess, OnError onFailure) = 0;

    // Purchases.
    virtual void ProductList(OnValue<std::vector<Product>> onSuccess, OnError onFailure) = 0;
    virtual void PurchaseAlert(Product product, OnValue<PurchaseAlertRecord> onSuccess,
                               OnError onFailure) = 0;
    virtual void PurchaseAlertSetting(OnValue<AlertSettingRecord> onSuccess, OnError onFailure) = 0;
    virtual void UpdatePurchaseAlertSetting(AlertSettingRecord setting, OnDone onSuccess,
                                            OnError onFailure) = 0;
    // 16002: the purchase would pass the monthly cap.
    virtual void QueryOrder(std::string productId, OnValue<Order> onSuccess, OnError onFailure) = 0;
    // 17100: the player cancelled.
    virtual void SubmitPayment(Order order, OnDone onSuccess, OnError onFailure) = 0;
    virtual void Balance(int param, OnValue<BalanceRecord> onSuccess, OnError onFailure) = 0;
    virtual void TransactionHistory(int offset, int limit, OnValue<HistoryRecord> onSuccess,
                                    OnError onFailure) = 0;
    virtual void IsTransactionUnfinished(OnValue<bool> onSuccess, OnError onFailure) = 0;
    virtual void UnfinishedOrder(OnValue<Order> onSuccess, OnError onFailure) = 0;
    virtual void RestoreOrders(OnDone onSuccess, OnError onFailure) = 0;

    // Age.
    virtual void VerifyAge(OnValue<AgeRecord> onSuccess, OnError onFailure) = 0;
    // `birth` is "yyyy-MM-dd".
    virtual void RegisterAge(bool isMinor, std::string birth, OnDone onSuccess, OnError onFailure) = 0;

    // Transfer between devices.
    virtual void RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnError onFailure) = 0;
    virtual void RegisterMigrationPassword(std::string password, OnDone onSuccess, OnError onFailure) = 0;
    // 7005: five failed tries within three hours.
    virtual void VerifyMigrationCode(std::string code, std::string password,
                                     OnValue<MigrationResult> onSuccess, OnError onFailure) = 0;
    virtual void VerifySocialMigration(SocialPlatform platform, std::string accountId, std::string token,
                                       OnValue<MigrationResult> onSuccess, OnError onFailure) = 0;
    virtual void RequestMigration(MigrationResult result, OnDone onSuccess, OnError onFailure) = 0;
    virtual void LinkedSocialAccounts(OnValue<std::vector<LinkedAccount>> onSuccess, OnError onFailure) = 0;
    // 8044: the social account belongs to another user.
    virtual void RegisterSocialMigration(SocialPlatform platform, std::string userId, std::string accessToken,
                                         OnDone onSuccess, OnError onFailure) = 0;
    virtual void ClearSocialMigration(SocialPlatform platform, std::string userId, std::string accessToken,
                                      OnValue<std::string> onSuccess, OnError onFailure) = 0;
    virtual void UnregisterSocialMigration(SocialPlatform platform, OnDone onSuccess, OnError onFailure) = 0;

    // Other (synchronous).
    [[nodiscard]] virtual ErrorRecordData ErrorRecord(int code) = 0;
    // Base64 HMAC-SHA256 of `text` under the app secret; "" before Initialize.
    [[nodiscard]] virtual std::string Sign(std::string_view text) = 0;

#if CLIENT_DEV_TOOLS
    virtual void QueryTicketStatus(OnValue<TicketStatus> onSuccess, OnError onFailure) = 0;
    virtual void RegisterFixedUid(std::string userId, std::string deviceUuid, OnDone onSuccess,
                                  OnError onFailure) = 0;
#endif
};

}  // namespace Platform::Payment
