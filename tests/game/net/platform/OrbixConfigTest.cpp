/*
 * Checks the parts around the payment SDK wrapper: the login config, the container that hands
 * configs out, the error popups, the static OrbixApi calls and the debug controller. The fixture's
 * fake SDK and popup presenter record what they are asked, and the tests assert on those records.
 * Config and container tests mostly use local objects, while the later ones go through singletons
 * and static flags, so a change made in one step stays visible to the next.
 */
#include <gtest/gtest.h>

#include "OrbixTestSupport.h"
#include "net/platform/AppConfig.h"
#include "net/platform/LoginManager.h"
#include "net/platform/OrbixErrorManager.h"
#include "net/platform/TestController.h"

namespace Orbix {
namespace {

class OrbixConfigTest : public OrbixTest::OrbixFakeTest {};

TEST_F(OrbixConfigTest, EachConfigKeysReadIsANewDictionaryForTheGoogleStore) {
    LoginConfig config;
    auto first = config.PaymentConfigKeys();
    // Editing the first map must not leak into the second read; with shared storage the comparison
    // below would see "changed" and the extra key.
    first["storeType"] = "changed";
    first["extra"] = "x";
    auto second = config.PaymentConfigKeys();
    EXPECT_EQ(second, (OrbixInitConfig::ConfigKeys{{"storeType", "google"}}));
}

TEST_F(OrbixConfigTest, AppIdAndSecretFollowTheSettingsFileAndAreEmptyBeforeIt) {
    LoginConfig config;
    LoginConfig::SetUrlReader(nullptr);
    EXPECT_EQ(config.PaymentAppId(), "");
    EXPECT_EQ(config.PaymentAppSecret(), "");
    std::optional<OrbixUrlKeys> url;
    // The lambda holds url by reference, so the assignments below change what the reader returns
    // without installing it again. An empty optional reads as empty strings.
    LoginConfig::SetUrlReader([&] { return url; });
    EXPECT_EQ(config.PaymentAppId(), "");
    url = OrbixUrlKeys{"id-1", "secret-1"};
    EXPECT_EQ(config.PaymentAppId(), "id-1");
    EXPECT_EQ(config.PaymentAppSecret(), "secret-1");
    url->androidOrbixAppId = "id-2";
    EXPECT_EQ(config.PaymentAppId(), "id-2") << "read at each call";
    // No credentials are built in.
    EXPECT_EQ(config.TwitterKey(), "");
    EXPECT_EQ(config.TwitterSecret(), "");
    EXPECT_EQ(config.RetryCount(), 0);
}

// Overrides the app id alone, so a resolved config can be told apart by behaviour as well as by
// address.
struct OtherConfig : LoginConfig {
    std::string PaymentAppId() override { return "other"; }
};

TEST_F(OrbixConfigTest, BindingAgainReplacesAndUnboundTypesAreErrors) {
    GameContainer container;
    auto unbound = container.Resolve<OrbixInitConfig>();
    ASSERT_FALSE(unbound);
    EXPECT_EQ(unbound.GetError().Code<ContainerError>(), ContainerError::NotBound);

    auto first = std::make_shared<LoginConfig>();
    auto second = std::make_shared<OtherConfig>();
    container.Bind<OrbixInitConfig>(first);
    container.Bind<OrbixInitConfig>(second);
    auto resolved = container.Resolve<OrbixInitConfig>();
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved.Value().get(), second.get());
    EXPECT_EQ(resolved.Value()->PaymentAppId(), "other");
    // Bound as the base, so not found as the derived type.
    EXPECT_FALSE(container.Resolve<LoginConfig>());

    // A bound null still counts as bound: Resolve succeeds with a null value, so a caller has to
    // check the pointer as well as the result.
    container.Bind<OrbixInitConfig>(nullptr);
    auto none = container.Resolve<OrbixInitConfig>();
    ASSERT_TRUE(none);
    EXPECT_EQ(none.Value(), nullptr);

