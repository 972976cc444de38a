#include "net/platform/TestController.h"

#if CLIENT_DEV_TOOLS

#include <memory>

#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"

namespace Orbix {

void TestController::Start() {
    AppContainer::Bind<OrbixInitConfig>(std::make_shared<LoginConfig>());
    if (!OrbixApi::Initialze()) return;
    OrbixApi::Authorize(
        TEST_PAYLOAD,
        [] {
            OrbixApi::QueryXUserIdWithRetry(
                [](Platform::Payment::UserIdRecord) {
                    OrbixApi::VerifyAge(
                        [](Platform::Payment::AgeRecord) {
                            OrbixApi::ProductList([](std::vector<Platform::Payment::Product>) {},
                                                  [](int, std::string) {});
                        },
                        [](int, std::string) {});
                },
                [](int code, std::string) {
                    if (code == OrbixManeger::USER_ID_RETRIES_OUT) OrbixApi::ResetInitialze();
                },
                OrbixManeger::USER_ID_RETRY_COUNT);
        },
        [](int, std::string) {});
}

}  // namespace Orbix

#endif
