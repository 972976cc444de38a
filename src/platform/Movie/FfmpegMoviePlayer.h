#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Audio/AudioMixer.h"
#include "Movie/IMoviePlayer.h"

namespace Engine {
class AudioClip;
class WebRequest;
}  // namespace Engine

namespace Platform::Movie {

class MovieDecoder;

// The player on FFmpeg. Each status step happens in one Update, so a caller polling once per
// frame sees every status on its way. A remote address is first downloaded by the engine's web
// request into the temporary cache. Failures give Error and one log line.
class FfmpegMoviePlayer final : public IMoviePlayer {
public:
    FfmpegMoviePlayer();
    ~FfmpegMoviePlayer() override;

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
    [[nodiscard]] std::shared_ptr<Engine::Texture2D> Texture() const override { return _texture; }
    void SetVolume(float volume) override;
    void SetSoundBus(int bus) override { _bus = bus; }

    void Update(double deltaSeconds) override;

    // Where a remote movie is downloaded to.
    [[nodiscard]] static std::string CachePathFor(const std::string& url);

private:
    void Release();
    void Fail(const std::string& why);
    void BeginPlaying();
    void StepDownload();
    void OpenHeader();
    void PrepareStreams();
    void StepPlaying(double deltaSeconds);

    std::string _path;
    std::string _localPath;
    Status _status = Status::Stop;
    bool _startRequested = false;
    bool _paused = false;
    double _time = 0.0;
    float _volume = 1.0f;
    int _bus = Engine::AudioMixer::DEFAULT_BUS;
    std::unique_ptr<MovieDecoder> _decoder;
    std::unique_ptr<Engine::WebRequest> _download;
    std::shared_ptr<Engine::AudioClip> _sound;
    Engine::AudioVoice _voice;
    std::shared_ptr<Engine::Texture2D> _texture;
};

}  // namespace Platform::Movie
