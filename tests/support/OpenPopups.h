#pragma once

#include <string>
#include <vector>

#include "Core/GameObject.h"
#include "Core/Transform.h"
#include "Input/KeyCode.h"
#include "UI/EventSystem.h"
#include "UI/InputSimulator.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Popup.h"

namespace TestSupport {

// What a test sees of one open popup.
struct SeenPopup {
    std::string title;
    std::string text;
    // Button labels, left to right.
    std::vector<std::string> buttons;
    bool allowAutoClose = true;
};

// The open popups, oldest first, read the way a player sees them.
inline std::vector<SeenPopup> OpenPopups() {
    std::vector<SeenPopup> seen;
    for (const auto& ref : Popup::popupList()) {
        const Popup* popup = ref.Get();
        if (!popup) continue;
        SeenPopup entry;
        if (const auto* title = popup->titleText.Get()) entry.title = title->GetText();
        if (const auto* body = popup->bodyInstanceObject.Get()) {
            if (const auto* text = body->GetComponentInChildren<Engine::Text>()) entry.text = text->GetText();
        }
        if (popup->options) {
            entry.allowAutoClose = popup->options->allowAutoClose;
            if (popup->options->buttonInfoList)
                for (const auto& button : *popup->options->buttonInfoList)
                    entry.buttons.push_back(button.title);
        }
        seen.push_back(std::move(entry));
    }
    return seen;
}

// Whether a tap at the centre of `target` reaches it (or a child) first.
inline bool TopmostAt(const Engine::GameObject* target) {
    auto* events = Engine::EventSystem::Current();
    const auto point = Engine::InputSimulator::ScreenPointOf(target);
    if (!events || !point) return false;
    std::vector<Engine::RaycastResult> hits;
    events->RaycastAll(*point, hits);
    if (hits.empty() || !hits.front().gameObject) return false;
    for (const auto* t = hits.front().gameObject->GetTransform(); t; t = t->Parent())
        if (t->GetGameObject() == target) return true;
    return false;
}

// Presses the back key through the input path and runs the frames it takes.
inline void PressBack() {
    Engine::InputSimulator sim;
    sim.KeyPress(Engine::KeyCode::Escape);
    sim.Run();
}

// Taps `target` through the input path and runs the frames the tap takes. Like a player, it first
// waits (`waitFrames` frames at most) while something still covers it, such as a popup in its
// closing animation; false when it stays covered or has no place on the screen.
inline bool TapWhenReachable(const Engine::GameObject* target, int waitFrames = 180) {
    Engine::ObjectRef<Engine::GameObject> held(const_cast<Engine::GameObject*>(target));
    for (int frame = 0; held && !TopmostAt(held.Get()); ++frame) {
        if (frame == waitFrames) return false;
        Engine::InputSimulator wait;
        wait.Wait(1);
        wait.Run();
    }
    if (!held || !held->ActiveInHierarchy()) return false;
    Engine::InputSimulator sim;
    if (!sim.Tap(held.Get())) return false;
    sim.Run();
    return true;
}

// Taps, through the input path, the button labelled `label` on the popup opened last and runs the
// frames the tap takes, once nothing covers it (see TapWhenReachable). False when the popup has no
// such button or the tap cannot land (hidden, covered, or never wired to a place on the screen).
inline bool PressButton(const std::string& label, int waitFrames = 180) {
    const auto& list = Popup::popupList();
    if (list.empty() || !list.back().Get()) return false;
    Popup* popup = list.back().Get();
    if (!popup->options || !popup->options->buttonInfoList) return false;
    const auto& infos = *popup->options->buttonInfoList;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].title != label) continue;
        if (i >= popup->buttonList.size()) return false;
        auto* button = popup->buttonList[i].Get();
        return button && TapWhenReachable(button->GetGameObject(), waitFrames);
    }
    return false;
}

// Taps, through the input path, the shown button labelled `label` on the popup opened last and
// runs the frames the tap takes; false when it has none or the tap cannot land.
inline bool TapButton(const std::string& label) {
    const auto& list = Popup::popupList();
    if (list.empty() || !list.back().Get()) return false;
    for (const auto& ref : list.back().Get()->buttonList) {
        auto* button = ref.Get();
        if (!button || !button->GetGameObject()->ActiveInHierarchy()) continue;
        auto* text = button->GetGameObject()->GetComponentInChildren<Engine::Text>();
        if (!text || text->GetText() != label) continue;
        Engine::InputSimulator sim;
        if (!sim.Tap(button->GetGameObject())) return false;
        sim.Run();
        return true;
    }
    return false;
}

}  // namespace TestSupport
