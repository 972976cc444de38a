/*
 * Runs the title page from its first frame to login. Create preloads the sounds, then StartTitle
 * plays the opening and ShowLogo brings in the logo, the spoken title and the front canvas with
 * its buttons. A tap on start loads the setting file, asks for the maintenance state and then
 * opens a session for a known player or registers a new one, after the terms if they are not yet
 * accepted. The flag isStartClicked keeps that path from running twice, and ShowPolicy lowers it
 * when the player may try again.
 */
#include "pages/title/TopController.h"

#include <random>

#include "Base/Debug.h"
#include "Core/Application.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "app/storage/ZelvinSaveData.h"
#include "front/AppliAPIManager.h"
#include "media/AppliSoundManager.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/messages/MaintenanceRequest.h"
#include "net/assets/DownloadAssetManager.h"
#include "net/platform/OrbixManeger.h"
#include "pages/title/MigrationTopPopup.h"
#include "ui/Popup.h"
#include "ui/PopupOptions.h"
#include "ui/tutorial/TutorialSceneManager.h"

namespace Page::Top {

void TopController::Create() {
    // The page starts hidden and not ready; the preload's callback raises the flag, and ShowLogo
    // turns the front canvas on.
    setIsLoadingFinish(false);
    if (auto* logo = _topAnimation.Get()) logo->GetGameObject()->SetActive(false);
    if (auto* go = _frontCanvas.Get()) go->SetActive(false);
    // Back at the title the overlay goes; the next start builds it again.
    if (LocalData::User && LocalData::User->IsTutorial())
        Tutorial::TutorialSceneManager::Instance().DestroyTutorialManager();
    if (auto* text = _verText.Get()) text->SetText(Engine::Application::Version());
    const std::string& playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    if (auto* text = _idText.Get()) text->SetText(playerId.empty() ? "-" : playerId);
    std::random_device seed;
    // Both ends of the range are included, hence the minus one: a count of 3 would give 0, 1 or 2,
    // each a valid index into TITLE_CALLS.
    std::uniform_int_distribution<int> pick(0, TITLE_CALL_COUNT - 1);
    titleCallIndex = pick(seed);
    Engine::ObjectRef<TopController> self(this);
    auto next = [self] {
        if (auto* live = self.Get()) {
            live->setIsLoadingFinish(true);
            live->StartTitle(live->titleCallIndex);
        }
    };
    // Success and failure share one continuation, so a sound that cannot be loaded does not hold
    // the title back.
    Zelvin::Game::AppliSoundManager::Instance()->PreLoad(
        next, [next](const std::string&) { next(); },
        std::vector<std::string>{CUE_SHEET, BGM_SHEET, Zelvin::Game::Sound::CueSheetNames::GAME_SE});
    // The platform SDK is initialised only once the setting file has been fetched. This runs
    // beside the preload, and neither waits for the other.
    AC::Instance()->DownloadSettingFile([] { Orbix::OrbixManeger::Instance().Initialize(); });
}

void TopController::StartTitle(int index) {
    auto* startUp = Engine::GameObject::Find(START_UP_ANIMATION);
    // A start-up object that is absent or inactive, or has no controller, gives null and takes the
    // short path below.
    auto* animation =
        startUp && startUp->ActiveInHierarchy() ? startUp->GetComponent<AnimationController>() : nullptr;
    if (!animation) {
        // Later titles of a run have no white cover to fade.
        if (auto* mask = whiteMask.Get()) mask->GetGameObject()->SetActive(false);
        ShowLogo(index);
        return;
    }
    Engine::ObjectRef<TopController> self(this);
    animation->AnimationStart(
        "Show",
        [self, index] {
            // PlayBGM may answer at once, later or not at all. The shared flag lets the first call
            // through and turns back any later one, so the fade and the logo start once.
            auto fadeOut = std::make_shared<bool>(false);
            auto afterBgm = [self, index, fadeOut](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl>) {
                if (*fadeOut) return;
                *fadeOut = true;
                auto* live = self.Get();
                if (!live) return;
                auto* mask = live->whiteMask.Get();
                // With no cover to fade, the logo follows directly; otherwise it waits for the
                // fade's callback.
                if (!mask) {
                    live->ShowLogo(index);
                    return;
                }
                mask->AnimationStart(
                    "FadeOut",
                    [self, index] {
                        if (auto* alive = self.Get()) alive->ShowLogo(index);
                    },
                    true, false);
            };
            // If the music answers during this call, the flag is already true and the direct call
            // below is skipped. If it answers later, the direct call has started the fade and the
            // late answer returns early.
            Zelvin::Game::AppliSoundManager::Instance()->PlayBGM(BGM_SHEET, BGM_CUE, afterBgm);
            // Sound that is not ready never answers: the title goes on without its music.
            if (!*fadeOut) afterBgm(nullptr);
        },
        true, true);
}

void TopController::ShowLogo(int index) {
    Engine::ObjectRef<TopController> self(this);
    // The spoken title and the buttons arrive together. IsInteractive stays false until this has
    // switched the canvas on.
    auto callAndFront = [self, index] {
        auto* live = self.Get();
        if (!live) return;
        Zelvin::Game::AppliSoundManager::Instance()->PlaySound(CUE_SHEET,
                                                               TITLE_CALLS[static_cast<std::size_t>(index)]);
        if (auto* go = live->_frontCanvas.Get()) go->SetActive(true);
    };
    auto* logo = _topAnimation.Get();
    // Without a logo the callback is run directly, or the front canvas would stay hidden.
    if (!logo) {
        callAndFront();
        return;
    }
    logo->AnimationStart(callAndFront, false, false);
}

bool TopController::IsInteractive() const {
    auto* go = _frontCanvas.Get();
    // The reference is tested before it is used, so a missing canvas simply counts as not
    // interactive.
    return go && go->ActiveInHierarchy() && !isStartClicked;
}

void TopController::OnClickStart() {
    // Further taps are ignored while a start is under way, which prevents a second login or
    // registration.
    if (isStartClicked) return;
    isStartClicked = true;
    Engine::ObjectRef<TopController> self(this);
    AC::Instance()->DownloadSettingFile([self] {
        if (auto* live = self.Get()) live->StartLogin();
    });
}

void TopController::StartLogin() {
    auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::MaintenanceRequest>();
    if (!created) {
        Engine::Debug::LogError("title: " + created.GetError().message);
        return;
    }
    // A copy, so the answer is handled with the same id that was sent, even if the save data
    // changes in between. It is empty on a device without a player.
    const std::string playerId = Zelvin::Game::ZelvinSaveData::Data().playerID;
    created.Value()->SetData({playerId});
    Engine::ObjectRef<TopController> self(this);
    created.Value()->Send(
        [self, playerId](const auto&) {
            auto* live = self.Get();
            if (!live) return;
            // The saved id decides first: with one, a session is created and the terms are not
            // asked about. Only a new player goes on to the terms check and registration.
            if (!playerId.empty()) {
                AC::Instance()->CreateSession(nullptr);
            } else if (live->IsPolicyAccepted()) {
                AC::Instance()->UserRegist();
            } else {
                // Registration is handed over as the continuation, so it runs only if the player
                // agrees.
                live->ShowPolicy([] { AC::Instance()->UserRegist(); });
            }
        },
        nullptr);
}

bool TopController::IsPolicyAccepted() const {
    // Equality, not order: any difference asks again. With 1 stored and 2 as the latest, the terms
    // appear; agreeing stores 2 and the next check passes.
    return LocalData::policyVer == latestPolicyVer;
}

void TopController::ShowPolicy(std::function<void()> continuation) {
    auto* body = Engine::Instantiate(_policyPopup);
    auto* policy = body ? body->GetComponentInChildren<PolicyPopup>(true) : nullptr;
    // Each step depends on the one before, so a missing body, a missing component and a failed
    // popup all end in the one test below.
    auto* popup = policy ? AC::Popup("利用規約", body, false) : nullptr;
    if (!popup) {
        // No popup has taken the body over, so it would otherwise stay in the scene.
        if (body) Engine::Object::Destroy(body);
        Engine::Debug::LogError("title: the terms body is missing");
        // The player can tap start again rather than face a locked title.
        isStartClicked = false;
        return;
    }
    // Binds the two page buttons before the player can see them.
    policy->Initialize();
    Engine::ObjectRef<TopController> self(this);
    PopupOptions options;
    options.size = PopupTypes::Size::M;
    options.cancelButtonTitle = "同意しない";
    // Declining unlocks the start button and stores nothing, so the next tap brings the terms up
    // again.
    options.cancelButtonDelegate = [self] {
        if (auto* live = self.Get()) live->isStartClicked = false;
    };
    options.okButtonTitle = "同意する";
    options.okButtonDelegate = [self, continuation = std::move(continuation)] {
        auto* live = self.Get();
        if (!live) return;
        // Acceptance is recorded before the continuation starts registration. If saving fails,
        // this run goes on with the value in memory. The start lock stays on, because the start is
        // still in progress.
        LocalData::policyVer = live->latestPolicyVer;
        if (auto saved = LocalData::Save(); !saved)
            Engine::Debug::LogError("title: terms version not saved: " + saved.GetError().message);
        if (continuation) continuation();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void TopController::OnClickMigration() {
    Engine::ObjectRef<TopController> self(this);
    // Loads the setting file first, as start does, but leaves isStartClicked alone: opening the
    // transfer does not count as a start.
    AC::Instance()->DownloadSettingFile([self] {
        if (auto* live = self.Get()) live->OpenMigration();
    });
}

void TopController::OpenMigration() {
    auto created = AppliAPIManager::CreateRequestNotUsePlayerIdAndSessionKey<API::MaintenanceRequest>();
    if (!created) {
        Engine::Debug::LogError("title: " + created.GetError().message);
        return;
    }
    // The maintenance request acts as a gate. The content of its answer is not used; the popup is
    // built only when the answer callback runs.
    created.Value()->SetData({Zelvin::Game::ZelvinSaveData::Data().playerID});
    Engine::ObjectRef<TopController> self(this);
    created.Value()->Send(
        [self](const auto&) {
            auto* live = self.Get();
            if (!live) return;
            auto* body = Engine::Instantiate(live->migrationRequest);
            auto* popup = body ? AC::Popup("データ引き継ぎ", body, false) : nullptr;
            if (!popup) {
                Engine::Debug::LogError("title: the data-transfer body is missing");
                return;
            }
            Engine::ObjectRef<Popup> held(popup);
            PopupOptions options;
            options.size = PopupTypes::Size::S;
            // The popup does not close by itself on a button, so the close button's delegate has
            // to do it.
            options.allowAutoClose = false;
            options.cancelButtonTitle = "閉じる";
            options.cancelButtonDelegate = [held] {
                if (auto* open = held.Get()) open->Close();
            };
            options.okButtonTitle = "";
            popup->SetOptions(std::move(options));
            // Keeps a reference to the open transfer popup on the controller.
            live->migrationPop = popup;
            popup->Open();
        },
        nullptr);
}
void TopController::OnClickClearCache() {
    auto* popup = AC::Popup(CACHE_CLEAR_TITLE, CACHE_CLEAR_TEXT);
    if (!popup) return;
    PopupOptions options;
    options.cancelButtonTitle = "キャンセル";
    options.okButtonTitle = "OK";
    // Captures nothing and calls a static method, so it works even if the controller is gone by
    // the time the player confirms. The cache is cleared before the completion message appears.
    options.okButtonDelegate = [] {
        Zelvin::Game::DownloadAssetManager::Instance().DestoryCache();
        CompleteDestroyCache();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
}

void TopController::CompleteDestroyCache() {
    auto* popup = AC::Popup(CACHE_CLEAR_TITLE, "キャッシュクリアしました");
    if (!popup) return;
    PopupOptions options;
    options.okButtonTitle = "OK";
    // The return to the top page waits for this OK, so the player sees the confirmation first.
    options.okButtonDelegate = [] { AC::BackTopPage(); };
    popup->SetOptions(std::move(options));
    popup->Open();
}
void TopController::OnClickSupport() {
    // The support page opens from the callback, once the setting file has been fetched; the
    // information page below follows the same order.
    AC::Instance()->DownloadSettingFile([] { AC::ShowSupport(); });
}
void TopController::OnClickInfo() {
    AC::Instance()->DownloadSettingFile([] { AC::ShowInformation(); });
}

}  // namespace Page::Top
