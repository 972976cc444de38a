/*
 * Takes the player from platform authorisation to the first page as a chain of asynchronous steps.
 * CreateSession authorises and schedules UserLogin, whose answer replaces the local user and leads
 * to the resource version check. Missing assets divert the chain to a download popup and a
 * tutorial player to the installed route; others go through the progress requests to the login
 * bonus or mypage. Callbacks that need the AC hold an ObjectRef and test it, because the AC can be
 * gone when an answer arrives. Failures mostly end in a popup that returns to the title page.
 */
#include <cstdio>
#include <string>

#include "Assets/TemplateAsset.h"
#include "Base/Debug.h"
#include "Core/Resources.h"
#include "Payment/PaymentSdk.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/IAppPresenter.h"
#include "app/TimerManager.h"
#include "front/AppliAPIManager.h"
#include "front/QuestStaticClass.h"
#include "masterdata/accessors/ChallengeMasterAccessor.h"
#include "masterdata/accessors/ChallengeSettingMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "model/AppliEventManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/APIManager.h"
#include "net/api/GameDateTime.h"
#include "net/api/messages/BattleEventProgress.h"
#include "net/api/messages/BattleMainProgress.h"
#include "net/api/messages/ChallengeAchive.h"
#include "net/api/messages/ChallengeProgress.h"
#include "net/api/messages/ResourceGetRequest.h"
#include "net/api/messages/SessionCreateRequest.h"
#include "net/api/messages/UserAuthRequest.h"
#include "net/assets/AppliDownloadAssetManager.h"
#include "net/assets/AssetBundleDownloadErrorDialog.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/platform/OrbixErrorManager.h"
#include "net/platform/OrbixManeger.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryParam.h"
#include "startup/LoginRouting.h"
#include "startup/MasterDataStep.h"

namespace {

constexpr int AUTHORIZE_RETRY_CODE = 3000;
constexpr float AUTHORIZE_RETRY_SECONDS = 0.5f;
constexpr float LOGIN_DELAY_SECONDS = 0.2f;
constexpr const char* USER_REGIST_PAGE = "page/user_regist/Prefabs/MainContent";

// A server answer the chain cannot go on from: the notice, then the title page.
void ServerErrorToTitle(const std::string& ed) {
    PresentedPopup popup;
    popup.title = "お知らせ";
    popup.text = ed;
    popup.okButtonTitle = "OK";
    popup.okButtonDelegate = [] { AC::BackTopPage(); };
    AppPresenter::Popup(std::move(popup));
}

}  // namespace

// The function-local static is built on the first call, so other files can fill the slot whatever
// the order of static initialisation. While it is empty, a tutorial login stops with a warning.
Slot<void()>& LoginRouting::ChangeTutorialScene() {
    static ::Slot<void()> step;
    return step;
}
void LoginRouting::Reset() {
    ChangeTutorialScene().Reset();
}

// Runs the device check, then authorisation, then a delayed UserLogin. The retry popup comes back
// to this method, so a retry repeats the device check too.
void AC::CreateSession(std::function<void()> action) {
    (void)action;
    // A fresh session starts a new chain, which may re-authorise once again in AuthorizeAndLogin.
    _chainAuthorizations = 0;
    Engine::ObjectRef<AC> self(this);
    auto& sdk = Orbix::OrbixManeger::Instance();
    sdk.DoCheckDeviceChanged(
        [self] {
            Orbix::OrbixManeger::Instance().Authorized(
                [self] {
                    // Loaded before the login is scheduled, so that the server's user is written
                    // over the local data and not the other way round.
                    LocalData::Load();
                    TimerManager::SetTimeout(
                        [self] {
                            if (auto* ac = self.Get()) ac->UserLogin();
                        },
                        LOGIN_DELAY_SECONDS);
                    // Both callbacks are empty: restoring orders runs beside the login, and its
                    // result neither delays nor stops it.
                    Orbix::OrbixManeger::Instance().RestoreOrder([] {}, [](int, const std::string&) {});
                },
                [self](int code, const std::string&) {
                    // Only this one code offers a retry; other codes show the platform's error
                    // popup, which leads back to the title page.
                    if (code != AUTHORIZE_RETRY_CODE) {
                        Orbix::OrbixErrorManager::Instance()->ShowErrorPopup(code, [] { AC::BackTopPage(); });
                        return;
                    }
                    PresentedPopup popup;
                    popup.title = "リトライ";
                    popup.text = "接続に失敗しました。\nリトライします。";
                    popup.okButtonTitle = "リトライ";
                    popup.okButtonDelegate = [self] {
                        // The old authorisation is dropped before the wait, so the new
                        // CreateSession does not start from it.
                        Platform::Payment::PaymentSdk::Get().ResetAuthorization();
                        TimerManager::SetTimeout(
                            [self] {
                                if (auto* ac = self.Get()) ac->CreateSession(nullptr);
                            },
                            AUTHORIZE_RETRY_SECONDS);
                    };
                    AppPresenter::Popup(std::move(popup));
                },
                false);
        },
        [](int code, const std::string&) {
            Orbix::OrbixErrorManager::Instance()->ShowErrorPopup(code, [] { AC::BackTopPage(); });
        },
        true);
}

