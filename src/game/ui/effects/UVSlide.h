#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/RawImage.h"

// Scrolls a repeating texture in one of eight directions.
class UVSlide : public Engine::Copyable<UVSlide, Engine::Behaviour> {
public:
    enum class SlideDirection {
        None = 0,
        Up = 1,
        UpRight = 2,
        Right = 3,
        DownRight = 4,
        Down = 5,
        DownLeft = 6,
        Left = 7,
        UpLeft = 8,
    };

    // Texture-rectangle units per second (1 is the whole texture).
    float slideSpeed = 0.15f;
    SlideDirection slideDirection = SlideDirection::DownRight;
    float currentPosition = 0.0f;
    Engine::ObjectRef<Engine::RawImage> image;

    // The texture rectangle's position after moving `p` in `direction`.
    static Engine::Vector2 Offset(SlideDirection direction, float p);

protected:
    void Awake() override;
    void Update() override;

public:
    static constexpr auto REFS = Engine::Refs(&UVSlide::image);
};
