/*
 * Builds the full-screen movie overlay in code and runs it from loading to removal. The template
 * builder assembles the objects and attaches the manager; Prepare then hands the file to the
 * player and takes over the native back key, while Start connects the player's end notice and the
 * skip button. A finished movie and a confirmed skip both lead to Close, which undoes the
 * takeover, clears the singleton and calls the completion callback last. Handlers hold object
 * references instead of raw pointers, since the overlay can be gone when they fire.
 */
#include "ui/movie/MovieManager.h"

#include <utility>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Text/Format.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/Image.h"
#include "UI/RawImage.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "app/Config.h"
#include "model/LocalData.h"
#include "scene/AppliSceneManager.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"
#include "ui/PopupTab.h"
#include "ui/movie/MoviePlayer.h"

namespace {

// No user loaded counts as not in the tutorial, so Prepare then takes the back key; during the
// tutorial it leaves the key's handler alone.
bool InTutorial() {
    const auto& user = LocalData::User;
    return user && user->IsTutorial();
}

Engine::RectTransform* Stretch(Engine::GameObject& go) {
    auto* rt = go.GetTransform()->AsRect();
    // Anchors on opposite corners with a zero size delta give the parent's full size: in a 1280 by
    // 720 parent the rect is 1280 by 720, and it follows later resizes.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    return rt;
}

void BuildOverlay(Engine::GameObject& root) {
    if (!root.GetTransform()->AsRect()) root.AddComponent<Engine::RectTransform>();
    Stretch(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = MovieManager::SORTING_ORDER;
    root.AddComponent<Engine::CanvasScaler>();
    // Black behind the picture; it also keeps taps from the page below.
    auto* back = Engine::GameObject::CreateUI("Background", root.GetTransform());
    Stretch(*back);
    back->AddComponent<Engine::Image>()->SetColor(Engine::Color::black());

    auto* thumb = Engine::GameObject::CreateUI("Thumbnail", root.GetTransform());
    Stretch(*thumb);
    auto* thumbImage = thumb->AddComponent<Engine::RawImage>();
    thumbImage->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    thumbImage->raycastTarget = false;

    auto* movie = Engine::GameObject::CreateUI("MoviePlayer", root.GetTransform());
    Stretch(*movie);
    movie->AddComponent<Engine::RawImage>()->raycastTarget = false;
    auto* player = movie->AddComponent<MoviePlayer>();

    auto* label = Engine::GameObject::CreateUI("Localize", root.GetTransform());
    auto* lrt = label->GetTransform()->AsRect();
    lrt->SetAnchorMin({0.0f, 0.0f});
    lrt->SetAnchorMax({0.0f, 0.0f});
    lrt->SetAnchoredPosition({120.0f, 30.0f});
    lrt->SetSizeDelta({220.0f, 40.0f});
    auto* labelText = label->AddComponent<Engine::Text>();
    labelText->fontSize = 20;
    labelText->SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    labelText->raycastTarget = false;

    auto* close = Engine::GameObject::CreateUI("CloseButton", root.GetTransform());
    auto* crt = close->GetTransform()->AsRect();
    // Both anchors sit in the top-right corner, so negative offsets move the button inward and its
    // distance from that corner stays the same at any screen size.
    crt->SetAnchorMin({1.0f, 1.0f});
    crt->SetAnchorMax({1.0f, 1.0f});
    crt->SetAnchoredPosition({-70.0f, -40.0f});
    crt->SetSizeDelta({120.0f, 52.0f});
    close->AddComponent<Engine::Image>()->SetColor({0.1f, 0.1f, 0.1f, 0.7f});
    auto* closeLabel = Engine::GameObject::CreateUI("Label", close->GetTransform());
    Stretch(*closeLabel);
    auto* closeText = closeLabel->AddComponent<Engine::Text>();
    closeText->SetText("SKIP");
    closeText->fontSize = 22;
    closeText->alignment = Engine::TextAnchor::MiddleCenter;
    closeText->SetColor(Engine::Color::white());
    closeText->raycastTarget = false;
    auto* button = close->AddComponent<ButtonBase>();

    // Added after the parts it refers to; moviePlayer and closeButton have to be set before Start
    // runs, because Start skips whichever is empty and does not look again.
    auto* manager = root.AddComponent<MovieManager>();
    manager->moviePlayer = player;
    manager->closeButton = button;
    manager->imageThumnail = thumbImage;
    manager->Localize = labelText;
}

}  // namespace

void MovieManager::RegisterTemplate() {
    Engine::Templates::Register(TEMPLATE, BuildOverlay);
}

void MovieManager::Prepare(const std::string& path, const std::string& name, Callback onEnd) {
    GetGameObject()->SetActive(true);
    movieName = name;
    callback = std::move(onEnd);
    if (auto* player = moviePlayer.Get()) player->Prepare(path);
    pauseStatus = PauseStatus::None;
    // Taken once per overlay. Without the flag, a second Prepare would save this overlay's own
    // handler as the previous one, and closing would put that back.
    if (!InTutorial() && !_backButtonTaken) {
        if (auto* navigator = AppliSceneManager::Instance()) {
            // Kept and put back at Close, so the key never points into a removed overlay.
            _previousBackButton = navigator->onNativeBackButton;
            _backButtonTaken = true;
            navigator->onNativeBackButton = [self = Engine::ObjectRef<MovieManager>(this)] {
                if (auto* m = self.Get()) m->OnNativeBackButton();
            };
        }
    }
}

void MovieManager::Start() {
    const Engine::ObjectRef<MovieManager> self(this);
    if (auto* player = moviePlayer.Get()) {
        // The player raises this in each frame spent at play end; Close ignores the repeats.
        player->_onEnd = [self] {
            if (auto* m = self.Get()) m->Close();
        };
    }
    if (auto* button = closeButton.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self] {
            if (auto* m = self.Get()) m->ShowSkipConfirmPopup();
        });
    }
}

