#pragma once

#include <string>

#include "ui/PopupBase.h"
#include "ui/PopupOptions.h"

// A framed modal window with a title, one body and a row of buttons. The facade instantiates the
// template and places the body; the caller applies a fresh PopupOptions and opens it. It closes
// through a button or the back key and removes itself at the end of its closing animation.
class Popup : public Engine::Copyable<Popup, PopupBase<Popup, PopupOptions>> {
public:
    Engine::ObjectRef<Engine::GameObject> bodyInstanceObject;

    void Initialize(const std::string& title, Engine::GameObject* body);
    void SetOptions(PopupOptions opt);
    // With an action: closes first when allowAutoClose is on, then runs it. Without: closes.
    void OnClickButton(std::size_t buttonIndex);

    static const std::vector<Engine::ObjectRef<Popup>>& popupList() { return OpenList(); }

private:
    void FitTextBody();

public:
    static constexpr auto REFS = Engine::Refs(Engine::RunTime(&Popup::bodyInstanceObject));
};
