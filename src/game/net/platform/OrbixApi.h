#pragma once

#include <functional>
#include <string>

#include "Payment/IPaymentSdk.h"

namespace Orbix {

// A thin static pass-through to the installed payment SDK. Its `initialized` guard is separate
// from OrbixManeger's.
class OrbixApi {
public:
    using Action = std::function<void()>;
    using OnFailure = Platform::Payment::OnError;
    template <class T>
    using OnValue = Platform::Payment::OnValue<T>;

    static inline bool initialized = false;

#if CLIENT_DEV_TOOLS
    // The test pair RegistUid registers.
    static constexpr const char* FIXED_TEST_UID = "debug-fixed-uid";
    static constexpr const char* FIXED_TEST_DEVICE = "debug-fixed-device";
#endif

    // Resolves the bound init config and initialises the SDK once; false (and nothing set) when
    // no config is bound.
    static bool Initialze();
    static void Initialzer() {}
    static void ResetInitialze();
    static void Authorize(std::string payload, Action success, OnFailure faliure);
    [[nodiscard]] static bool IsAuthorized();
    static void RequestMigrationCode(OnValue<std::string> onSuccess, OnFailure onFailure);
    static void RequestMigrationCode(bool renew, OnValue<std::string> onSuccess, OnFailure onFailure);
    [[nodiscard]] static bool IsDeviceChanged();
    static void UpdateUserToken(Action onSuccess, OnFailure onFailure);
    static void QueryXUserIdWithRetry(OnValue<Platform::Payment::UserIdRecord> onSuccess, OnFailure onFailure,
                                      int retryCount);
    static void QueryXUserId(OnValue<Platform::Payment::UserIdRecord> onSuccess, OnFailure onFailure);
#if CLIENT_DEV_TOOLS
    static void RegistUid();
    static void QueryTicketStatus(OnValue<Platform::Payment::TicketStatus> onSuccess, OnFailure onFailure);
#endif
    static void ProductList(OnValue<std::vector<Platform::Payment::Product>> onSuccess, OnFailure onFailure);
    static void RegisterAge(bool isMinor, std::string birth, Action onSuccess, OnFailure onFailure);
    static void VerifyAge(OnValue<Platform::Payment::AgeRecord> onSuccess, OnFailure onFailure);
    static void RegistMigrationPassword(std::string password, Action onSuccess, OnFailure onFailure);
    static void VerifyMigrationCode(std::string code, std::string password,
                                    OnValue<Platform::Payment::MigrationResult> onSuccess,
                                    OnFailure onFailure);

    // Initialises the SDK with the bound init config's app id, secret and config keys, ignoring
    // both guards; false (and the SDK untouched) when no config is bound.
    static bool InitializeWithBoundConfig();

    // Makes the installed SDK's Sign the API client's request signer (X-ORBIX-SIGNATURE).
    static void InstallRequestSigner();
};

}  // namespace Orbix
