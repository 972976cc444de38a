/*
 * Builds tweens that move one property of a UI widget through a getter and a setter. The lambdas
 * outlive the call, so they capture an ObjectRef instead of the raw pointer and check it each time
 * they run. SetTarget then lets the calls in Tweens that take an object find the tween by its
 * widget.
 */
#include "Tween/UIShortcuts.h"

#include "Core/Object.h"
#include "Tween/Tweens.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Slider.h"
#include "UI/Text.h"

namespace Platform::Tween {

using Engine::ObjectRef;

Tween Fade(Engine::Graphic* graphic, float endAlpha, float duration) {
    if (!graphic) return {};
    ObjectRef<Engine::Graphic> ref(graphic);
    // The default colour just gives the getter something to return when the widget is gone; the
    // setter then writes nothing.
    return Tweens::ToAlpha([ref] { return ref ? ref->GetColor() : Engine::Color{}; },
                           [ref](Engine::Color c) {
                               if (auto* g = ref.Get()) g->SetColor(c);
                           },
                           endAlpha, duration)
        .SetTarget(graphic);
}

Tween Fade(Engine::CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return {};
    ObjectRef<Engine::CanvasGroup> ref(group);
    return Tweens::To<float>([ref] { return ref ? ref->alpha : 0.0f; },
                             [ref](float a) {
                                 if (auto* g = ref.Get()) g->alpha = a;
                             },
                             endAlpha, duration)
        .SetTarget(group);
}

// Moves all four channels, alpha included. If a Fade runs on the same graphic, both write alpha
// and the later write in a step wins.
Tween ColorTo(Engine::Graphic* graphic, Engine::Color end, float duration) {
    if (!graphic) return {};
    ObjectRef<Engine::Graphic> ref(graphic);
    return Tweens::To<Engine::Color>([ref] { return ref ? ref->GetColor() : Engine::Color{}; },
                                     [ref](Engine::Color c) {
                                         if (auto* g = ref.Get()) g->SetColor(c);
                                     },
                                     end, duration)
        .SetTarget(graphic);
}

Tween SliderValue(Engine::Slider* slider, float end, float duration) {
    if (!slider) return {};
    ObjectRef<Engine::Slider> ref(slider);
    return Tweens::To<float>([ref] { return ref ? ref->Value() : 0.0f; },
                             [ref](float v) {
                                 if (auto* s = ref.Get()) s->SetValue(v);
                             },
                             end, duration)
        .SetTarget(slider);
}

// There is no getter, so the label's present text is not read and the first write replaces it.
// SetText runs when the number of shown characters changes, not on every step.
Tween Typewrite(Engine::Text* label, std::string text, float duration, bool richText) {
    if (!label) return {};
    ObjectRef<Engine::Text> ref(label);
    return Tweens::ToText(
               [ref](std::string s) {
                   if (auto* t = ref.Get()) t->SetText(std::move(s));
               },
               std::move(text), duration, richText)
        .SetTarget(label);
}

}  // namespace Platform::Tween
