#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Object.h"
#include "Core/Routine.h"
#include "scene/TransitionParam.h"
#include "ui/ButtonBase.h"
#include "ui/PopupOptions.h"

namespace Engine {
class GameObject;
}
class Popup;

// What every page does the same way: bind its buttons, move between pages, open popups and wait
// for them in its routines.
namespace PageKit {

// A click on `button` runs `handler` on `page` while the page lives (the ref is taken here).
template <class Page>
void Bind(ButtonBase* button, Page& page, void (Page::*handler)()) {
    if (!button) return;
    button->onClick.AddListener([self = Engine::ObjectRef<Page>(&page), handler] {
        if (auto* live = self.Get()) (live->*handler)();
    });
}

// To page `name`, keeping the current one in the history; Back returns along it.
void Go(const std::string& name, Zelvin::Game::Scene::TransferParamPtr param = nullptr);
void Back();

// One popup button: its title, what it does, and whether the popup stays open after it.
struct PopupButton {
    std::string title{};
    std::function<void()> action{};
    bool keepOpen = false;
};
[[nodiscard]] PopupButton Ok(std::function<void()> action = {}, std::string title = "OK");
[[nodiscard]] PopupButton Cancel(std::function<void()> action = {}, std::string title = "キャンセル");
[[nodiscard]] PopupButton CloseButton(std::string title = "閉じる");

struct PopupLayout {
    PopupTypes::Size size = PopupTypes::Size::M;
    // False: a tap outside does nothing and each button closes the popup after its action.
    bool allowAutoClose = true;
    // False: no title bar (a text popup whose message says it all).
    bool showTitle = true;
    std::optional<PopupButton> ok{};
    std::optional<PopupButton> cancel{};
    // After the close animation.
    std::function<void()> onClosed{};
    // After the open animation.
    std::function<void()> onOpened{};
};

// Builds the popup around `body` (or a text body) with its buttons and opens it; null when
// the facade cannot make one.
Popup* OpenBody(const std::string& title, Engine::GameObject* body, PopupLayout layout);
Popup* OpenText(const std::string& title, const std::string& text, PopupLayout layout);

// Suspends a routine until the popup has closed (or is gone); at once for none.
[[nodiscard]] Engine::WaitUntil WaitClosed(Popup* popup);

}  // namespace PageKit
