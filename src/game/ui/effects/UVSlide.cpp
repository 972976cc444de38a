/*
 * Scrolls a RawImage by moving its uvRect, building the distance up from frame time so the speed
 * does not depend on the frame rate.
 */
#include "ui/effects/UVSlide.h"

#include "Core/GameObject.h"
#include "Time/Time.h"

// The signs are opposite to the slide: shifting the sampled window left makes the picture seem to
// move right. Diagonals move p on both axes, so they run about 1.41 times as fast.
Engine::Vector2 UVSlide::Offset(SlideDirection direction, float p) {
    switch (direction) {
        case SlideDirection::Up:
            return {0.0f, -p};
        case SlideDirection::UpRight:
            return {-p, -p};
        case SlideDirection::Right:
            return {-p, 0.0f};
        case SlideDirection::DownRight:
            return {-p, p};
        case SlideDirection::Down:
            return {0.0f, p};
        case SlideDirection::DownLeft:
            return {p, p};
        case SlideDirection::Left:
            return {p, 0.0f};
        case SlideDirection::UpLeft:
            return {p, -p};
        default:
            return {0.0f, 0.0f};
    }
}

void UVSlide::Awake() {
    // An image linked beforehand is kept.
    if (!image) image = GetGameObject()->GetComponent<Engine::RawImage>();
}

void UVSlide::Update() {
    currentPosition += slideSpeed * Engine::Time::DeltaTime();
    auto* raw = image.Get();
    if (!raw) return;
    auto at = Offset(slideDirection, currentPosition);
    Engine::Rect uv = raw->uvRect;
    uv.x = at.x;
    uv.y = at.y;
    raw->uvRect = uv;
}
