#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Movie/IMoviePlayer.h"

namespace Engine {
class RawImage;
}

namespace Platform::Movie {

// Plays a movie onto a RawImage: the player is stepped in Update by the frame time and its
// current picture becomes the image's texture. Destroying the component stops the movie.
class UIMovieComponent : public Engine::Behaviour {
public:
    using PlayerFactory = std::function<std::unique_ptr<IMoviePlayer>()>;

    UIMovieComponent();
    ~UIMovieComponent() override;

    // The image drawn on; null: the RawImage on this object.
    Engine::ObjectRef<Engine::RawImage> target;
    // Draw with the target image's own material instead of the component's.
    bool useTargetMaterial = true;

    [[nodiscard]] IMoviePlayer& player() { return *_player; }
    [[nodiscard]] const IMoviePlayer& player() const { return *_player; }
    [[nodiscard]] Engine::RawImage* TargetImage() const;

    // Players made from now on come from `factory` (tests install a fake); empty: FFmpeg.
    static void SetPlayerFactory(PlayerFactory factory);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IMoviePlayer> _player;
};

}  // namespace Platform::Movie
