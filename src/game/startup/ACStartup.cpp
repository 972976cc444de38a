#include <cinttypes>
#include <cstdio>
#include <memory>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/Resources.h"
#include "Net/WebRequestManager.h"
#include "Notifications/PushMessages.h"
#include "UI/Camera.h"
#include "UI/SortingLayer.h"
#include "app/AC.h"
#include "app/Config.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataManager.h"
#include "media/AppliSoundManager.h"
#include "media/ISoundAssetDelivery.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/messages/TimeGetRequest.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/assets/DownloadAssetSoundDelivery.h"
#include "net/assets/DownloadManager.h"
#include "net/platform/AppContainer.h"
#include "net/platform/LoginConfig.h"
#include "net/platform/OrbixManeger.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneLoader.h"
#include "scene/ScenePageBundles.h"
#include "startup/AppliInitializer.h"
#include "startup/CatalogueLocation.h"
#include "startup/NotificationManager.h"

namespace {

constexpr float MAIN_CAMERA_SIZE = 5.68f;

// The SDK keys come from the settings record at each read.
void InstallLoginConfig() {
    Orbix::LoginConfig::SetUrlReader([]() -> std::optional<Orbix::OrbixUrlKeys> {
        if (!LocalData::Url) return std::nullopt;
        return Orbix::OrbixUrlKeys{LocalData::Url->androidOrbixAppId, LocalData::Url->androidOrbixAppSecret};
    });
    Orbix::AppContainer::Bind<Orbix::OrbixInitConfig>(std::make_shared<Orbix::LoginConfig>());
}

// The common way back: any page change stops, the title page is built anew.
void OpenTitlePage() {
    auto* scenes = AppliSceneManager::Instance();
    scenes->AbortSceneTransition();
    auto page = Engine::Resources::Load<Engine::TemplateAsset>(AppliInitializer::TOP_PAGE);
    if (!page) {
        Engine::Debug::LogError("the title page is missing");
        return;
    }
    scenes->ChangePrefabScene(page, AppliInitializer::TOP_PAGE);
}

}  // namespace

void AC::DeclareSortingLayers() {
    Engine::SortingLayer::SetLayers({"Default", "Skill", "TutorialMask"});
}

void AC::InitializeApp(std::function<void()> callback) {
    AC* ac = Instance();
    DeclareSortingLayers();
    Platform::Notifications::PushMessages::SubscribeTokenReceived(
        [self = Engine::ObjectRef<AC>(ac)](const std::string& sender, const std::string& token) {
            if (auto* live = self.Get()) live->OnTokenReceived(sender, token);
        });
    Platform::Notifications::PushMessages::SubscribeMessageReceived(
        [self = Engine::ObjectRef<AC>(ac)](const std::string& sender, const std::string& from) {
            if (auto* live = self.Get()) live->OnMessageReceived(sender, from);
        });
    // Installed for the life of the program: the start-up group is what fills these.
    PauseHandler().Install([](AC& self, bool pause) { self.HandleApplicationPause(pause); }).Release();
    UserAuthStep().Install([] { Instance()->AuthorizeAndLogin(); }).Release();
    BackTopPageStep().Install([] { OpenTitlePage(); }).Release();
    // The OK of "画面を読み込めませんでした": a page that never arrived leaves for the title.
    // The whole way back (header, footer and popups of the pages left behind taken away).
    Zelvin::Game::Scene::PrefabSceneLoader::backToTopPage().Install([] { BackTopPage(); }).Release();
    ResourceRenewStep()
        .Install([](std::function<void()> closePopup) { Instance()->RenewResources(std::move(closePopup)); })
        .Release();
    ac->SetFPS(60);
    InstallLoginConfig();
    CatalogueLocation::Install();
    ScenePageBundles::Install();
    auto& loader = Zelvin::Game::MasterDataManager::Instance().loader();
    loader.SetBundleName("master");
    loader.SetBundlePath("Assets/AssetBundle/initial/master/");
    auto& downloads = Zelvin::Game::DownloadManager::Instance();
    downloads.SetConnectionType(Zelvin::Game::ConnectionType::KILN_WEB_REQUEST);
    downloads.timeout = Config::TIME_OUT;
    downloads.SetMaxConnection(5);
    // A bulk download refills its slots within the frame's idle time, not a frame later.
    Engine::WebRequestManager::Instance().SetCompleteInIdle(true);
    if (auto started = AppliAPIManager::Initialize(); !started) {
        Engine::Debug::LogError("start-up: API store: " + started.GetError().message);
    }
    // Requests keep the API client's own 30-second stall limit that its initialisation set.
    // Requests name the initial catalogue's version: the one stored on the device for normal
    // kinds, the one being connected with for GUID and authorisation kinds.
    Zelvin::Game::APIManager::Instance().SetResourceVersionReaders(
        [] {
            auto initial = Zelvin::Game::DownloadAssetManager::initial();
            return initial && initial->version ? initial->version->resourceVersion() : std::string();
        },
        [] {
            auto initial = Zelvin::Game::DownloadAssetManager::initial();
            return initial ? initial->resourceVersion() : std::string();
        });
    LocalData::Load();
    ac->CameraFit();
    Engine::Application::SetMultiTouchEnabled(false);
    NotificationManager::Instance()->Initialize();
    // Downloaded cue sheets come through the asset layer; a test may have put its own in place.
    if (!Zelvin::Game::Sound::ISoundAssetDelivery::Current())
        Zelvin::Game::Sound::ISoundAssetDelivery::Install(
            std::make_shared<Zelvin::Game::DownloadAssetSoundDelivery>());
    Zelvin::Game::AppliSoundManager::Instance()->Initialize(
        [callback = std::move(callback)] {
            if (callback) callback();
        },
        true);
}

void AC::SetFPS(int fps) {
    Engine::Application::SetVSyncCount(0);
    Engine::Application::SetTargetFrameRate(fps == 0 ? 60 : fps);
}

void AC::CameraFit() {
    if (auto* camera = Engine::Camera::Main()) camera->orthographicSize = MAIN_CAMERA_SIZE;
}

void AC::OnTokenReceived(const std::string&, const std::string& token) {
    // The token identifies the device to the push service: its length only, and only in debug.
#ifndef NDEBUG
    Engine::Debug::Log("Received Registration Token (" + std::to_string(token.size()) + " chars)");
#else
    (void)token;
#endif
}

void AC::OnMessageReceived(const std::string&, const std::string& messageFrom) {
    Engine::Debug::Log("Received a new message from: " + messageFrom);
}

std::string AC::GetPlatformName() {
    return Engine::Application::Platform() == "Android" ? "Android" : "iOS";
}

std::string AC::ConvertValueToStringWithComma(std::int64_t value) {
    const bool negative = value < 0;
    // Through unsigned, so the smallest value has a magnitude too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

void AC::HandleApplicationPause(bool pause) {
    auto& user = LocalData::User;
    if (pause || !user) return;
    user->ForceUpdate();
    if (!Orbix::OrbixManeger::Instance().IsAuthorize()) return;
    auto created = AppliAPIManager::CreateRequest<API::TimeGetRequest>();
    if (!created) return;
    auto request = created.Value();
    Engine::ObjectRef<AC> self(this);
    request->Send(
        [self](const auto&) {
            if (auto* live = self.Get()) live->SendLoginChallengeAchieveAPI(nullptr);
        },
        nullptr);
}
