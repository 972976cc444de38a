#pragma once

#include <memory>
#include <utility>

#include "Base/Debug.h"
#include "Core/Object.h"
#include "app/AC.h"
#include "scene/AppliSceneManager.h"
#include "scene/SceneRoot.h"
#include "ui/Popup.h"
#include "ui/page/PageKit.h"
#include "ui/tutorial/TutorialManager.h"

namespace Tutorial {

// The base of every tutorial page: its back key offers a return to the title, and the page drives
// the overlay (cleared and hidden when the page starts, its talks' ends heard until the page goes).
template <class T = void>
class TutorialControllerBase : public Zelvin::Game::Scene::PrefabSceneRoot<T> {
public:
    static constexpr const char* PAUSE_MESSAGE = "タイトルに戻りますか？";

    bool _isShowingTutorialPausePopup = false;

    // The back key: ignored while the page loads; with the popup open it is the popup's.
    void OnNativeBackButton() {
        if (!this->isLoadingFinish()) return;
        if (_isShowingTutorialPausePopup) {
            (void)Popup::OnNativeBackButton();
            return;
        }
        ShowTutorialPausePopup();
    }

    void ShowTutorialPausePopup() {
        Engine::ObjectRef<TutorialControllerBase> self(this);
        auto closed = [self] {
            if (auto* page = self.Get()) page->_isShowingTutorialPausePopup = false;
        };
        PageKit::PopupLayout layout;
        layout.allowAutoClose = false;
        layout.cancel = PageKit::Cancel(closed);
        layout.ok = PageKit::Ok([closed] {
            closed();
            AC::BackTopPage();
        });
        // However it closes, the next back key opens it again.
        layout.onClosed = closed;
        if (PageKit::OpenText({}, PAUSE_MESSAGE, std::move(layout))) _isShowingTutorialPausePopup = true;
    }

protected:
    // What a tutorial page does when it is created: the overlay cleared and hidden, its talks'
    // ends reported to OnTutorialStatusChanged, the back key installed.
    void BeginTutorialPage() {
        Engine::ObjectRef<TutorialControllerBase> self(this);
        if (auto* manager = Components::Tutorial::TutorialManager::Instance()) {
            manager->ResetUIList();
            // The page before may have left its explanation panel up: it would show over this
            // page at the next talk.
            manager->HidePanels();
            manager->Hide();
            _statusChanged = manager->SubscribeStatusChanged([self] {
                if (auto* page = self.Get()) page->OnTutorialStatusChanged();
            });
        } else {
            Engine::Debug::LogError("tutorial page without the overlay");
        }
        if (auto* scenes = AppliSceneManager::Instance())
            scenes->onNativeBackButton = [self] {
                if (auto* page = self.Get()) page->OnNativeBackButton();
            };
    }
    // A talk ended (or StatusChange was called); the page checks sequenceId for its own talks.
    virtual void OnTutorialStatusChanged() {}

    void OnDestroy() override { _statusChanged.Release(); }

private:
    Components::Tutorial::TutorialManager::Subscription _statusChanged;
};

}  // namespace Tutorial
