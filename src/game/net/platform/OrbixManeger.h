#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Routine.h"
#include "Json/Json.h"
#include "Payment/IPaymentSdk.h"
#include "SocialLogin/ISocialLogin.h"
#include "app/Singleton.h"

namespace Orbix {

// The game's one point of contact with the payment and account SDK: initialises it once from
// the bound init config, authorises the device's player and adopts the SDK's user id as the
// player id, and wraps each operation with the loading indicator and the SDK's error popup.
// Every operation answers at most once. Callbacks never hold the wrapper, so an instance
// dropped meanwhile is safe.
class OrbixManeger : public Zelvin::Util::Singleton<OrbixManeger> {
public:
    using Action = std::function<void()>;
    using OnFailure = std::function<void(int code, std::string text)>;
    template <class T>
    using OnValue = std::function<void(T value)>;
    using OnAlertSetting = std::function<void(bool alert, double thresholdAmount)>;
    using Product = Platform::Payment::Product;
    using Order = Platform::Payment::Order;
    using SocialPlatform = Platform::Payment::SocialPlatform;

    // The authorisation payload: {"playerId": stored player id}.
    struct InitPayload {
        std::string playerId;
    };
    // What an authorisation does with the SDK's user id: store it as the player id (memory and
    // file), or leave the stored id alone (a look at this device's account that must not adopt an
    // id the game server has not registered).
    enum class UserIdUse { Store, Leave };

    static constexpr int USER_ID_RETRY_COUNT = 4;
    static constexpr int ADULT_AGE = 20;
    static constexpr int BALANCE_PARAM = -1;
    static constexpr int USER_ID_RETRIES_OUT = 3000;
    static constexpr int SOCIAL_ACCOUNT_TAKEN = 8044;
    static constexpr int EXCEEDED_MAX_AMOUNT = 16002;
    // Our own codes for failures that are not the SDK's.
    static constexpr int NOT_CONFIGURED = 1001;
    static constexpr int PLAYER_ID_NOT_SAVED = 1002;
    static constexpr int BIRTH_UNREADABLE = 9001;
    static constexpr const char* NOT_AGREE = "Not Agree";

    bool initialized = false;

    [[nodiscard]] bool Initialized() const { return initialized; }

    static void OnStartOrbix(bool showLoadingManual);
    static void OnFinishedOrbix(const Action& action, bool showLoadingManual);
    static void OrbixErrorHandler(int code, const std::string& text);

    // Initialisation and account.
    void Initialize();
    // A player id that cannot be saved fails with PLAYER_ID_NOT_SAVED and leaves the stored id.
    void Authorized(Action onSuccess, OnFailure onFailure, bool isShow,
                    UserIdUse userIdUse = UserIdUse::Store);
    void Login(Action onSuccess);
    void GetUserId(OnValue<Platform::Payment::UserIdRecord> onSuccess, OnFailure onFailure);
    [[nodiscard]] bool IsAuthorize() const;
    // Hides the singleton's static Reset: tests drop the instance with SetInstance(nullptr).
    void Reset();
    void DoCheckDeviceChanged(Action onSuccess, OnFailure onFailure, bool goHead);
    [[nodiscard]] bool IsDeviceChanged() const;
    void UpdateUserToken(Action onSuccess, OnFailure onFailure);

    // Purchases and balance.
    // The caller runs the routine. On failure it ends after the SDK popup without onSuccess.
    static Engine::Routine GetProductList(OnValue<std::vector<Product>> onSuccess);
    void PurchaseAlert(Product product, OnValue<Platform::Payment::PurchaseAlertRecord> onSuccess);
    void PurchaseAlertSetting(OnAlertSetting onSuccess);
    void UpdatePurchaseAlertSetting(bool isAlert, Action onSuccess);
    void PurchaseOrder(std::string productId, OnValue<Order> onSuccess, Action exceededMaxAmount,
                       OnFailure onFailure);
    void PaymentSubmit(Order order, Action onSuccess, OnFailure onFailure, bool showLoadingManual);
    // `afterFailure`, when given, runs once the player has closed the SDK's error popup.
    void Balance(OnValue<Platform::Payment::BalanceRecord> onSuccess, Action afterFailure = {});
    void TransactionHistory(OnValue<Platform::Payment::HistoryRecord> onSuccess, int offset, int limit);
    void RestoreOrder(Action onSuccess, OnFailure onFailure);
    void ConfirmRestoreTransaction(Action onSuccess);
    // onSuccess in every case; a failure shows the SDK popup first.
    void ConfirmTransaction(Action onSuccess);
    void UnfinishedOrder(OnValue<Order> onSuccess);

    // Age.
    void GetUserAge(OnValue<Platform::Payment::AgeRecord> onSuccess);
    // `birth` is "yyyy-MM-dd"; an unreadable or future date fails at once without the SDK.
    void RegistAge(std::string birth, Action onSuccess, OnFailure onFailure);

    // Data transfer and social accounts.
    void RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnFailure onFailure);
    void RegistMigrationPassword(std::string password, Action onSuccess, OnFailure onFailure);
    void VerifyMigrationCode(std::string code, std::string password,
                             OnValue<Platform::Payment::MigrationResult> onSuccess, OnFailure onFailure);
    void Vierfy3rdPartsMigrationCode(SocialPlatform platform, std::string accountId, std::string token,
                                     OnValue<Platform::Payment::MigrationResult> onSuccess,
                                     OnFailure onFailure);
    void RequestMigration(Platform::Payment::MigrationResult result, Action onSuccess, OnFailure onFailure);
    void RequestMigration3rdPartyUserAccount(
        OnValue<std::vector<Platform::Payment::LinkedAccount>> onSuccess);
    void UnRegist3PartsMigration(SocialPlatform platform, Action onSuccess);
    static void SocialLoginInit();
    void SocialLogin(SocialPlatform platform, OnValue<Platform::SocialLogin::SocialAccount> userAccount,
                     OnFailure onFailure);
    static void SocialLoginLogout(SocialPlatform platform);
    // A failed registration reaches onFailure(code, text) whatever its code.
    void SocialRegist(SocialPlatform platform, OnValue<Platform::SocialLogin::SocialAccount> userAccount,
                      OnFailure onFailure);
    void ClearMigration(SocialPlatform platform, OnValue<std::string> onSuccess, OnFailure onFailure);

private:
    friend class Zelvin::Util::Singleton<OrbixManeger>;
    OrbixManeger() = default;

    // Initialises when needed; false when no init config is bound.
    bool EnsureInitialized();
};

ENGINE_JSON_RECORD(OrbixManeger::InitPayload, playerId)

}  // namespace Orbix
