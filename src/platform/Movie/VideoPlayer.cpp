/*
 * Owns one FFmpeg player from construction on, steps it by the frame time in Update and stops it
 * in OnDestroy.
 */
#include "Movie/VideoPlayer.h"

#include "Movie/FfmpegMoviePlayer.h"
#include "Time/Time.h"
#include "UI/Camera.h"

namespace Platform::Movie {

VideoPlayer::VideoPlayer() : _player(std::make_unique<FfmpegMoviePlayer>()) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Update() {
    _player->Update(Engine::Time::DeltaTime());
}

void VideoPlayer::OnDestroy() {
    _player->Stop();
}

}  // namespace Platform::Movie
