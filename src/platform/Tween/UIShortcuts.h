#pragma once

#include <string>

#include "Math/Color.h"
#include "Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Slider;
class Text;
}  // namespace Engine

// Tweens of UI widgets, with the same rules as the transform shortcuts: the widget is the target,
// the start is read when the tween starts, a null widget gives an inactive handle.
namespace Platform::Tween {

// The alpha of an Image, a Text or any other graphic's colour.
Tween Fade(Engine::Graphic* graphic, float endAlpha, float duration);
Tween Fade(Engine::CanvasGroup* group, float endAlpha, float duration);
Tween ColorTo(Engine::Graphic* graphic, Engine::Color end, float duration);
// Through Slider::SetValue: listeners of onValueChanged hear every step.
Tween SliderValue(Engine::Slider* slider, float end, float duration);
// Types `text` into the label (see Tweens::ToText).
Tween Typewrite(Engine::Text* label, std::string text, float duration, bool richText = true);

}  // namespace Platform::Tween
