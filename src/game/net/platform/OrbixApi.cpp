/*
 * Forwards static calls to whichever payment SDK PaymentSdk::Get() returns, moving the callbacks
 * along without adding a loading indicator or popup. The exceptions are initialisation, which
 * first pulls its values out of the config bound in AppContainer, and the request signer, which is
 * handed to the API client. `initialized` is the only state kept here, and only Initialze reads or
 * sets it; the other calls go to the SDK without checking it.
 */
#include "net/platform/OrbixApi.h"

#include <utility>

#include "Base/Debug.h"
#include "Payment/PaymentSdk.h"
#include "net/api/APIManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/OrbixInitConfig.h"

namespace Orbix {
namespace {

Platform::Payment::IPaymentSdk& Sdk() {
    return Platform::Payment::PaymentSdk::Get();
}

}  // namespace

bool OrbixApi::InitializeWithBoundConfig() {
    auto config = AppContainer::Resolve<OrbixInitConfig>();
    // Two separate failures: nothing could be resolved, or the resolved value is a null pointer.
    // Both must be ruled out before the dereference below.
    if (!config || !config.Value()) {
        Engine::Debug::LogError("platform SDK: no init config is bound");
        return false;
    }
    auto& bound = *config.Value();
    Sdk().Initialize(bound.PaymentAppId(), bound.PaymentAppSecret(), bound.PaymentConfigKeys());
    return true;
}

bool OrbixApi::Initialze() {
    if (initialized) return true;
    // A missing config returns before the flag is set, so a later call tries again once a config
    // is bound.
    if (!InitializeWithBoundConfig()) return false;
    (void)Sdk().DeviceUuid();
    initialized = true;
    return true;
}

// Resets the SDK's authorization only. `initialized` keeps its value, so a following Initialze
// returns at once when the SDK was already set up.
void OrbixApi::ResetInitialze() {
    Sdk().ResetAuthorization();
}

void OrbixApi::Authorize(std::string payload, Action success, OnFailure faliure) {
    Sdk().Authorize(std::move(payload), std::move(success), std::move(faliure));
}

bool OrbixApi::IsAuthorized() {
    return Sdk().IsAuthorized();
}

void OrbixApi::RequestMigrationCode(OnValue<std::string> onSuccess, OnFailure onFailure) {
    // The short form asks with renew = false.
    RequestMigrationCode(false, std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnFailure onFailure) {
    Sdk().RequestMigrationCode(renew, std::move(onSuccess), std::move(onFailure));
}

bool OrbixApi::IsDeviceChanged() {
    return Sdk().IsDeviceChanged();
}

void OrbixApi::UpdateUserToken(Action onSuccess, OnFailure onFailure) {
    Sdk().UpdateUserToken(std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::QueryXUserIdWithRetry(OnValue<Platform::Payment::UserIdRecord> onSuccess, OnFailure onFailure,
                                     int retryCount) {
    // The SDK takes the retry count first, while this signature has it last.
    Sdk().QueryXUserId(retryCount, std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::QueryXUserId(OnValue<Platform::Payment::UserIdRecord> onSuccess, OnFailure onFailure) {
    // Passes a retry count of 0, unlike the variant above, where the caller chooses.
    Sdk().QueryXUserId(0, std::move(onSuccess), std::move(onFailure));
}

#if CLIENT_DEV_TOOLS
void OrbixApi::RegistUid() {
    // Both callbacks do nothing, so the caller learns neither success nor failure.
    Sdk().RegisterFixedUid(
        FIXED_TEST_UID, FIXED_TEST_DEVICE, [] {}, [](int, std::string) {});
}

void OrbixApi::QueryTicketStatus(OnValue<Platform::Payment::TicketStatus> onSuccess, OnFailure onFailure) {
    Sdk().QueryTicketStatus(std::move(onSuccess), std::move(onFailure));
}
#endif

void OrbixApi::ProductList(OnValue<std::vector<Platform::Payment::Product>> onSuccess, OnFailure onFailure) {
    Sdk().ProductList(std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::RegisterAge(bool isMinor, std::string birth, Action onSuccess, OnFailure onFailure) {
    Sdk().RegisterAge(isMinor, std::move(birth), std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::VerifyAge(OnValue<Platform::Payment::AgeRecord> onSuccess, OnFailure onFailure) {
    Sdk().VerifyAge(std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::RegistMigrationPassword(std::string password, Action onSuccess, OnFailure onFailure) {
    Sdk().RegisterMigrationPassword(std::move(password), std::move(onSuccess), std::move(onFailure));
}

void OrbixApi::VerifyMigrationCode(std::string code, std::string password,
                                   OnValue<Platform::Payment::MigrationResult> onSuccess,
                                   OnFailure onFailure) {
    Sdk().VerifyMigrationCode(std::move(code), std::move(password), std::move(onSuccess),
                              std::move(onFailure));
}

void OrbixApi::InstallRequestSigner() {
    // The SDK is looked up at each signing instead of being captured, so requests follow the SDK
    // that Get() returns at that moment.
    Zelvin::Game::APIManager::Instance().SetRequestSigner(
        [](std::string_view text) { return Platform::Payment::PaymentSdk::Get().Sign(text); });
}

}  // namespace Orbix
