/*
 * Runs a short toast message from a coroutine. SetUI fills in the text, shows the area and starts
 * Toast, which moves and fades the parts in, waits, fades them out and destroys the object. The
 * tweens report back through two flags that the coroutine polls. RegisterTemplate supplies the
 * object tree, with both parts starting at alpha 0 so that the fade-in has something to do.
 */
#include "ui/SimpleMessage.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Tween/Ease.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tween.h"
#include "Tween/UIShortcuts.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace Tw = Platform::Tween;

void SimpleMessage::SetUI(const std::string& message) {
    if (auto* text = textComment.Get()) text->SetText(message);
    if (auto* area = commentArea.Get()) area->GetGameObject()->SetActive(true);
    PlayAnim();
}

void SimpleMessage::PlayAnim() {
    // Both flags are cleared before the coroutine starts; a leftover true would let its waits pass
    // at once.
    _isFadeIn = false;
    _isFadeOut = false;
    StartCoroutine(Toast(this));
}

// Static and given an ObjectRef, because the toast may be destroyed while the coroutine is
// suspended; self is looked up again after each wait.
Engine::Routine SimpleMessage::Toast(Engine::ObjectRef<SimpleMessage> self) {
    auto* toast = self.Get();
    if (!toast) co_return;
    auto* area = toast->commentArea.Get();
    auto* text = toast->textComment.Get();
    if (area) {
        Tw::Fade(area, 1.0f, FADE_IN_TIME);
        // The move ends the entry phase: it takes 0.4 s against 0.3 s for the fade, so both are
        // done when the flag is set.
        Tw::LocalMoveY(area->GetTransform(), MOVE_HEIGHT, MOVE_TIME).OnComplete([self] {
            if (auto* t = self.Get()) t->_isFadeIn = true;
        });
    } else {
        // Without an area no tween would set the flag, so it is set here to keep the wait from
        // hanging.
        toast->_isFadeIn = true;
    }
    if (text) Tw::Fade(text, 1.0f, FADE_IN_TIME);
    // A destroyed toast also ends the wait, and the check after it then leaves the coroutine.
    co_await Engine::WaitUntil([self] { return !self || self->_isFadeIn; });
    toast = self.Get();
    if (!toast) co_return;
    area = toast->commentArea.Get();
    text = toast->textComment.Get();
    // InExpo changes little at first and drops steeply at the end, so the message stays readable
    // for much of the 1.2 s.
    if (text) Tw::Fade(text, 0.0f, FADE_OUT_TIME).SetEase(Tw::Ease::InExpo);
    if (area) {
        Tw::Fade(area, 0.0f, FADE_OUT_TIME).SetEase(Tw::Ease::InExpo).OnComplete([self] {
            if (auto* t = self.Get()) t->_isFadeOut = true;
        });
    } else {
        toast->_isFadeOut = true;
    }
    co_await Engine::WaitUntil([self] { return !self || self->_isFadeOut; });
    if (auto* done = self.Get()) Engine::Object::Destroy(done->GetGameObject());
}

void SimpleMessage::RegisterTemplate() {
    Engine::Templates::Register(std::string(TEMPLATE), [](Engine::GameObject& root) {
        auto* rt = root.GetTransform()->AsRect();
        if (!rt) rt = root.AddComponent<Engine::RectTransform>();
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetSizeDelta({1136.0f, 640.0f});
        auto* areaGo = Engine::GameObject::CreateUI("CommentArea", root.GetTransform());
        auto* art = areaGo->GetTransform()->AsRect();
        art->SetSizeDelta({640.0f, 72.0f});
        auto* area = areaGo->AddComponent<Engine::Image>();
        area->SetColor({0.1f, 0.1f, 0.1f, 0.0f});
        area->raycastTarget = false;
        auto* textGo = Engine::GameObject::CreateUI("Text", areaGo->GetTransform());
        auto* trt = textGo->GetTransform()->AsRect();
        trt->SetAnchorMin({0.0f, 0.0f});
        trt->SetAnchorMax({1.0f, 1.0f});
        // With stretched anchors this is relative to the area: 640 - 32 = 608 wide, 16 free on
        // each side.
        trt->SetSizeDelta({-32.0f, 0.0f});
        auto* text = textGo->AddComponent<Engine::Text>();
        text->fontSize = 24;
        text->alignment = Engine::TextAnchor::MiddleCenter;
        text->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        text->raycastTarget = false;
        auto* toast = root.AddComponent<SimpleMessage>();
        toast->textComment = text;
        toast->commentArea = area;
    });
}
