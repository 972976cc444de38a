/*
 * Switches the badge between its number text and its exclamation text and keeps it hopping. Each
 * Show method fills its own text, then calls SetActive, which turns that text's object on and the
 * other off. Start launches Bounce, which runs on by itself until the badge is gone. BuildTemplate
 * creates the children and fills the two references that the other methods read, each through a
 * null check.
 */
#include "ui/Badge.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Tween/Shortcuts.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace Components {

void Badge::ShowNum(int num) {
    if (auto* text = _text.Get()) {
        // 99 shows "99" and 100 shows "+99"; there is no lower bound, so 0 shows "0".
        text->SetText(num > MAX_NUM ? std::string(OVER_TEXT) : std::to_string(num));
        text->fontStyle = _fontStyleForNum;
    }
    SetActive(true);
}

void Badge::ShowExclamation() {
    if (auto* text = _textForExclamation.Get()) {
        text->SetText(EXCLAMATION_TEXT);
        text->fontStyle = _fontStyleForExclamation;
    }
    SetActive(false);
}

void Badge::SetActive(bool isNum) {
    if (auto* text = _text.Get()) text->GetGameObject()->SetActive(isNum);
    if (auto* text = _textForExclamation.Get()) text->GetGameObject()->SetActive(!isNum);
}

void Badge::Start() {
    StartCoroutine(Bounce(this));
}

Engine::Routine Badge::Bounce(Engine::ObjectRef<Badge> self) {
    if (!self) co_return;
    // Read once, before any hop, so every jump ends at the same spot and the badge can't drift.
    const Engine::Vector3 home = self->GetTransform()->LocalPosition();
    co_await Engine::WaitForSeconds(1.0f);
    // The badge may be destroyed during a wait, so the reference is tested again before each jump.
    while (self) {
        // Three hops take 2 s of the 4 s cycle, which leaves 2 s of rest.
        Platform::Tween::LocalJump(self->GetTransform(), home, 5.0f, 3, 2.0f);
        co_await Engine::WaitForSeconds(3.0f);
        co_await Engine::WaitForSeconds(1.0f);
    }
}

void Badge::BuildTemplate(Engine::GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    rt->SetSizeDelta({40.0f, 40.0f});
    root.AddComponent<Engine::Image>()->SetColor({0.9f, 0.15f, 0.25f, 1.0f});
    auto* badge = root.AddComponent<Badge>();
    for (const char* name : {"Num", "Exclamation"}) {
        auto* go = Engine::GameObject::CreateUI(name, root.GetTransform());
        auto* trt = go->GetTransform()->AsRect();
        trt->SetAnchorMin({0.0f, 0.0f});
        trt->SetAnchorMax({1.0f, 1.0f});
        trt->SetSizeDelta({0.0f, 0.0f});
        auto* text = go->AddComponent<Engine::Text>();
        text->fontSize = 22;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->SetColor(Engine::Color::white());
        text->raycastTarget = false;
        if (std::string_view(name) == "Num") {
            badge->_text = text;
        } else {
            badge->_textForExclamation = text;
            // A new badge starts in number mode.
            go->SetActive(false);
        }
    }
}

}  // namespace Components