// Sends the session request and continues in CheckTutorilaOrUserLogin. When the request cannot be
// built, UserAuth takes over instead.
void AC::UserLogin() {
    auto created = AppliAPIManager::CreateSessionCreateRequest();
    if (!created) {
        UserAuth();
        return;
    }
    Engine::ObjectRef<AC> self(this);
    created.Value()->Send(
        [self](const API::SessionCreateResponse& response) {
            auto* ac = self.Get();
            if (!ac) return;
            // A good login ends the chain: the next session expiry may authorise once again.
            ac->_chainAuthorizations = 0;
            // A user is created only when there is none; an existing one is reset in place, so
            // holders of the shared pointer see the new data.
            if (!LocalData::User) LocalData::User = std::make_shared<::User>();
            LocalData::User->Reset(response.User);
            // A failed save is only logged, and the login goes on with the user held in memory.
            if (auto saved = LocalData::Save(); !saved)
                Engine::Debug::LogError("login: save failed: " + saved.GetError().message);
            ac->CheckTutorilaOrUserLogin();
        },
        nullptr);
}

// The counter is raised before the test: the first call makes it 1 and goes on, a second call
// without a login in between makes it 2 and ends at the title page. On success the chain returns
// to UserLogin, which sends a new session request.
void AC::AuthorizeAndLogin() {
    // One re-authorisation per chain (until a login succeeds): a server that keeps refusing ends
    // on the title page.
    if (++_chainAuthorizations > 1) {
        ServerErrorToTitle("認証に失敗しました。");
        return;
    }
    auto created = AppliAPIManager::CreateWithGUIDRequest<API::UserAuthRequest>();
    if (!created) {
        ServerErrorToTitle("認証に失敗しました。");
        return;
    }
    Engine::ObjectRef<AC> self(this);
    created.Value()->Send(
        [self](const auto&) {
            if (auto* ac = self.Get()) ac->UserLogin();
        },
        nullptr);
}

namespace {

// Asks the server for the resource version and points both catalogues and the web addresses at
// it, then `then` (with the AC still alive).
void UseServerResourceVersion(Engine::ObjectRef<AC> self, std::function<void(AC&)> then) {
    auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::ResourceGetRequest>();
    if (!created) {
        ServerErrorToTitle(created.GetError().message);
        return;
    }
    created.Value()->Send(
        [self, then = std::move(then)](const API::ResourceGetResponse& response) {
            // If the AC is gone when the answer arrives, neither the catalogues nor the addresses
            // change and the next step is not run.
            auto* ac = self.Get();
            if (!ac) return;
            // Without a version the catalogues cannot be pointed anywhere.
            if (!response.Client || !response.Client->Version || response.Client->Version->empty()) {
                ServerErrorToTitle("サーバーエラーが発生しました。");
                return;
            }
            // Only the first entry is used; the check above guarantees that it exists.
            const std::string version = response.Client->Version->front().resourceVersion;
            auto& assets = Zelvin::Game::DownloadAssetManager::Instance();
            // The manager is initialised before its two catalogues get the version, and both have
            // it before the next step runs, because that step asks which assets are missing.
            assets.Initialize(Zelvin::Game::DownloadAssetManager::DownloadLocation::Remote);
            AssetBundleDownloadErrorDialog::RegisterOnControllers();
            Zelvin::Game::DownloadAssetManager::initial()->SetResourceVersion(version);
            Zelvin::Game::DownloadAssetManager::partial()->SetResourceVersion(version);
            if (LocalData::Url) LocalData::Url->UpdateURL();
            then(*ac);
        },
        nullptr);
}

}  // namespace

