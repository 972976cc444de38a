/*
 * Runs the account, purchase, age and transfer operations on the payment SDK and adds the game's
 * loading indicator and error popup where an operation wants them. Those that show loading begin
 * with OnStartOrbix and end through Finished on success or an error lambda that hides it; many
 * others pass the caller's callbacks straight on. Initialize, Authorized and Login set up the SDK
 * on demand, while the rest call it without checking `initialized`. Callbacks given to the SDK
 * capture values and call static functions, so they do not depend on this instance staying alive.
 */
#include "net/platform/OrbixManeger.h"

#include <memory>
#include <utility>

#include "Base/Debug.h"
#include "Json/JsonUtility.h"
#include "Payment/PaymentSdk.h"
#include "SocialLogin/SocialLoginKit.h"
#include "Time/DateTime.h"
#include "app/IAppPresenter.h"
#include "app/storage/ZelvinSaveData.h"
#include "net/api/GameDateTime.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixErrorManager.h"

namespace Orbix {
namespace {

using namespace Platform::Payment;

IPaymentSdk& Sdk() {
    return PaymentSdk::Get();
}

// The SDK popup for a failure; the caller hears nothing more.
OnError ToErrorHandler() {
    return [](int code, std::string text) { OrbixManeger::OrbixErrorHandler(code, text); };
}

// Loading around a value answer: hidden, then the caller's callback.
template <class T>
OnValue<T> Finished(OnValue<T> onSuccess) {
    return [onSuccess = std::move(onSuccess)](T value) {
        // OnFinishedOrbix runs its action before it returns, so capturing `value` and `onSuccess`
        // by reference is sound here. It would not be if the action were ever queued for later.
        OrbixManeger::OnFinishedOrbix(
            [&] {
                if (onSuccess) onSuccess(std::move(value));
            },
            false);
    };
}

// The same wrapping for answers without a value. With showLoadingManual true the indicator is left
// for the caller to take down.
OnDone Finished(OrbixManeger::Action onSuccess, bool showLoadingManual = false) {
    return [onSuccess = std::move(onSuccess), showLoadingManual] {
        OrbixManeger::OnFinishedOrbix(onSuccess, showLoadingManual);
    };
}

// Both Call helpers accept an empty callback, so callers may pass nullptr for an answer they don't
// need.
void Call(const OrbixManeger::Action& action) {
    if (action) action();
}

void Call(const OrbixManeger::OnFailure& onFailure, int code, const std::string& text) {
    if (onFailure) onFailure(code, text);
}

constexpr std::string_view BIRTH_FORMAT = "yyyy-MM-dd";
constexpr const char* BIRTH_UNREADABLE_TEXT = "生年月日が正しくありません。";
constexpr const char* NOT_CONFIGURED_TEXT = "platform SDK is not configured";
constexpr const char* USER_ID_EMPTY_TEXT = "the SDK gave an empty user id";
constexpr const char* PLAYER_ID_NOT_SAVED_TEXT = "the player id was not saved: ";

}  // namespace

// ---- shared steps

void OrbixManeger::OnStartOrbix(bool showLoadingManual) {
    // The flag reads inversely: true means the caller manages the indicator, so nothing is shown
    // here.
    if (!showLoadingManual) AppPresenter::ShowLoading();
}

void OrbixManeger::OnFinishedOrbix(const Action& action, bool showLoadingManual) {
    // Hiding comes before the action, so an action that starts another operation keeps the
    // indicator that operation shows.
    if (!showLoadingManual) AppPresenter::HideLoading();
    Call(action);
}

// The text is ignored: the popup takes its message from the SDK's record for `code`. The indicator
// is hidden in any case, even when the caller manages it.
void OrbixManeger::OrbixErrorHandler(int code, const std::string& /*text*/) {
    AppPresenter::HideLoading();
    OrbixErrorManager::Instance()->ShowErrorPopup(code, nullptr);
}

// ---- initialisation and account

bool OrbixManeger::EnsureInitialized() {
    if (initialized) return true;
    // A failed attempt leaves the flag false, so the next call tries again.
    initialized = OrbixApi::InitializeWithBoundConfig();
    return initialized;
}

void OrbixManeger::Initialize() {
    (void)EnsureInitialized();
}

// Chains three steps: initialise, authorise with the stored player id, then query the SDK's user
// id. Each failure ends in `fail`, and onSuccess runs only after the last step. isShow governs
// both the indicator and the popup; with false, the caller hears results through the callbacks
// alone.
void OrbixManeger::Authorized(Action onSuccess, OnFailure onFailure, bool isShow, UserIdUse userIdUse) {
    // Shared by every step. The popup is requested first and onFailure runs right after it,
    // without waiting for the player to close it.
    auto fail = [onFailure, isShow](int code, std::string text) {
        if (isShow) OrbixErrorHandler(code, text);
        Call(onFailure, code, text);
    };
    if (!EnsureInitialized()) {
        fail(NOT_CONFIGURED, NOT_CONFIGURED_TEXT);
        return;
    }
    if (isShow) OnStartOrbix(false);
    const std::string payload =
        Engine::JsonUtility::ToJson(InitPayload{Zelvin::Game::ZelvinSaveData::Data().playerID});
    Sdk().Authorize(
        payload,
        [onSuccess, fail, isShow, userIdUse] {
            Sdk().QueryXUserId(
                USER_ID_RETRY_COUNT,
                [onSuccess, fail, isShow, userIdUse](UserIdRecord userId) {
                    // An empty id would wipe the account this device holds.
                    if (userId.ToString().empty()) {
                        // Reported with the code for exhausted retries, so callers see an unusable
                        // id under that same code.
                        fail(USER_ID_RETRIES_OUT, USER_ID_EMPTY_TEXT);
                        return;
                    }
                    if (userIdUse == UserIdUse::Store) {
                        auto& data = Zelvin::Game::ZelvinSaveData::Data();
                        // Kept for the rollback. If the stored id is "A", the SDK answers "B" and
                        // the save fails, memory goes back to "A" and the caller gets
                        // PLAYER_ID_NOT_SAVED.
                        const std::string before = data.playerID;
                        data.playerID = userId.ToString();
                        // An id only in memory would be lost to the next start while this run
                        // goes on with it: the device would end up without its player.
                        if (auto saved = Zelvin::Game::ZelvinSaveData::Save(); !saved) {
                            data.playerID = before;
                            fail(PLAYER_ID_NOT_SAVED, PLAYER_ID_NOT_SAVED_TEXT + saved.GetError().message);
                            return;
                        }
                    }
                    // The argument is inverted because isShow = true means the indicator was
                    // raised here and must be hidden here.
                    OnFinishedOrbix(onSuccess, !isShow);
                },
                fail);
        },
        fail);
}

void OrbixManeger::Login(Action onSuccess) {
    // Works only while `initialized` is false. After an earlier Initialize, Authorized or Login
    // has set the SDK up, or when no config is bound, it returns without calling onSuccess. Unlike
    // Authorized, it doesn't query or store the user id.
    if (initialized) return;
    if (!EnsureInitialized()) return;
    (void)Sdk().DeviceUuid();
    const std::string payload =
        Engine::JsonUtility::ToJson(InitPayload{Zelvin::Game::ZelvinSaveData::Data().playerID});
    Sdk().Authorize(payload, std::move(onSuccess), ToErrorHandler());
}

void OrbixManeger::GetUserId(OnValue<UserIdRecord> onSuccess, OnFailure onFailure) {
    // Passes the callbacks on as they are: no indicator, no popup, and the stored player id is not
    // touched.
    Sdk().QueryXUserId(USER_ID_RETRY_COUNT, std::move(onSuccess), std::move(onFailure));
}

bool OrbixManeger::IsAuthorize() const {
    return OrbixApi::IsAuthorized();
}

void OrbixManeger::Reset() {
    // Clearing the flag makes the next Authorized, Login or Initialize set up the SDK again. The
    // separate flag in OrbixApi is not affected.
    initialized = false;
    Sdk().ResetAuthorization();
}

// An unchanged device succeeds at once. On a changed one, goHead says whether to go on: false
// fails with code 0 and NOT_AGREE, true renews the user token and succeeds when the SDK does.
void OrbixManeger::DoCheckDeviceChanged(Action onSuccess, OnFailure onFailure, bool goHead) {
    if (!Sdk().IsDeviceChanged()) {
        Call(onSuccess);
        return;
    }
    if (!goHead) {
        // Here onFailure runs before the popup, the reverse of Authorized and PaymentSubmit. The
        // handler then hides loading, including any indicator that onFailure has just raised.
        Call(onFailure, 0, NOT_AGREE);
        OrbixErrorHandler(0, NOT_AGREE);
        return;
    }
    Sdk().UpdateUserToken(std::move(onSuccess), [onFailure](int code, std::string text) {
        Call(onFailure, code, text);
        OrbixErrorHandler(code, text);
    });
}

bool OrbixManeger::IsDeviceChanged() const {
    return Sdk().IsDeviceChanged();
}

void OrbixManeger::UpdateUserToken(Action onSuccess, OnFailure onFailure) {
    Sdk().UpdateUserToken(std::move(onSuccess), std::move(onFailure));
}

// ---- purchases and balance

Engine::Routine OrbixManeger::GetProductList(OnValue<std::vector<Product>> onSuccess) {
    // Shared between the routine and the SDK callbacks. A callback may arrive after the routine
    // was stopped and its frame destroyed, so the state lives on the heap and each callback holds
    // a reference.
    struct Wait {
        bool arrived = false;
        bool failed = false;
        std::vector<Product> products;
    };
    auto wait = std::make_shared<Wait>();
    // A routine stopped while it waits still takes the indicator down.
    struct HideOnStop {
        std::shared_ptr<Wait> wait;
        ~HideOnStop() {
            // Once an answer has come, the indicator is taken down by OnFinishedOrbix or
            // OrbixErrorHandler, so the destructor acts only while neither flag is set.
            if (!wait->arrived && !wait->failed) AppPresenter::HideLoading();
        }
    } guard{wait};
    OnStartOrbix(false);
    Sdk().ProductList(
        [wait](std::vector<Product> products) {
            wait->products = std::move(products);
            // Set after the list is stored, so the flag never announces a list that is not there
            // yet.
            wait->arrived = true;
        },
        [wait](int code, std::string text) {
            wait->failed = true;
            OrbixErrorHandler(code, text);
        });
    // Checks once per frame. If the SDK answers inside the ProductList call, the loop is skipped
    // and the routine goes on without waiting a frame.
    while (!wait->arrived && !wait->failed)
        co_await Engine::NextFrame{};
    // The error callback has already hidden the indicator and shown the popup.
    if (wait->failed) co_return;
    std::vector<Product> products(wait->products.begin(), wait->products.end());
    OnFinishedOrbix(
        [&] {
            if (onSuccess) onSuccess(std::move(products));
        },
        false);
}

void OrbixManeger::PurchaseAlert(Product product, OnValue<PurchaseAlertRecord> onSuccess) {
    OnStartOrbix(false);
    Sdk().PurchaseAlert(std::move(product), Finished(std::move(onSuccess)), ToErrorHandler());
}

void OrbixManeger::PurchaseAlertSetting(OnAlertSetting onSuccess) {
    OnStartOrbix(false);
    // The template argument is spelled out because T cannot be deduced from a lambda. The lambda
    // unpacks the record into the two plain arguments the caller expects.
    Sdk().PurchaseAlertSetting(Finished<AlertSettingRecord>([onSuccess](AlertSettingRecord setting) {
                                   if (onSuccess) onSuccess(setting.alert, setting.thresholdAmount);
                               }),
                               ToErrorHandler());
}

void OrbixManeger::UpdatePurchaseAlertSetting(bool isAlert, Action onSuccess) {
    OnStartOrbix(false);
    // Only the alert switch is filled in; the rest of the record goes to the SDK as
    // default-constructed.
    AlertSettingRecord setting;
    setting.alert = isAlert;
    Sdk().UpdatePurchaseAlertSetting(setting, Finished(std::move(onSuccess)), ToErrorHandler());
}

// Shows no popup on failure. The indicator is hidden, then exactly one branch is taken:
// EXCEEDED_MAX_AMOUNT goes to exceededMaxAmount without code or text, and any other code goes to
// onFailure.
void OrbixManeger::PurchaseOrder(std::string productId, OnValue<Order> onSuccess, Action exceededMaxAmount,
                                 OnFailure onFailure) {
    OnStartOrbix(false);
    Sdk().QueryOrder(std::move(productId), Finished(std::move(onSuccess)),
                     [exceededMaxAmount, onFailure](int code, std::string text) {
                         AppPresenter::HideLoading();
                         if (code == EXCEEDED_MAX_AMOUNT) {
                             Call(exceededMaxAmount);
                         } else {
                             Call(onFailure, code, text);
                         }
                     });
}

// With showLoadingManual true, success leaves the indicator alone, but failure still hides it
// through OrbixErrorHandler. onFailure runs after the popup has been requested, not after it is
// closed.
void OrbixManeger::PaymentSubmit(Order order, Action onSuccess, OnFailure onFailure, bool showLoadingManual) {
    OnStartOrbix(showLoadingManual);
    Sdk().SubmitPayment(std::move(order), Finished(std::move(onSuccess), showLoadingManual),
                        [onFailure](int code, std::string text) {
                            OrbixErrorHandler(code, text);
                            Call(onFailure, code, text);
                        });
}

// Shows no indicator of its own, and success goes straight to the caller. Both failure paths hide
// loading, which covers a caller that raised it beforehand.
void OrbixManeger::Balance(OnValue<BalanceRecord> onSuccess, Action afterFailure) {
    Sdk().Balance(BALANCE_PARAM, std::move(onSuccess), [afterFailure](int code, std::string text) {
        if (!afterFailure) {
            OrbixErrorHandler(code, text);
            return;
        }
        AppPresenter::HideLoading();
        // Handing afterFailure to the popup as its button action delays it until the player
        // presses OK. OrbixErrorHandler passes no action, hence the direct call here.
        OrbixErrorManager::Instance()->ShowErrorPopup(code, afterFailure);
    });
}

void OrbixManeger::TransactionHistory(OnValue<HistoryRecord> onSuccess, int offset, int limit) {
    OnStartOrbix(false);
    Sdk().TransactionHistory(offset, limit, Finished(std::move(onSuccess)), ToErrorHandler());
}

void OrbixManeger::RestoreOrder(Action onSuccess, OnFailure onFailure) {
    Sdk().RestoreOrders(std::move(onSuccess), std::move(onFailure));
}

void OrbixManeger::ConfirmRestoreTransaction(Action onSuccess) {
    OnStartOrbix(false);
    // ConfirmTransaction calls this callback on success and failure alike, so the wrapped version
    // hides the indicator on either path before the caller continues.
    ConfirmTransaction(Finished(std::move(onSuccess)));
}

// Asks first whether a transaction is unfinished and restores orders only if so. Since a failure
// also ends in onSuccess, that callback means the check is over, not that a restore succeeded.
void OrbixManeger::ConfirmTransaction(Action onSuccess) {
    auto afterError = [onSuccess](int code, std::string text) {
        OrbixErrorHandler(code, text);
        // Runs without waiting for the popup to be closed.
        Call(onSuccess);
    };
    Sdk().IsTransactionUnfinished(
        [onSuccess, afterError](bool unfinished) {
            if (!unfinished) {
                Call(onSuccess);
                return;
            }
            Sdk().RestoreOrders(onSuccess, afterError);
        },
        afterError);
}

void OrbixManeger::UnfinishedOrder(OnValue<Order> onSuccess) {
    Sdk().UnfinishedOrder(std::move(onSuccess), ToErrorHandler());
}

// ---- age

void OrbixManeger::GetUserAge(OnValue<AgeRecord> onSuccess) {
    OnStartOrbix(false);
    Sdk().VerifyAge(Finished(std::move(onSuccess)), ToErrorHandler());
}

void OrbixManeger::RegistAge(std::string birth, Action onSuccess, OnFailure onFailure) {
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    auto date = Engine::DateTime::ParseExact(birth, BIRTH_FORMAT);
    // ParseExact gives no value for unreadable text, so `date` must be tested before it is
    // dereferenced. A birth date of today passes and gives age 0.
    if (!date || *date > now) {
        Call(onFailure, BIRTH_UNREADABLE, BIRTH_UNREADABLE_TEXT);
        return;
    }
    int age = now.Year() - date->Year();
    // The year difference counts a birthday that may still lie ahead this year. Born 2004-06-15
    // and now 2024-06-14: 2024 - 2004 = 20, but 2004-06-15 is later than 2004-06-14, so the age
    // drops to 19 and the player is registered as a minor. A day later it stays 20, which is not
    // below ADULT_AGE.
    if (*date > now.AddYears(-age)) --age;
    Sdk().RegisterAge(age < ADULT_AGE, std::move(birth), std::move(onSuccess), std::move(onFailure));
}

// ---- data transfer and social accounts

void OrbixManeger::RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnFailure onFailure) {
    Sdk().RequestMigrationCode(renew, std::move(onSuccess), std::move(onFailure));
}

