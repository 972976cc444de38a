/*
 * Plays a movie by stepping a status machine: an optional download, opening the header, preparing
 * the streams, then playing. Prepare and Start mostly set the status or note a request, and Update
 * does the slow work of whichever step is current. The picture follows the time given to Update,
 * while the sound is decoded whole beforehand and runs as one mixer voice. Every failing step ends
 * in Fail, which drops the decoder, so a step must return right after calling it.
 */
#include "Movie/FfmpegMoviePlayer.h"

#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "Assets/AudioClip.h"
#include "Assets/Texture2D.h"
#include "Base/Debug.h"
#include "Core/Application.h"
#include "Movie/MovieDecoder.h"
#include "Net/WebRequest.h"

namespace Platform::Movie {

namespace {

// Frame times add up in doubles; 120 steps of 1/60 s must reach 2 s.
constexpr double END_EPSILON = 1e-6;

bool IsRemote(const std::string& path) {
    return path.starts_with("http://") || path.starts_with("https://");
}

}  // namespace

FfmpegMoviePlayer::FfmpegMoviePlayer() = default;

FfmpegMoviePlayer::~FfmpegMoviePlayer() {
    Release();
}

std::string FfmpegMoviePlayer::CachePathFor(const std::string& url) {
    char name[32];
    // Sixteen hex digits and the terminator fit the buffer. The name depends on the address alone,
    // so a repeated download goes to the same file.
    std::snprintf(name, sizeof name, "%016zx", std::hash<std::string>{}(url));
    return Engine::Application::TemporaryCachePath() + "/movie/" + name;
}

// Drops everything that belongs to one run of the movie. The status is left to the caller, and the
// path, volume, bus and texture stay, so the last picture can still be shown after a stop or a
// failure.
void FfmpegMoviePlayer::Release() {
    if (_voice.Valid()) Engine::AudioMixer::Get().Stop(_voice);
    _voice = {};
    _sound.reset();
    _decoder.reset();
    _download.reset();
    _startRequested = false;
    _paused = false;
    _time = 0.0;
}

void FfmpegMoviePlayer::Fail(const std::string& why) {
    Release();
    _status = Status::Error;
    Engine::Debug::LogError("Movie: " + why);
}

// The one place that lets go of the texture: a new file must not show the old one's picture,
// whereas replaying the same file refills the texture that others may already hold.
void FfmpegMoviePlayer::SetFile(const std::string& path) {
    Release();
    _texture.reset();
    _path = path;
    _status = Status::Stop;
}

double FfmpegMoviePlayer::Duration() const {
    return _decoder ? _decoder->Info().duration : 0.0;
}

void FfmpegMoviePlayer::SetVolume(float volume) {
    _volume = volume;
    if (_voice.Valid()) Engine::AudioMixer::Get().SetVolume(_voice, volume);
}

void FfmpegMoviePlayer::Prepare() {
    switch (_status) {
        case Status::Stop:
        case Status::PlayEnd:
        case Status::Error:
        case Status::StopProcessing:
            break;
        default:
            return;
    }
    // Clears what an ended or failed run left behind, including a pause set earlier.
    Release();
    if (_path.empty()) {
        Fail("no file set");
        return;
    }
    _status = IsRemote(_path) ? Status::WaitingForPreparation : Status::HeaderDecoding;
    _localPath = IsRemote(_path) ? CachePathFor(_path) : _path;
}

void FfmpegMoviePlayer::Start() {
    switch (_status) {
        case Status::Ready:
            BeginPlaying();
            return;
        case Status::Stop:
        case Status::PlayEnd:
        case Status::StopProcessing:
            Prepare();
            if (_status == Status::Error) return;
            // Set only after Prepare, whose Release would clear it again.
            _startRequested = true;
            return;
        case Status::WaitingForPreparation:
        case Status::HeaderDecoding:
        case Status::Preparing:
            _startRequested = true;
            return;
        default:
            return;
    }
}

void FfmpegMoviePlayer::BeginPlaying() {
    _status = Status::Playing;
    _startRequested = false;
    _time = 0.0;
    if (_sound) {
        // The bus is read here alone, so one set during playback counts from the next start; the
        // volume also reaches a running voice through SetVolume.
        _voice = Engine::AudioMixer::Get().Play(_sound, {_volume, false, _bus});
        // A pause asked for before this point had no voice to act on, so it is applied now.
        if (_paused) Engine::AudioMixer::Get().SetPaused(_voice, true);
    }
}

void FfmpegMoviePlayer::Pause(bool paused) {
    _paused = paused;
    if (_voice.Valid()) Engine::AudioMixer::Get().SetPaused(_voice, paused);
}

void FfmpegMoviePlayer::Stop() {
    if (_status == Status::Stop || _status == Status::StopProcessing) return;
    Release();
    // Stop is reached only in the next Update, which makes StopProcessing visible to a caller that
    // polls. Starting or preparing again is already possible from here.
    _status = Status::StopProcessing;
}

void FfmpegMoviePlayer::Update(double deltaSeconds) {
    switch (_status) {
        case Status::WaitingForPreparation:
            StepDownload();
            break;
        case Status::HeaderDecoding:
            OpenHeader();
            break;
        case Status::Preparing:
            PrepareStreams();
            break;
        case Status::Playing:
            StepPlaying(deltaSeconds);
            break;
        case Status::StopProcessing:
            _status = Status::Stop;
            break;
        default:
            break;
    }
}

void FfmpegMoviePlayer::StepDownload() {
    // The first step sends the request and returns; later steps only poll it.
    if (!_download) {
        _download = std::make_unique<Engine::WebRequest>(_path);
        _download->SetDownloadFile(_localPath);
        if (auto sent = _download->Send(); !sent) {
            Fail("cannot download " + _path + ": " + sent.GetError().message);
        }
        return;
    }
    if (!_download->IsDone()) return;
    if (_download->IsNetworkError() || _download->IsHttpError()) {
        Fail("cannot download " + _path + ": " + _download->ErrorText());
        return;
    }
    // The request is let go before the next step opens the file it wrote.
    _download.reset();
    _status = Status::HeaderDecoding;
}

void FfmpegMoviePlayer::OpenHeader() {
    _decoder = std::make_unique<MovieDecoder>();
    if (auto opened = _decoder->Open(_localPath); !opened) {
        Fail(opened.GetError().message);
        return;
    }
    _status = Status::Preparing;
}

void FfmpegMoviePlayer::PrepareStreams() {
    std::vector<std::int16_t> stereo;
    const int rate = Engine::AudioMixer::Get().OutputRate();
    // Besides decoding the sound at the mixer's rate, Scan settles the duration that StepPlaying
    // relies on. An empty result means a silent movie, and _sound stays null.
    if (auto scanned = _decoder->Scan(rate, stereo); !scanned) {
        Fail(scanned.GetError().message);
        return;
    }
    if (!stereo.empty()) _sound = Engine::AudioClip::Create(_path, std::move(stereo), 2, rate);
    // Decodes the first frame now, so there is a picture while the player waits in Ready.
    auto first = _decoder->AdvanceTo(0.0);
    if (!first) {
        Fail(first.GetError().message);
        return;
    }
    if (!_texture) _texture = std::make_shared<Engine::Texture2D>(0, 0, _path);
    _decoder->CopyFrame(*_texture);
    _status = Status::Ready;
    if (_startRequested) BeginPlaying();
}

void FfmpegMoviePlayer::StepPlaying(double deltaSeconds) {
    if (_paused) return;
    _time += deltaSeconds;
    const double duration = _decoder->Info().duration;
    auto advanced = _decoder->AdvanceTo(_time);
    if (!advanced) {
        Fail(advanced.GetError().message);
        return;
    }
    if (advanced.Value()) _decoder->CopyFrame(*_texture);
    if (_time + END_EPSILON >= duration) {
        // The last step usually overshoots: at 2.01 s of a 2 s movie, Time reports 2. The decoder
        // is kept, so Duration still answers after the end.
        _time = duration;
        if (_voice.Valid()) Engine::AudioMixer::Get().Stop(_voice);
        _voice = {};
        _status = Status::PlayEnd;
    }
}

}  // namespace Platform::Movie