// Fetches the new resource version during play and then logs in again. The popup is closed and the
// running transition aborted only once a valid version has arrived; after a failed request,
// closePopup is not called.
void AC::RenewResources(std::function<void()> closePopup) {
    UseServerResourceVersion(Engine::ObjectRef<AC>(this), [closePopup](AC& ac) {
        if (closePopup) closePopup();
        // Aborted before the steps below, since both the download and the new login go on to
        // change the page.
        if (auto* scenes = AppliSceneManager::Instance()) scenes->AbortSceneTransition();
        Engine::ObjectRef<AC> self(&ac);
        MasterDataStep::IsExistInitialDownloadAsset([self](bool missing) {
            auto* ac = self.Get();
            if (!ac) return;
            // Nothing to fetch: offering a "0.0MB" download would only delay the login.
            if (missing) {
                ac->InitialDownloadConfirmPopup();
            } else {
                ac->UserLogin();
            }
        });
    });
}

void AC::CheckTutorilaOrUserLogin() {
    // Read once and carried by value, so the answers that arrive later decide on the same state.
    // Without a user it is false and the normal route is taken.
    const bool tutorial = LocalData::User && LocalData::User->IsTutorial();
    UseServerResourceVersion(Engine::ObjectRef<AC>(this), [tutorial](AC& ac) {
        if (tutorial) AppliDownloadAssetManager::Initialize();
        Engine::ObjectRef<AC> self(&ac);
        // The master bundle comes between the catalogues and the other initial bundles.
        MasterDataStep::IsExistInitialDownloadAsset([self, tutorial](bool missing) {
            auto* ac = self.Get();
            if (!ac) return;
            if (missing) {
                // The chain ends at this popup; its buttons lead either to the download page or to
                // the title.
                ac->InitialDownloadConfirmPopup();
                return;
            }
            // The tutorial route replaces the rest of the chain, so no progress requests are sent
            // and no login bonus is looked up here.
            if (tutorial) {
                if (auto& route = LoginRouting::ChangeTutorialScene()) {
                    route();
                } else {
                    Engine::Debug::LogWarning("login: the tutorial is not installed");
                }
                return;
            }
            ac->RunProgressChain();
        });
    });
}

// Sends the progress requests strictly one after another and then opens the first page. The quest
// flags are reset before the first request, so the reset cannot wipe what the answers set.
void AC::RunProgressChain() {
    if (LocalData::User) LocalData::User->MoveEventItemToUserItem();
    QuestStaticClass::ResetFlags();
    Engine::ObjectRef<AC> self(this);
    // Each step starts from the previous one's answer; a failed step stops the chain at its popup.
    QuestStaticClass::GetUserMainQuestProgress([self] {
        // This call is static and needs no AC, so self is only passed through; the deeper levels
        // call members and test it each time.
        QuestStaticClass::GetUserDailyQuestProgress([self] {
            auto* ac = self.Get();
            if (!ac) return;
            ac->GetRehearsalProgress([self] {
                auto* ac = self.Get();
                if (!ac) return;
                ac->GetEventRehearsalProgress([self] {
                    auto* ac = self.Get();
                    if (!ac) return;
                    ac->GetUserChallengeProgress([self] {
                        auto* ac = self.Get();
                        if (!ac) return;
                        // From here on the chain uses only static calls and singletons, so its
                        // callbacks capture nothing and finish even if the AC is gone.
                        ac->SendLoginChallengeAchieveAPI([] {
                            // Badges and icons come from the shared page bundle: load it before
                            // the first page, so that they answer within the call.
                            // The download page's own change may still be running.
                            AC::PreloadPageComponents([](bool) {
                                // The preload's result is ignored, so a page is opened even if the
                                // preload failed.
                                AppliSceneManager::WhenFree([] {
                                    auto* scenes = AppliSceneManager::Instance();
                                    // The login bonus takes the place of mypage as the first page;
                                    // mypage alone is opened through the history call.
                                    if (LocalData::User && LocalData::User->HasLoginBonus()) {
                                        scenes->ChangePrefabScene("loginbonus");
                                    } else {
                                        scenes->ChangePrefabSceneHistory("mypage");
                                    }
                                });
                            });
                        });
                    });
                });
            });
        });
    });
}

