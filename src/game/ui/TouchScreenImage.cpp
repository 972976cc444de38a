/*
 * Drives an endless alpha blink on the image beside it: enabling builds the tween once and
 * restarts it, disabling pauses it, and destruction kills it.
 */
#include "ui/TouchScreenImage.h"

#include "Core/GameObject.h"
#include "Tween/Tweens.h"
#include "Tween/UIShortcuts.h"
#include "UI/Image.h"

namespace Components {

void TouchScreenImage::OnEnable() {
    auto* image = GetGameObject()->GetComponent<Engine::Image>();
    if (!image) return;
    Engine::Color color = image->GetColor();
    color.a = 0.0f;
    image->SetColor(color);
    // Built once and kept for later shows; one loop lasts 0.5 + 0.5 + 0.5 = 1.5 s.
    if (!_built) {
        using namespace Platform::Tween;
        _sequence = Tweens::NewSequence();
        _sequence.Append(Fade(image, 1.0f, FADE_TIME).SetEase(Ease::InOutSine));
        _sequence.AppendInterval(HOLD_TIME);
        _sequence.Append(Fade(image, 0.0f, FADE_TIME).SetEase(Ease::InOutSine));
        _sequence.SetLoops(-1);
        _sequence.SetAutoKill(false);
        _built = true;
    }
    _sequence.Restart();
}

void TouchScreenImage::OnDisable() {
    // The sequence exists only after an enable that found an image.
    if (_built) _sequence.Pause();
}

void TouchScreenImage::OnDestroy() {
    if (_built) _sequence.Kill();
    _built = false;
}

}  // namespace Components
