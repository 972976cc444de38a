#pragma once

#include <functional>
#include <string_view>

#include "Core/Behaviour.h"
#include "Core/Object.h"

#include "Core/GameObject.h"

class ButtonBase;

namespace Components {

// A frame inside a card page or popup that holds one content: a card frame for cards, a plain
// one for anything else, each with its own close button.
class InnerPopup : public Engine::Copyable<InnerPopup, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/popup/innerpopup";

    Engine::ObjectRef<Engine::GameObject> cardFramePopup, cardNormlPopup;
    Engine::ObjectRef<ButtonBase> closeCardFramePopup, closeCardNormlPopup;
    bool popupType = false;
    Engine::ObjectRef<Engine::GameObject> popup;

    // A new instance of the template `content` in the card frame (`framed`) or the plain one;
    // null when there is no such template. `action` is kept for callers and not used.
    Engine::GameObject* Show(std::string_view content, bool framed, const std::function<void()>& action = {});
    template <class T>
    T* ShowAs(std::string_view content, bool framed) {
        auto* shown = Show(content, framed);
        return shown ? shown->GetComponent<T>() : nullptr;
    }
    void Close();
    void CloseAction();
    void OkAction() {}

    static constexpr auto REFS = Engine::Refs(
        &InnerPopup::cardFramePopup, &InnerPopup::cardNormlPopup, &InnerPopup::closeCardFramePopup,
        &InnerPopup::closeCardNormlPopup, Engine::RunTime(&InnerPopup::popup));
};

}  // namespace Components
