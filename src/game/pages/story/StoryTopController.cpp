/*
 * Runs a story page from its parameter to the start of play. Create readies the sound,
 * AfterSoundReady clears the surrounding UI and reports the tutorial step, Initialize fills the
 * shared StoryManager, and StoryOpen downloads the script and hands it over. StoryOpen reads
 * _param and the manager's storyId, so both must be set before it runs. Most steps finish in
 * callbacks, which hold an ObjectRef to the page and do nothing once the page is gone. The
 * loading-finished flag gates the native back button, and a story that cannot be built ends in
 * LeaveWithError.
 */
#include "pages/story/StoryTopController.h"

#include <utility>

#include "Assets/TextAsset.h"
#include "Base/Debug.h"
#include "Tween/Tweens.h"
#include "app/AC.h"
#include "front/AppliAPIManager.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaCardMasterAccessor.h"
#include "masterdata/accessors/MemoryStoryCharaLoveMasterAccessor.h"
#include "masterdata/accessors/StoryEventMasterMasterAccessor.h"
#include "masterdata/accessors/StoryMainMasterAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/IntroductionRequest.h"
#include "net/api/messages/StoryRead.h"
#include "net/assets/DownloadAssetManager.h"
#include "scene/AppliSceneManager.h"
#include "scene/params/StoryListParam.h"
#include "story/StoryManager.h"
#include "ui/Footer.h"
#include "ui/Popup.h"
#include "ui/PopupBase.h"
#include "ui/PopupTab.h"
#include "ui/header/Header.h"
#include "ui/tutorial/TutorialManager.h"

