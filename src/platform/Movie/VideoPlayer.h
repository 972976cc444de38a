#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Movie/IMoviePlayer.h"

namespace Engine {
class Camera;
}

namespace Platform::Movie {

// A movie player for a camera: stepped by the frame time like the UI component. Its picture is
// meant for the target camera's view.
class VideoPlayer : public Engine::Behaviour {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    Engine::ObjectRef<Engine::Camera> targetCamera;
    [[nodiscard]] IMoviePlayer& player() { return *_player; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IMoviePlayer> _player;
};

}  // namespace Platform::Movie