void OrbixManeger::RegistMigrationPassword(std::string password, Action onSuccess, OnFailure onFailure) {
    Sdk().RegisterMigrationPassword(std::move(password), std::move(onSuccess), std::move(onFailure));
}

void OrbixManeger::VerifyMigrationCode(std::string code, std::string password,
                                       OnValue<MigrationResult> onSuccess, OnFailure onFailure) {
    Sdk().VerifyMigrationCode(std::move(code), std::move(password), std::move(onSuccess),
                              std::move(onFailure));
}

void OrbixManeger::Vierfy3rdPartsMigrationCode(SocialPlatform platform, std::string accountId,
                                               std::string token, OnValue<MigrationResult> onSuccess,
                                               OnFailure onFailure) {
    Sdk().VerifySocialMigration(platform, std::move(accountId), std::move(token), std::move(onSuccess),
                                std::move(onFailure));
}

void OrbixManeger::RequestMigration(MigrationResult result, Action onSuccess, OnFailure onFailure) {
    Sdk().RequestMigration(std::move(result), std::move(onSuccess), std::move(onFailure));
}

void OrbixManeger::RequestMigration3rdPartyUserAccount(OnValue<std::vector<LinkedAccount>> onSuccess) {
    // Failures end in the SDK popup and the caller is not told, as there is no onFailure to pass;
    // UnRegist3PartsMigration does the same.
    Sdk().LinkedSocialAccounts(std::move(onSuccess), ToErrorHandler());
}