void AC::InitialDownloadConfirmPopup() {
    auto info = Zelvin::Game::DownloadAssetManager::initial()->CreateNeededDownloadAssetInfo();
    // Bytes become mebibytes: 1572864 / 1024 / 1024 is 1.5 and is shown as "1.5MB". Without asset
    // info the size counts as 0 and the text reads "0.0MB".
    const float megabytes = static_cast<float>(info ? info->totalByteSize : 0) / 1024.0f / 1024.0f;
    // Large enough for a float with one decimal, which has at most 39 digits before the point.
    char size[64];
    std::snprintf(size, sizeof size, "%.1f", static_cast<double>(megabytes));
    PresentedPopup popup;
    popup.title = "データダウンロード";
    popup.text =
        std::string("最新のデータがあります。\n") + size +
        "MBのゲームデータをダウンロードします。\nよろしいですか？\n\n<color=" + Config::COLOR_CODE_RED +
        ">※ご利用の通信環境によってはダウンロードに時間がかかる場合がございます。\n"
        "※Wi-Fi環境など、通信環境が良い場所でのダウンロードをオススメいたします。</color>\n";
    // The player has to choose, because the chain goes on only through the two buttons: cancel
    // returns to the title, OK opens the download page.
    popup.allowAutoClose = false;
    popup.size = PresentedPopup::Size::L;
    popup.cancelButtonTitle = "キャンセル";
    popup.cancelButtonDelegate = [] { AC::BackTopPage(); };
    popup.okButtonTitle = "OK";
    popup.okButtonDelegate = [] {
        // Loaded before the scene change, so a missing page is noticed here and the player is sent
        // to the title instead of being left without a next step.
        auto page = Engine::Resources::Load<Engine::TemplateAsset>(AppliSceneManager::DOWNLOAD_PAGE);
        if (!page) {
            Engine::Debug::LogError("login: the download page is missing");
            AC::BackTopPage();
            return;
        }
        AppliSceneManager::Instance()->ChangePrefabScene(page, AppliSceneManager::DOWNLOAD_PAGE);
    };
    AppPresenter::Popup(std::move(popup));
}

// Opens the registration page with a tutorial story parameter. If the page cannot be loaded, the
// error is logged and the current screen stays.
void AC::UserRegist() {
    auto page = Engine::Resources::Load<Engine::TemplateAsset>(USER_REGIST_PAGE);
    if (!page) {
        Engine::Debug::LogError("login: the registration page is missing");
        return;
    }
    auto param = std::make_shared<SceneChangeParam::StoryParam>();
    // Has to be set, because a new StoryParam holds type value zero, which is not a named type.
    param->type = SceneChangeParam::StoryParam::Type::TUTORIAL;
    AppliSceneManager::Instance()->ChangePrefabScene(page, USER_REGIST_PAGE, param);
}

void AC::TutorialStory(std::shared_ptr<SceneChangeParam::StoryParam> storyParam) {
    AppliSceneManager::Instance()->ChangePrefabScene("story", std::move(storyParam));
}

void AC::GetRehearsalProgress(std::function<void()> callback) {
    AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::BattleMainProgress>(),
                                     std::move(callback));
}

void AC::GetUserChallengeProgress(std::function<void()> callback) {
    AppliAPIManager::SendMergingUser(AppliAPIManager::Creator<API::ChallengeProgress>(), std::move(callback));
}

