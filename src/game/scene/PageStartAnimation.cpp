/*
 * Plays the entry motion of two kinds of page: Show picks a coroutine by `page`, and other values
 * start nothing. Both routines first throw their groups off their places with near-instant tweens,
 * wait 0.2 s, then tween them back by the same amount, so the layout ends where it began. Shifts
 * are relative to the current x, so a throw must be over before its return starts.
 */
#include "scene/PageStartAnimation.h"

#include <vector>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/UIShortcuts.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace {

// The pictures and texts that are active now, the group object included.
std::vector<Engine::ObjectRef<Engine::Graphic>> Faded(Engine::GameObject* group) {
    std::vector<Engine::ObjectRef<Engine::Graphic>> out;
    if (!group) return out;
    for (auto* image : group->GetComponentsInChildren<Engine::Image>(false))
        out.emplace_back(image);
    for (auto* text : group->GetComponentsInChildren<Engine::Text>(false))
        out.emplace_back(text);
    return out;
}

void FadeAll(const std::vector<Engine::ObjectRef<Engine::Graphic>>& graphics, float alpha, float duration) {
    for (const auto& graphic : graphics)
        Platform::Tween::Fade(graphic.Get(), alpha, duration);
}

// Tweens the local x to where it is now plus `by`.
void ShiftX(Engine::GameObject* group, float by, float duration) {
    if (!group) return;
    Engine::Transform* t = group->GetTransform();
    Platform::Tween::LocalMoveX(t, t->LocalPosition().x + by, duration);
}

constexpr float SNAP = 0.001f;

}  // namespace

void PageStartAnimation::Show() {
    if (page == PAGE_TYPE::CARD_Detail) {
        StartCoroutine(CardDetailRoutine());
    } else if (page == PAGE_TYPE::CARD) {
        StartCoroutine(CardRoutine());
    }
}

Engine::Routine PageStartAnimation::CardRoutine() {
    // Both lists are taken before Center is switched off: Faded skips inactive children, so a
    // later call would find none of Center's graphics to fade back in.
    auto top = Faded(Top.Get());
    auto center = Faded(Center.Get());
    FadeAll(top, 0.0f, SNAP);
    FadeAll(center, 0.0f, 0.01f);
    if (auto* c = Center.Get()) c->SetActive(false);
    ShiftX(Left.Get(), distance, SNAP);
    ShiftX(Top.Get(), distance, SNAP);
    ShiftX(Buttom.Get(), distance, SNAP);
    ShiftX(Center.Get(), contentDis, SNAP);
    co_await Engine::WaitForSeconds{0.2f};
    if (auto* c = Center.Get()) c->SetActive(true);
    FadeAll(top, 1.0f, 0.3f);
    // With distance 30, a Left that stood at x = 100 was sent to 130 and now returns to 100.
    ShiftX(Left.Get(), -distance, 0.3f);
    ShiftX(Top.Get(), -distance, 0.3f);
    ShiftX(Buttom.Get(), -distance, 0.3f);
    co_await Engine::WaitForSeconds{0.3f};
    FadeAll(center, 1.0f, 0.3f);
    ShiftX(Center.Get(), -contentDis, 0.3f);
}

Engine::Routine PageStartAnimation::CardDetailRoutine() {
    // The sides start apart and close in: with distance 30, Left goes to x - 30 and Right to x +
    // 30, then both return over 0.5 s.
    ShiftX(Left.Get(), -distance, SNAP);
    ShiftX(Right.Get(), distance, SNAP);
    co_await Engine::WaitForSeconds{0.2f};
    ShiftX(Left.Get(), distance, 0.5f);
    ShiftX(Right.Get(), -distance, 0.5f);
}