void OrbixManeger::UnRegist3PartsMigration(SocialPlatform platform, Action onSuccess) {
    Sdk().UnregisterSocialMigration(platform, std::move(onSuccess), ToErrorHandler());
}

void OrbixManeger::SocialLoginInit() {
    Platform::SocialLogin::SocialLoginKit::Get().Initialize();
}

void OrbixManeger::SocialLogin(SocialPlatform platform,
                               OnValue<Platform::SocialLogin::SocialAccount> userAccount,
                               OnFailure onFailure) {
    Platform::SocialLogin::SocialLoginKit::Get().Login(platform, std::move(userAccount),
                                                       [platform, onFailure](int code, std::string text) {
                                                           // A failed login logs out of the platform before the
                                                           // caller is told, so a retry started from onFailure
                                                           // comes after the logout.
                                                           SocialLoginLogout(platform);
                                                           Call(onFailure, code, text);
                                                       });
}

void OrbixManeger::SocialLoginLogout(SocialPlatform platform) {
    Platform::SocialLogin::SocialLoginKit::Get().Logout(platform);
}

// Logs in first, then registers the account with the payment SDK. userAccount receives the account
// only once both have succeeded. A failed login passes through SocialLogin's logout, whereas a
// failed registration goes directly to onFailure and leaves the social login in place.
void OrbixManeger::SocialRegist(SocialPlatform platform,
                                OnValue<Platform::SocialLogin::SocialAccount> userAccount,
                                OnFailure onFailure) {
    SocialLogin(
        platform,
        [platform, userAccount, onFailure](Platform::SocialLogin::SocialAccount account) {
            Sdk().RegisterSocialMigration(
                platform, account.userId, account.accessToken,
                [userAccount, account] {
                    if (userAccount) userAccount(account);
                },
                onFailure);
        },
        onFailure);
}

void OrbixManeger::ClearMigration(SocialPlatform platform, OnValue<std::string> onSuccess,
                                  OnFailure onFailure) {
    // A fresh login supplies the user id and access token that the SDK needs to clear the link, so
    // failing to log in means nothing is cleared.
    SocialLogin(
        platform,
        [platform, onSuccess, onFailure](Platform::SocialLogin::SocialAccount account) {
            Sdk().ClearSocialMigration(platform, account.userId, account.accessToken, onSuccess, onFailure);
        },
        onFailure);
}

}  // namespace Orbix
