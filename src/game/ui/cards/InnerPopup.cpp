/*
 * Shows one piece of content at a time in one of two frames. Show picks the frame, hides the
 * other, replaces the old content and binds both close buttons to CloseAction, which hides the
 * frames and destroys the content through Close.
 */
#include "ui/cards/InnerPopup.h"

#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "ui/ButtonBase.h"
#include "ui/page/PageKit.h"

namespace Components {

Engine::GameObject* InnerPopup::Show(std::string_view content, bool framed, const std::function<void()>&) {
    auto* shown = framed ? cardFramePopup.Get() : cardNormlPopup.Get();
    // Checked before anything changes, so an unknown template leaves the current content on
    // screen.
    if (!shown || !Engine::Templates::Contains(content)) return nullptr;
    if (auto* other = framed ? cardNormlPopup.Get() : cardFramePopup.Get()) other->SetActive(false);
    shown->SetActive(true);
    // One content at a time.
    if (auto* previous = popup.Get()) Engine::Object::DestroyImmediate(previous);
    auto* made = Engine::Instantiate(content, shown->GetTransform());
    if (!made) return nullptr;
    popup = made;
    popupType = framed;
    // The card frame lies over its content; the plain frame's back lies under it.
    made->GetTransform()->SetSiblingIndex(framed ? 0 : 1);
    for (auto* button : {closeCardFramePopup.Get(), closeCardNormlPopup.Get()}) {
        if (!button) continue;
        // Show runs again for each new content; without this the close handlers would pile up on
        // the buttons.
        button->onClick.RemoveAllListeners();
        PageKit::Bind(button, *this, &InnerPopup::CloseAction);
    }
    return made;
}

void InnerPopup::Close() {
    if (auto* frame = cardFramePopup.Get()) frame->SetActive(false);
    if (auto* frame = cardNormlPopup.Get()) frame->SetActive(false);
    if (auto* shown = popup.Get()) Engine::Object::DestroyImmediate(shown);
    popup = nullptr;
}

void InnerPopup::CloseAction() {
    Close();
}

}  // namespace Components
