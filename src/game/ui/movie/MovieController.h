#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;

// A pause and play button strip for an embedded movie: it fades in when opened and hides itself
// 2 s after it was last opened or switched.
class MovieController : public Engine::Behaviour {
public:
    enum class VisibleStatus { Open = 0, Close = 1 };
    static constexpr float VISIBLE_SECONDS = 2.0f;
    static constexpr float FADE_SECONDS = 0.4f;

    Engine::ObjectRef<ButtonBase> pauseButton;
    Engine::ObjectRef<ButtonBase> playButton;
    // Raised by either button; set by the page that places the strip.
    std::function<void()> _onClick;
    VisibleStatus visibleStatus = VisibleStatus::Close;
    float timer = 0.0f;

    void Open();
    void Close();
    // Shows the pause button while playing (false) and the play button while paused (true).
    void SwitchButton(bool sw);

protected:
    void Awake() override;
    void Update() override;
};
