/*
 * Gives pages short calls for navigation and popups. OpenBody and OpenText both pass a popup from
 * AC to one helper, which turns the layout into options, wraps the button actions and opens it.
 * Navigation calls do nothing while there is no scene manager.
 */
#include "ui/page/PageKit.h"

#include <utility>

#include "Core/GameObject.h"
#include "app/AC.h"
#include "scene/AppliSceneManager.h"
#include "ui/Popup.h"

namespace PageKit {

void Go(const std::string& name, Zelvin::Game::Scene::TransferParamPtr param) {
    if (auto* navigator = AppliSceneManager::Instance())
        navigator->ChangePrefabSceneHistory(name, std::move(param));
}

void Back() {
    if (auto* navigator = AppliSceneManager::Instance()) navigator->HistoryPopBackScene();
}

PopupButton Ok(std::function<void()> action, std::string title) {
    return {std::move(title), std::move(action)};
}

PopupButton Cancel(std::function<void()> action, std::string title) {
    return {std::move(title), std::move(action)};
}

PopupButton CloseButton(std::string title) {
    return {std::move(title), {}};
}

namespace {

// A popup that does not close itself on a tap closes before the button's action, unless the
// button keeps it open; without an action, the popup closes on its own.
std::function<void()> Action(Popup& popup, const PopupButton& button, bool allowAutoClose) {
    // An empty function has to stay empty here: wrapped, it would look like a real action and
    // throw std::bad_function_call when run.
    if (!button.action) return {};
    if (allowAutoClose || button.keepOpen) return button.action;
    // Keeps a reference and a copy of the action, so the tap still works if the popup has been
    // destroyed and does not depend on the layout, which ends with Open.
    return [ref = Engine::ObjectRef<Popup>(&popup), action = button.action] {
        if (auto* live = ref.Get()) live->Close();
        action();
    };
}

Popup* Open(Popup* popup, PopupLayout layout) {
    if (!popup) return nullptr;
    PopupOptions options;
    options.size = layout.size;
    options.allowAutoClose = layout.allowAutoClose;
    options.showTitle = layout.showTitle;
    // A button missing from the layout leaves the option defaults untouched.
    if (layout.cancel) {
        options.cancelButtonTitle = layout.cancel->title;
        options.cancelButtonDelegate = Action(*popup, *layout.cancel, layout.allowAutoClose);
    }
    if (layout.ok) {
        options.okButtonTitle = layout.ok->title;
        options.okButtonDelegate = Action(*popup, *layout.ok, layout.allowAutoClose);
    }
    options.closeAnimationEndDelegate = std::move(layout.onClosed);
    options.openAnimationEndDelegate = std::move(layout.onOpened);
    popup->SetOptions(std::move(options));
    popup->Open();
    return popup;
}

}  // namespace

Popup* OpenBody(const std::string& title, Engine::GameObject* body, PopupLayout layout) {
    return Open(AC::Popup(title, body, false), std::move(layout));
}

Popup* OpenText(const std::string& title, const std::string& text, PopupLayout layout) {
    return Open(AC::Popup(title, text), std::move(layout));
}

Engine::WaitUntil WaitClosed(Popup* popup) {
    return Engine::WaitUntil([ref = Engine::ObjectRef<Popup>(popup)] {
        const auto* live = ref.Get();
        // Destruction is deferred, so a popup marked for it or already hidden counts as closed
        // too. A null popup gives an empty reference and ends the wait on the first check.
        return !live || live->IsDestroyPending() || !live->GetGameObject()->ActiveSelf();
    });
}

}  // namespace PageKit