namespace Page::Story {

namespace {

using Zelvin::Game::AppliSoundManager;
using ErrorText = Zelvin::Game::DownloadAssetManager::ErrorText;
using Zelvin::Game::MasterDataAccessor;
using Zelvin::Game::Story::StoryManager;
using Type = SceneChangeParam::StoryParam::Type;
using FromScene = SceneChangeParam::StoryParam::FromScene;

// Used as a plain prefix: TutorialTitle appends to it, and nothing is substituted inside it.
constexpr const char* TUTORIAL_TITLE_FORMAT = "王子が大渋滞！";

// False as well when no user is loaded, so callers need no null check of their own.
bool InTutorial() {
    return LocalData::User && LocalData::User->IsTutorial();
}

}  // namespace

// Appends the last character of the id to the fixed title: "103" adds "3", and so does "3". The
// empty check matters because size() - 1 would wrap around on an empty string and substr would
// throw.
std::string StoryTopController::TutorialTitle(const std::string& storyId) {
    return std::string(TUTORIAL_TITLE_FORMAT) +
           (storyId.empty() ? std::string() : storyId.substr(storyId.size() - 1));
}

// Only the event path needs more than the story id: eventId 7 with storyId "3" gives
// "partial/script/story/event/story/event7/3". The id comes as an argument because a main story's
// id is looked up from its stage and is not taken from the parameter.
std::string StoryTopController::ScriptBundle(const Param& param, const std::string& storyId) {
    switch (param.type) {
        case Type::Main:
            return "partial/script/story/main/" + storyId;
        case Type::Love:
            return "partial/script/story/love/" + storyId;
        case Type::CARD:
            return "partial/script/story/card/" + storyId;
        case Type::EVENT:
            return "partial/script/story/event/story/event" + std::to_string(param.eventId) + "/" + storyId;
        case Type::TUTORIAL:
            return "partial/script/story/tutorial/" + storyId;
        default:
            return {};
    }
}

void StoryTopController::Create(std::shared_ptr<Param> param) {
    if (!param) {
        // The footer's story button opens the page without a story: the list is what it means.
        AppliSceneManager::Instance()->ChangePrefabScene(
            STORY_LIST_PAGE, std::make_shared<SceneChangeParam::StoryListParam>());
        return;
    }
    // Until this turns true again, OnNativeBackButton ignores presses, so the player cannot skip a
    // story that is still being set up.
    setIsLoadingFinish(false);
    _param = std::move(param);
    auto* sound = AppliSoundManager::Instance();
    const Engine::ObjectRef<StoryTopController> self(this);
    auto preload = [self] {
        if (!self) return;
        using Names = Zelvin::Game::Sound::CueSheetNames;
        // A sheet that fails to load leaves its sounds silent; the story still plays.
        auto next = [self] {
            if (auto* live = self.Get()) live->AfterSoundReady();
        };
        // Success and failure both lead to next, the failure handler merely dropping its error
        // text.
        AppliSoundManager::Instance()->PreLoad(
            Zelvin::Game::Sound::CueSheetLoadParam{}, next, [next](const std::string&) { next(); },
            std::vector<std::string>{Names::OUTGAME, Names::INGAME, Names::GAME_SE});
    };
    // Preloading comes after sound initialization. When that still has to run, or the sound is in
    // local mode, preload is passed along as the callback; otherwise it runs at once.
    if (!sound->isStartInitialize || sound->isLocalMode) {
        sound->Initialize(preload, false);
    } else {
        preload();
    }
}

void StoryTopController::AfterSoundReady() {
    // Coming from TOP, the header and footer are left as they are and no tutorial step is
    // reported.
    if (_param->fromScene == FromScene::TOP) {
        Initialize(_param);
        return;
    }
    if (Components::Header::Exists()) Components::Header::Instance()->SetVisible(false, false);
    if (Footer::Exists()) Footer::Instance()->SetVisible(false);
    if (!InTutorial()) {
        Initialize(_param);
        return;
    }
    // The step depends only on where the story was opened from: 5 after a quest result, 9 from
    // anywhere else that reaches this line.
    const int step = _param->fromScene == FromScene::QUEST_RESULT ? 5 : 9;
    const Engine::ObjectRef<StoryTopController> self(this);
    auto next = [self] {
        if (auto* live = self.Get()) live->Initialize(live->_param);
    };
    // The story starts once the server has taken the step; a failure takes the API's popups.
    Components::Tutorial::TutorialManager::CheckStep(step,
                                                     [next](const API::IntroductionResponse&) { next(); });
}

// The parameter is taken by value, so the caller may pass _param itself even though _param is
// assigned below.
void StoryTopController::Initialize(std::shared_ptr<Param> param) {
    AppliSoundManager::Instance()->StopBgm(false);
    const Engine::ObjectRef<StoryTopController> self(this);
    // The handler is installed on the scene manager, which is shared beyond this page; OnDestroy
    // takes it back.
    AppliSceneManager::Instance()->onNativeBackButton = [self] {
        if (auto* live = self.Get()) live->OnNativeBackButton();
    };
    auto* manager = StoryManager::Instance();
    manager->chapterId = std::to_string(param->chapterId);
    manager->charaId = param->charaId;
    // A provisional title: each story type handled below replaces it with one from master data or
    // from TutorialTitle.
    manager->storyTitle = param->title;
    manager->param = param;
    _param = param;
    auto done = [self] {
        if (auto* live = self.Get()) live->setIsLoadingFinish(true);
    };
    switch (param->type) {
        case Type::Main: {
            _stage = Logic::Stage{};
            _stage.stageId = param->stageId;
            _stage.questType = Zelvin::Game::EnumList::QuestType::MAIN;
            // A main story is identified by its stage. The story id comes from the stage's master
            // record, and param->storyId is not read in this case.
            const int storyId = _stage.Master().storyId;
            manager->storyId = std::to_string(storyId);
            manager->storyTitle = MasterDataAccessor::storyMain->Find(storyId).title;
            manager->storyType = Zelvin::Game::EnumList::StoryType::Main;
            auto created = AppliAPIManager::CreateRequest<API::StoryRead>();
            if (!created.Ok()) {
                Engine::Debug::LogError("[StoryTopController] story/main/read: no session");
                return;
            }
            created.Value()->SetData(API::StoryReadPost{storyId});
            // Errors take the app-wide popup and its resend; only a good answer goes on.
            created.Value()->Send(
                [self, done](const API::StoryReadResponse& response) {
                    // Merged, not saved: the read mark is the server's.
                    if (LocalData::User && response.User) LocalData::User->UpdateValue(response.User);
                    if (auto* live = self.Get()) live->StoryOpen(done);
                },
                {});
            // Returns instead of breaking, because the response handler opens the story. Falling
            // through to the StoryOpen below would open it twice, the first time before the server
            // had answered.
            return;
        }
        case Type::Love:
            manager->storyId = std::to_string(param->storyId);
            // Love and card titles are looked up by character and story id together, event titles
            // by event and story id.
            manager->storyTitle =
                MasterDataAccessor::memoryStoryCharaLove->Find(param->charaId, param->storyId).title;
            manager->storyType = Zelvin::Game::EnumList::StoryType::Love;
            break;
        case Type::CARD:
            manager->storyId = std::to_string(param->storyId);
            manager->storyTitle =
                MasterDataAccessor::memoryStoryCharaCard->Find(param->charaId, param->storyId).title;
            manager->storyType = Zelvin::Game::EnumList::StoryType::Card;
            break;
        case Type::EVENT:
            manager->storyId = std::to_string(param->storyId);
            manager->storyTitle =
                MasterDataAccessor::storyEventMaster->Find(param->eventId, param->storyId).name;
            manager->storyType = Zelvin::Game::EnumList::StoryType::Event;
            break;
        case Type::TUTORIAL:
            manager->storyId = std::to_string(param->storyId);
            manager->storyTitle = TutorialTitle(manager->storyId);
            manager->storyType = Zelvin::Game::EnumList::StoryType::TUTORIAL;
            break;
        default:
            return;
    }
    StoryOpen(done);
}

// Copies the player's name into the manager for the story to use. A name part that is not set
// becomes an empty string; without a user the manager keeps the names it had.
void StoryTopController::StorySetting_Common() {
    if (!LocalData::User) return;
    auto* manager = StoryManager::Instance();
    manager->_firstName = LocalData::User->firstName.value_or(std::string());
    manager->_lastName = LocalData::User->lastName.value_or(std::string());
}

// The loading overlay and the download progress end at different points: the first once the script
// has been handed to the player, the second only in OnStoryLoadEnd or LeaveWithError.
void StoryTopController::StoryOpen(Callback callback) {
    AC::ShowLoading();
    AC::ShowDownloadProgress();
    StorySetting_Common();
    const std::string bundle = ScriptBundle(*_param, StoryManager::Instance()->storyId);
    const Engine::ObjectRef<StoryTopController> self(this);
    Zelvin::Game::DownloadAssetManager::Instance().LoadFromCacheOrDownload(
        bundle,
        [self, callback](const Zelvin::Networking::DownloadAsset::LoadBundleData& data) {
            auto* live = self.Get();
            if (!live) return;
            auto loader = data.assetBundleLoader();
            auto script = loader ? loader->LoadAsset<Engine::TextAsset>() : nullptr;
            // A missing loader or text asset becomes an empty script and is still passed on, so
            // the player decides whether it can be used.
            const std::string text = script ? script->Text() : std::string();
            // Repeated after the download so that the manager holds the user's names as they are
            // now, not as they were when the download began.
            live->StorySetting_Common();
            auto* manager = StoryManager::Instance();
            manager->LoadStoryFromPrefab(
                manager->storyId, text, live->storyBoard,
                [self] {
                    if (auto* page = self.Get()) page->OnStoryLoadEnd();
                },
                [self](const std::string& text) {
                    if (auto* page = self.Get()) page->OnStoryError(text);
                });
            AC::HideLoading();
            if (InTutorial()) {
                if (auto* overlay = Components::Tutorial::TutorialManager::Instance()) overlay->Disable();
            }
            // Runs when LoadStoryFromPrefab has returned, without waiting for OnStoryLoadEnd. From
            // Initialize this is done, which enables the back button.
            if (callback) callback();
        },
        // The download front shows its own retry popup.
        ErrorText{});
}

void StoryTopController::OnStoryLoadEnd() {
    AC::HideDownloadProgress();
    StoryManager::Instance()->StartStory([] {
        // The 0.5 delay outlives this call, so the lambda captures no page and checks that the
        // manager still exists before routing.
        Platform::Tween::Tweens::DelayedCall(
            ROUTE_DELAY,
            [] {
                if (StoryManager::Exists()) StoryManager::Instance()->NextPage();
            },
            true);
    });
}

// Can be called for errors that do not stop the story, so every error is logged but only some lead
// to LeaveWithError.
void StoryTopController::OnStoryError(const std::string& text) {
    Engine::Debug::LogError(text);
    // A picture that failed to load leaves the story playable; only a story without a root
    // (its script refused) cannot go on.
    if (StoryManager::Exists() && StoryManager::Instance()->ReadyController()) return;
    LeaveWithError();
}

// A story that cannot be built must not leave the overlays up forever: the player sees why and
// goes back where the story was opened from.
void StoryTopController::LeaveWithError() {
    // Several errors may arrive for one story; only the first opens the popup and sets up the
    // route away.
    if (_loadErrorShown) return;
    _loadErrorShown = true;
    AC::HideLoading();
    AC::HideDownloadProgress();
    // Loading counts as finished even though it failed, otherwise the back button would stay dead
    // while the popup is open.
    setIsLoadingFinish(true);
    auto* popup = AC::Popup(ERROR_TITLE, ERROR_TEXT);
    // With no popup there is no OK button to route from, so the page is left immediately.
    if (!popup) {
        StoryManager::Instance()->NextPage();
        return;
    }
    PopupOptions options;
    options.okButtonTitle = "OK";
    options.okButtonDelegate = [] {
        if (StoryManager::Exists()) StoryManager::Instance()->NextPage();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void StoryTopController::OnNativeBackButton() {
    // The order decides who gets the press: an open popup first, then a popup tab, and the story
    // is skipped only if neither handled it. With the error popup open, a press is thus offered to
    // the popup before it can skip anything.
    if (!isLoadingFinish()) return;
    if (::Popup::OnNativeBackButton()) return;
    if (PopupTab::OnNativeBackButton()) return;
    if (StoryManager::Exists()) StoryManager::Instance()->OnClickSkip();
}

void StoryTopController::OnDestroy() {
    // Removes the handler set in Initialize, which would otherwise stay installed and do nothing
    // on the next page. The Exists check covers teardown, when the scene manager may already be
    // gone.
    if (AppliSceneManager::Exists()) AppliSceneManager::Instance()->ResetNativeBackButton();
}

}  // namespace Page::Story