void MovieManager::StopMovie() {
    auto* player = moviePlayer.Get();
    // A status of None counts as running here, since Prepare sets it and nothing changes it when
    // playback begins. Only Pause blocks a second pause.
    if (player && player->IsPlaying() && pauseStatus != PauseStatus::Pause) {
        pauseStatus = PauseStatus::Pause;
        player->Pause();
    }
}

void MovieManager::ResumeMovie() {
    auto* player = moviePlayer.Get();
    if (player && player->IsPlaying() && pauseStatus == PauseStatus::Pause) {
        pauseStatus = PauseStatus::Play;
        player->Resume();
    }
}

void MovieManager::ShowSkipConfirmPopup() {
    if (_closed) return;
    StopMovie();
    auto* popup = AC::Popup(movieName, Engine::Format(SKIP_TEXT, movieName, Config::COLOR_CODE_RED));
    if (!popup) return;
    const Engine::ObjectRef<MovieManager> self(this);
    const Engine::ObjectRef<Popup> asked(popup);
    PopupOptions options;
    // With auto close off, each button handler closes the question itself before it resumes or
    // ends the movie.
    options.allowAutoClose = false;
    options.cancelButtonTitle = SKIP_CANCEL;
    options.cancelButtonDelegate = [self, asked] {
        if (auto* p = asked.Get()) p->Close();
        if (auto* m = self.Get()) m->ResumeMovie();
    };
    options.okButtonTitle = SKIP_OK;
    options.okButtonDelegate = [self, asked] {
        if (auto* p = asked.Get()) p->Close();
        if (auto* m = self.Get()) m->Close();
    };
    popup->SetOptions(std::move(options));
    popup->Open();
    // Remembered so that Close can take the question down when the movie ends before an answer.
    _skipPopup = popup;
}

void MovieManager::OnNativeBackButton() {
    // Open popups and then tabs get the key first; the skip question comes up only when both
    // report it unused.
    if (Popup::OnNativeBackButton()) return;
    if (PopupTab::OnNativeBackButton()) return;
    ShowSkipConfirmPopup();
}

void MovieManager::RestoreBackButton() {
    if (!_backButtonTaken) return;
    _backButtonTaken = false;
    if (auto* navigator = AppliSceneManager::Instance()) {
        // An empty saved handler means none was set at Prepare, so the navigator resets its own
        // handling instead of receiving an empty function.
        if (_previousBackButton) {
            navigator->onNativeBackButton = std::move(_previousBackButton);
        } else {
            navigator->ResetNativeBackButton();
        }
    }
    _previousBackButton = nullptr;
}

void MovieManager::Close() {
    // The movie may end while the skip question is open; its "OK" then finds nothing to do.
    if (_closed) return;
    // Set before anything else, so a Close reached again through stopping the player, closing the
    // popup or the callback returns at once.
    _closed = true;
    if (auto* player = moviePlayer.Get()) player->Stop();
    if (auto* popup = _skipPopup.Get()) popup->Close();
    GetGameObject()->SetActive(false);
    if (auto* thumb = imageThumnail.Get()) thumb->material = nullptr;
    RestoreBackButton();
    // Deferred: Close usually runs inside the player's own frame step.
    if (auto* player = moviePlayer.Get()) Engine::Object::Destroy(player);
    moviePlayer = nullptr;
    // Gone from the singleton before the callback, so a callback that plays another movie gets
    // a fresh overlay instead of this one.
    if (Instance() == this) DestoryInstance();
    Engine::Object::Destroy(GetGameObject());
    // Moved to a local so the call does not depend on the member; callback is cleared explicitly
    // because a moved-from std::function has an unspecified value.
    Callback done = std::move(callback);
    callback = nullptr;
    if (done) done();
}

void MovieManager::OnDestroy() {
    // Removed without Close (a scene change): leave nothing behind.
    if (!_closed) RestoreBackButton();
}
