/*
 * Imitates a movie player by counting updates and adding up time, with a shared script that sets
 * lengths and failures and collects the calls. Prepare and Start only change state; Update does
 * the moves that take time. The script is read at the moment it is needed, so a test can change it
 * while a player runs.
 */
#include "Movie/FakeMoviePlayer.h"

#include <algorithm>
#include <utility>

namespace Platform::Movie {

FakeMoviePlayer::FakeMoviePlayer(std::shared_ptr<Script> script) : _script(std::move(script)) {
    ++_script->liveCount;
}

FakeMoviePlayer::~FakeMoviePlayer() {
    --_script->liveCount;
}

double FakeMoviePlayer::Duration() const {
    auto it = _script->lengths.find(_path);
    return it == _script->lengths.end() ? _script->defaultLength : it->second;
}

void FakeMoviePlayer::SetFile(const std::string& path) {
    _script->calls.push_back("SetFile:" + path);
    _path = path;
    _status = Status::Stop;
    _time = 0.0;
    _paused = false;
}

void FakeMoviePlayer::Prepare() {
    _script->calls.push_back("Prepare");
    // The call is recorded above even when it is ignored here.
    if (_status != Status::Stop && _status != Status::PlayEnd && _status != Status::Error) return;
    _status = Status::HeaderDecoding;
    _prepareLeft = _script->prepareFrames;
    _time = 0.0;
}

void FakeMoviePlayer::Start() {
    _script->calls.push_back("Start");
    if (_status == Status::Ready) {
        _status = Status::Playing;
        _time = 0.0;
    } else if (_status == Status::HeaderDecoding || _status == Status::Preparing) {
        // Kept until preparation ends; Update then goes straight to Playing and skips Ready.
        _startRequested = true;
    }
}

void FakeMoviePlayer::Pause(bool paused) {
    _script->calls.push_back(paused ? "Pause" : "Resume");
    _paused = paused;
}

void FakeMoviePlayer::Stop() {
    _script->calls.push_back("Stop");
    _status = Status::Stop;
}

void FakeMoviePlayer::Update(double deltaSeconds) {
    switch (_status) {
        case Status::HeaderDecoding:
        case Status::Preparing:
            if (std::find(_script->failing.begin(), _script->failing.end(), _path) !=
                _script->failing.end()) {
                _status = Status::Error;
                return;
            }
            // With prepareFrames = 2 the first update leaves 1 and gives Preparing, the second
            // leaves 0 and finishes. A value of 0 or less still takes one update.
            if (--_prepareLeft > 0) {
                _status = Status::Preparing;
                return;
            }
            _status = _startRequested ? Status::Playing : Status::Ready;
            _startRequested = false;
            return;
        case Status::Playing:
            if (_paused) return;
            _time += deltaSeconds;
            // The small margin lets frame times whose sum falls just short of the length still end
            // the movie.
            if (_time + 1e-6 >= Duration()) _status = Status::PlayEnd;
            return;
        default:
            return;
    }
}

}  // namespace Platform::Movie
