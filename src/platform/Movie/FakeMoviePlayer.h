#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Movie/IMoviePlayer.h"

namespace Platform::Movie {

// A player for tests: no files are read. Prepare reaches Ready after `prepareFrames` updates;
// a file listed in `lengths` plays that many seconds (else `defaultLength`), a file in `failing`
// goes to Error while it prepares. Every call is recorded.
class FakeMoviePlayer final : public IMoviePlayer {
public:
    struct Script {
        std::map<std::string, double> lengths;
        std::vector<std::string> failing;
        double defaultLength = 2.0;
        int prepareFrames = 2;
        // Every call to every fake, "SetFile:<path>", "Prepare", "Start", "Pause", "Resume", "Stop".
        std::vector<std::string> calls;
        int liveCount = 0;
    };

    explicit FakeMoviePlayer(std::shared_ptr<Script> script);
    ~FakeMoviePlayer() override;

    void SetFile(const std::string& path) override;
    [[nodiscard]] const std::string& File() const override { return _path; }
    void Prepare() override;
    void Start() override;
    void Pause(bool paused) override;
    [[nodiscard]] bool IsPaused() const override { return _paused; }
    void Stop() override;
    [[nodiscard]] Status GetStatus() const override { return _status; }
    [[nodiscard]] double Time() const override { return _time; }
    [[nodiscard]] double Duration() const override;
    [[nodiscard]] std::shared_ptr<Engine::Texture2D> Texture() const override { return nullptr; }
    void SetVolume(float volume) override { (void)volume; }
    void SetSoundBus(int bus) override { (void)bus; }
    void Update(double deltaSeconds) override;

    // Puts the player in `status` at once (a middleware failure, a stall).
    void Force(Status status) { _status = status; }

private:
    std::shared_ptr<Script> _script;
    std::string _path;
    Status _status = Status::Stop;
    bool _paused = false;
    bool _startRequested = false;
    int _prepareLeft = 0;
    double _time = 0.0;
};

}  // namespace Platform::Movie