// Asks for the progress of one story event, the first in the list. With no such event the callback
// runs at once, so the login chain is not held up.
void AC::GetEventRehearsalProgress(std::function<void()> callback) {
    using Events = AppliEventManager;
    auto events = Events::GetEventMaster(Events::EventType::STORY, Events::TermType::BEFORE_FORCE_END, 0);
    if (events.empty()) {
        if (callback) callback();
        return;
    }
    AppliAPIManager::SendMergingUser(
        AppliAPIManager::Creator<API::BattleEventProgress>(API::BattleEventProgressPost{events.front().id}),
        std::move(callback));
}

// Turns a piece such as "9:30" into that time on today's date, here 09:30:00. A missing colon, an
// empty or non-numeric part, or a minute above 59 gives nullopt, and the caller then skips the
// setting.
std::optional<Engine::DateTime> AC::LoginChallengeTime(std::string_view piece,
                                                       const Engine::DateTime& today) {
    const auto colon = piece.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view text) -> std::optional<int> {
        // The limit of four digits keeps the value at 9999 or below, so the sum cannot overflow.
        // Signs and spaces are refused by the digit test.
        if (text.empty() || text.size() > 4) return std::nullopt;
        int value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    auto hour = number(piece.substr(0, colon));
    auto minute = number(piece.substr(colon + 1));
    // The minute is checked before the hour is clamped, so "24:60" is refused while "24:00"
    // passes.
    if (!hour || !minute || *minute > 59) return std::nullopt;
    // An hour past 23 becomes the last second of today: "24:00" gives 23:59:59, which lets a
    // window run to the end of the day.
    if (*hour > 23) return Engine::DateTime(today.Year(), today.Month(), today.Day(), 23, 59, 59);
    return Engine::DateTime(today.Year(), today.Month(), today.Day(), *hour, *minute, 0);
}

// Reports the first login challenge whose time window contains the present moment and that the
// user has not achieved yet. At most one is sent per call.
void AC::SendLoginChallengeAchieveAPI(std::function<void()> callback) {
    auto& user = LocalData::User;
    // The callback is not run for a tutorial user, so a caller must not wait for it;
    // CheckTutorilaOrUserLogin sends such users another way.
    if (user && user->IsTutorial()) return;
    // Without platform authorisation nothing is sent, but the callback still runs and the login
    // continues.
    if (!Orbix::OrbixManeger::Instance().IsAuthorize()) {
        if (callback) callback();
        return;
    }
    // Taken once, so that each window is compared with the same moment and the same date.
    const Engine::DateTime now = Zelvin::Game::GameDateTime::Now();
    for (const auto& challenge : Zelvin::Game::MasterDataAccessor::challenge->All()) {
        for (const auto& setting : Zelvin::Game::MasterDataAccessor::challengeSetting->All(challenge.id)) {
            const std::string_view condition = setting.condition;
            const auto dash = condition.find('-');
            // A condition without a dash is not a time window and is skipped.
            if (dash == std::string_view::npos) continue;
            if (user && user->IsAchievedChallenge(challenge.id, setting.id)) continue;
            // For "9:00-12:30" the dash is at index 4, so the pieces are "9:00" and "12:30". Both
            // are placed on today's date, so a window has to start and end on the same day.
            auto start = LoginChallengeTime(condition.substr(0, dash), now);
            auto end = LoginChallengeTime(condition.substr(dash + 1), now);
            // Both ends belong to the window: with "9:00-12:30", 9:00:00 and 12:30:00 still count
            // and 12:30:01 does not.
            if (!start || !end || now < *start || now > *end) continue;
            // Saved like every other merge, so a restart keeps the achievement.
            AppliAPIManager::SendMergingUser(
                AppliAPIManager::Creator<API::ChallengeAchive>(
                    API::ChallengeAchievePost{setting.challengeContentId, setting.condition}),
                std::move(callback));
            // The callback has been moved into the request, so the search must end here; another
            // match would pass on a moved-from function.
            return;
        }
    }
    // Reached when no window matched; the caller still gets its callback, so the first page opens.
    if (callback) callback();
}
