#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Payment/PaymentSdk.h"
#include "Payment/SandboxPaymentSdk.h"
#include "RecordingPresenter.h"
#include "api/ApiTestSupport.h"
#include "net/api/IAPIInterruptHandler.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserAuthRequest.h"
#include "net/api/messages/UserRegisterRequest.h"
#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "net/platform/OrbixApi.h"
#include "net/platform/OrbixManeger.h"

namespace Orbix {
namespace {

using Platform::Payment::MigrationResult;
using Tools::OrbixSignatureCheck;
using Zelvin::Game::APIManager;
using Zelvin::Game::ZelvinSaveData;
using Zelvin::Networking::API::APIErrorResponseData;
using Zelvin::Networking::API::IAPIRequest;

constexpr const char* PASSWORD = "transfer-pass";

// Two devices (data roots) sharing one sandbox folder, against the dev server on loopback.
class OrbixTransferLoopbackTest : public ApiTest::ApiLoopbackTest {
protected:
    void SetUp() override {
        ApiLoopbackTest::SetUp();
        api.SetOrbixAppSecret("dev-app-secret");
        LoginConfig::SetUrlReader([] {
            return std::optional<OrbixUrlKeys>({"dev-app-id", "dev-app-secret"});
        });
        AppContainer::Bind<OrbixInitConfig>(std::make_shared<LoginConfig>());
        UseDevice(deviceA);
    }
    void TearDown() override {
        Manager().interruptHandler = nullptr;
        OrbixManeger::SetInstance(nullptr);
        OrbixApi::initialized = false;
        AppContainer::Reset();
        LoginConfig::SetUrlReader(nullptr);
        Platform::Payment::PaymentSdk::Reset();
        ApiLoopbackTest::TearDown();
    }

    // The app starting on another device: its own data root, fresh process state, its own SDK
    // over the shared sandbox folder.
    void UseDevice(const TestSupport::TempDir& root) {
        Engine::Application::SetDataRoot(root.String());
        ApiTest::ResetApiState();
        OrbixManeger::SetInstance(nullptr);
        Manager().SetBaseURL(server.BaseUrl() + "/api");
        Manager().AddEventHandler(&handler);
        Platform::Payment::SandboxSettings settings;
        settings.folder = sandbox.String();
        settings.passwordRounds = 1000;
        Platform::Payment::PaymentSdk::Install(
            std::make_unique<Platform::Payment::SandboxPaymentSdk>(settings));
        OrbixApi::InstallRequestSigner();
        OrbixManeger::Instance().Initialize();
    }

    template <class Request>
    int SendAndWait(Request& request) {
        int successes = 0;
        int result = -1;
        request.Send([&](const auto&) { ++successes; },
                     [&](IAPIRequest&, const APIErrorResponseData& error) { result = error.result; });
        EXPECT_TRUE(StepUntil([&] { return successes > 0 || result >= 0; }));
        return successes > 0 ? 0 : result;
    }

    // Runs one wrapper call whose callbacks set `done`; the failure code, 0 on success.
    template <class Start>
    int Await(Start&& start) {
        std::optional<int> code;
        start([&] { code = 0; }, [&](int c, std::string) { code = c; });
        EXPECT_TRUE(StepUntil([&] { return code.has_value(); }, 120));
        return code.value_or(-1);
    }

    static OrbixManeger& Orbix() { return OrbixManeger::Instance(); }

    TestSupport::TempDir deviceA;
    TestSupport::TempDir deviceB;
    TestSupport::TempDir sandbox;
    TestSupport::RecordingPresenter presenter;
};

// Rewrites one header of every connector before it sends.
class HeaderForger : public Zelvin::Networking::API::IAPIInterruptHandler {
public:
    HeaderForger(std::string name, std::string value) : _name(std::move(name)), _value(std::move(value)) {}
    void InterruptconnecterInitialize(Zelvin::Networking::API::IAPIConnector& connecter) override {
        connecter.SetHeader(_name, _value);
    }

private:
    std::string _name;
    std::string _value;
};

TEST_F(OrbixTransferLoopbackTest, AnAccountMovesToAnotherDeviceWithItsCodeAndPassword) {
    // 1. Device A registers, authorises with the SDK and sets up a transfer.
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"テスト", "山田", "花子"});
    ASSERT_EQ(SendAndWait(*entry), 0);
    const std::string playerA = ZelvinSaveData::Data().playerID;
    ASSERT_FALSE(playerA.empty());
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().Authorized(ok, fail, false); }), 0);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerA) << "the SDK's user id is the player id";
    std::string code;
    ASSERT_EQ(Await([&](auto ok, auto fail) {
                  Orbix().RequestMigrationCode(
                      false,
                      [&code, ok](std::string c) {
                          code = c;
                          ok();
                      },
                      fail);
              }),
              0);
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().RegistMigrationPassword(PASSWORD, ok, fail); }), 0);

    // 2. Device B verifies the code and password and transfers.
    UseDevice(deviceB);
    ASSERT_TRUE(ZelvinSaveData::Data().playerID.empty());
    MigrationResult verified;
    ASSERT_EQ(Await([&](auto ok, auto fail) {
                  Orbix().VerifyMigrationCode(
                      code, PASSWORD,
                      [&verified, ok](MigrationResult result) {
                          verified = result;
                          ok();
                      },
                      fail);
              }),
              0);
    EXPECT_EQ(verified.sourceUserId, playerA);
    ASSERT_EQ(Await([&](auto ok, auto fail) { Orbix().RequestMigration(verified, ok, fail); }), 0);

    // 3. On B the SDK now answers A's player id, and the server takes B as A's device.
    ASSERT_EQ(Await([](auto ok, auto fail) { Orbix().Authorized(ok, fail, false); }), 0);
    EXPECT_EQ(ZelvinSaveData::Data().playerID, playerA);
    api.ClearCalls();
    auto authorize = Manager().CreateWithGUIDRequest<API::UserAuthRequest>().Value();
    ASSERT_EQ(SendAndWait(*authorize), 0);
    auto login = Manager().CreateSessionCreateRequest();
    ASSERT_TRUE(login.Ok());
    ASSERT_EQ(SendAndWait(*login.Value()), 0);
    auto player = api.FindPlayer(playerA);
    ASSERT_TRUE(player);
    EXPECT_EQ(player->deviceId, ZelvinSaveData::Data().DeviceID());
    EXPECT_EQ(player->loginCount, 1);
    EXPECT_EQ(player->nickName, "テスト");

    // 4. Every request of B carried a platform signature the server accepted.
    auto calls = api.Calls();
    ASSERT_EQ(calls.size(), 2u);
    for (const auto& call : calls) {
        SCOPED_TRACE(call.endpoint);
        EXPECT_EQ(call.playerIdHeader, playerA);
        EXPECT_EQ(call.orbixSignature, OrbixSignatureCheck::Valid);
        EXPECT_EQ(call.result, 0);
    }
}

TEST_F(OrbixTransferLoopbackTest, AForgedPlatformSignatureIsRefused) {
    HeaderForger forged("X-ORBIX-SIGNATURE", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    Manager().interruptHandler = &forged;
    auto entry = Manager().CreateRegisterRequest().Value();
    entry->SetData({"a", "b", "c"});
    const int result = SendAndWait(*entry);
    EXPECT_GE(result, 10000);
    EXPECT_LT(result, 20000);
    ASSERT_FALSE(api.Calls().empty());
    EXPECT_EQ(api.Calls().back().orbixSignature, OrbixSignatureCheck::Invalid);
    EXPECT_EQ(api.PlayerCount(), 0u);
}

}  // namespace
}  // namespace Orbix
