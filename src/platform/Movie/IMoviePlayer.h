#pragma once

#include <memory>
#include <string>

#include "Movie/MovieStatus.h"

namespace Engine {
class Texture2D;
}

namespace Platform::Movie {

// One movie player: a file, its status and its current picture. Stepped once per frame by its
// owner with the frame's time, so playback keeps exact time headless.
class IMoviePlayer {
public:
    virtual ~IMoviePlayer() = default;

    // A local file path or an http(s) address. Replaces any file set before, stopping it.
    virtual void SetFile(const std::string& path) = 0;
    [[nodiscard]] virtual const std::string& File() const = 0;
    // Starts loading the file; ignored while one is loading or playing.
    virtual void Prepare() = 0;
    // Plays once ready; before that it prepares and plays as soon as it is ready.
    virtual void Start() = 0;
    virtual void Pause(bool paused) = 0;
    [[nodiscard]] virtual bool IsPaused() const = 0;
    virtual void Stop() = 0;
    [[nodiscard]] virtual Status GetStatus() const = 0;
    // Seconds played.
    [[nodiscard]] virtual double Time() const = 0;
    // The movie's length once the header is read, else 0.
    [[nodiscard]] virtual double Duration() const = 0;
    // The current picture, or null before the first frame.
    [[nodiscard]] virtual std::shared_ptr<Engine::Texture2D> Texture() const = 0;
    // Mixer volume and bus (category) of the movie's sound.
    virtual void SetVolume(float volume) = 0;
    virtual void SetSoundBus(int bus) = 0;

    virtual void Update(double deltaSeconds) = 0;
};

}  // namespace Platform::Movie
