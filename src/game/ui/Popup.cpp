#include "ui/Popup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Core/RectTransform.h"
#include "UI/Text.h"
#include "app/Config.h"

namespace {

// The tallest a frame may grow to fit its text: the canvas less a margin at either edge.
constexpr float TALLEST_FRAME = static_cast<float>(Config::CANVAS_HEIGHT) - 40.0f;

}  // namespace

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
    FitTextBody();
}

void Popup::FitTextBody() {
    auto* body = bodyInstanceObject.Get();
    auto* container = bodyObject.Get();
    auto* frame = popupObject.Get();
    if (!body || !container || !frame) return;
    auto* label = body->GetComponent<Engine::Text>();
    auto* frameRect = frame->GetTransform()->AsRect();
    auto* bodyRect = container->GetTransform()->AsRect();
    if (!label || !frameRect || !bodyRect) return;
    // The body is the frame less its margins; a text body that needs more lines grows the frame,
    // so no line is cut at the bottom.
    const Engine::Vector2 size = frameRect->SizeDelta();
    const Engine::Vector2 margin = bodyRect->SizeDelta();
    const float width = size.x + margin.x;
    const float room = size.y + margin.y;
    const float needed =
        std::ceil(Engine::TextGenerator::PreferredHeight(label->GetText(), label->GenerationSettings(width)));
    if (needed <= room) return;
    frameRect->SetSizeDelta({size.x, std::min(size.y + needed - room, std::max(size.y, TALLEST_FRAME))});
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
