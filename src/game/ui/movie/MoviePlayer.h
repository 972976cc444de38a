#pragma once

#include <functional>
#include <string>

#include "Core/Object.h"
#include "Movie/UIMovieComponent.h"

// The movie overlay's player: the UI movie component with per-frame notices of its status.
class MoviePlayer : public Platform::Movie::UIMovieComponent {
public:
    enum class PauseStatus { None = 0, Play = 1, Pause = 2 };
    using Action = std::function<void()>;

    // The movie component of this object, taken at Prepare.
    Engine::ObjectRef<Platform::Movie::UIMovieComponent> controller;
    // Raised in each frame the player is found ready, just after it was told to start.
    Action _onPrepare;
    // Raised in every frame while playing.
    Action _onStart;
    // Raised in every frame while at play end.
    Action _onEnd;
    // Raised by the player's own button.
    Action _onTap;
    PauseStatus pauseStatus = PauseStatus::None;

    // Replaces the file set before and starts preparing it.
    void Prepare(const std::string& path);
    // Toggles pause while playing.
    void PauseMovie();
    void OnTap();

    [[nodiscard]] bool IsPlaying() const;
    void Pause();
    void Resume();
    void Stop();

protected:
    void Awake() override;
    void Update() override;
};
