#include "ui/Popup.h"

#include <utility>

void Popup::Initialize(const std::string& title, Engine::GameObject* body) {
    TakeAnimator();
    if (auto* text = titleText.Get()) text->SetText(title);
    if (body) {
        if (auto* container = bodyObject.Get())
            body->GetTransform()->SetParent(container->GetTransform(), false);
        bodyInstanceObject = body;
        body->SetActive(true);
    }
    GetGameObject()->SetActive(false);
}

void Popup::SetOptions(PopupOptions opt) {
    if (auto* text = titleText.Get()) text->GetGameObject()->SetActive(opt.showTitle);
    ApplyButtons(opt);
    options = std::move(opt);
}

void Popup::OnClickButton(std::size_t buttonIndex) {
    std::function<void()> action = ActionAt(buttonIndex);
    if (!action) {
        Close();
        return;
    }
    if (options->allowAutoClose) Close();
    action();
}