    AppContainer::Bind<AppConfig>(std::make_shared<AppConfig>());
    EXPECT_TRUE(AppContainer::Resolve<AppConfig>());
    AppContainer::Reset();
    EXPECT_FALSE(AppContainer::Resolve<AppConfig>());
}

TEST_F(OrbixConfigTest, ShowErrorPopupShowsTheSdksTextWithOkOnlyAndRunsTheActionAfterClosing) {
    sdk->errorTexts[7005] = "しばらくお待ちください";
    int actions = 0;
    OrbixErrorManager::Instance()->ShowErrorPopup(7005, [&] {
        ++actions;
        EXPECT_TRUE(presenter->open.empty()) << "closed before the action";
    });
    ASSERT_EQ(presenter->popups.size(), 1u);
    // This reference is used only before the next popup is added to the list; later popups are
    // looked up by index again.
    const auto& popup = presenter->popups[0];
    EXPECT_EQ(popup.title, "エラー");
    EXPECT_EQ(popup.text, "しばらくお待ちください");
    EXPECT_EQ(popup.okButtonTitle, "OK");
    EXPECT_EQ(popup.cancelButtonTitle, "");
    EXPECT_EQ(actions, 0);
    presenter->PressOk();
    EXPECT_EQ(actions, 1);

    // A null action is accepted and OK then just closes the popup, so the count stays 1 until the
    // third popup raises it to 2.
    OrbixErrorManager::Instance()->ShowErrorPopup(1, nullptr);
    presenter->PressOk();

    OrbixErrorManager::Instance()->ShowErrorPopup("通信エラー", "もう一度お試しください", "リトライ",
                                                  [&] { ++actions; });
    ASSERT_EQ(presenter->popups.size(), 3u);
    EXPECT_EQ(presenter->popups[2].title, "通信エラー");
    EXPECT_EQ(presenter->popups[2].text, "もう一度お試しください");
    EXPECT_EQ(presenter->popups[2].okButtonTitle, "リトライ");
    EXPECT_EQ(presenter->popups[2].cancelButtonTitle, "");
    presenter->PressOk();
    EXPECT_EQ(actions, 2);
}

TEST_F(OrbixConfigTest, OrbixApiInitialisesOnceWithTheDeviceUuidAndKeepsItsOwnGuard) {
    EXPECT_TRUE(OrbixApi::Initialze());
    EXPECT_TRUE(OrbixApi::Initialze());
    EXPECT_EQ(sdk->CountOf("Initialize"), 1);
    EXPECT_EQ(sdk->CountOf("DeviceUuid"), 1);
    // The manager keeps a separate flag, so initialising through OrbixApi does not mark
    // OrbixManeger as initialised.
    EXPECT_FALSE(OrbixManeger::Instance().Initialized());
    // Clearing the flag forces a real attempt, and the emptied container leaves no config to
    // resolve. The flag must stay false after that failure, or a later call would report success
    // without an initialised SDK.
    OrbixApi::initialized = false;
    AppContainer::Reset();
    EXPECT_FALSE(OrbixApi::Initialze());
    EXPECT_FALSE(OrbixApi::initialized);
}

TEST_F(OrbixConfigTest, TheRequestSignerIsTheInstalledSdksSign) {
    EXPECT_EQ(Zelvin::Game::APIManager::Instance().SignRequest("id-device-body"), "");
    OrbixApi::InstallRequestSigner();
    EXPECT_EQ(Zelvin::Game::APIManager::Instance().SignRequest("id-device-body"), "fake-signature");
    EXPECT_EQ(sdk->Calls().back().arguments, R"({"text":"id-device-body"})");
    // It follows the SDK installed at the time of signing.
    auto replacement = std::make_unique<TestSupport::FakePaymentSdk>();
    // The signature is set before the move below, since ownership of the fake passes to Install
    // there.
    replacement->signature = "second";
    Platform::Payment::PaymentSdk::Install(std::move(replacement));
    EXPECT_EQ(Zelvin::Game::APIManager::Instance().SignRequest("x"), "second");
}

#if CLIENT_DEV_TOOLS
TEST_F(OrbixConfigTest, TheDebugControllerRunsTheChainAndResetsOn3000) {
    sdk->Script("QueryXUserId", TestSupport::ScriptedAnswer::Failure(3000, "out"));
    auto* go = Engine::GameObject::Create("Debug");
    go->AddComponent<TestController>();
    Step(10);
    EXPECT_EQ(sdk->Operations(), (std::vector<std::string>{"Initialize", "DeviceUuid", "Authorize",
                                                           "QueryXUserId", "ResetAuthorization"}));
    // Index 2 is Authorize and index 3 is QueryXUserId, as fixed by the operation order asserted
    // just above.
    EXPECT_EQ(Engine::Json::parse(sdk->Calls()[2].arguments)["payload"], TestController::TEST_PAYLOAD);
    EXPECT_EQ(sdk->Calls()[3].arguments, R"({"retryCount":4})");

    sdk->ClearCalls();
    OrbixApi::RegistUid();
    EXPECT_EQ(sdk->Operations(), (std::vector<std::string>{"RegisterFixedUid"}));
}
#endif

}  // namespace
}  // namespace Orbix
