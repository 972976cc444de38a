/*
 * Passes a tab's click on to its popup together with the tab's index, which tells the popup which
 * tab was pressed.
 */
#include "ui/PopupTabButton.h"

#include "Core/GameObject.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/PopupTab.h"

namespace Components {

void PopupTabButton::Initialize(const std::string& _title, int _index) {
    if (auto* text = title.Get()) text->SetText(_title);
    index = _index;
}

void PopupTabButton::Awake() {
    auto* button = GetGameObject()->GetComponent<ButtonBase>();
    if (!button) return;
    // The listener can outlive this component, so it holds a reference that is tested at click
    // time.
    Engine::ObjectRef<PopupTabButton> self = this;
    button->onClick.AddListener([self] {
        if (auto* tab = self.Get()) tab->OnClickTabButton();
    });
}

void PopupTabButton::OnClickTabButton() {
    if (auto* popup = popupTab.Get()) popup->OnClickTabButton(index);
}

}  // namespace Components
