/*
 * Turns the movie component's status into callbacks, checked once per frame. Prepare finds the
 * component and loads the file, Update starts playback as soon as it is ready and raises the
 * notices, and the control methods act through the same component reference. Until Prepare has
 * found one, they do nothing and IsPlaying is false.
 */
#include "ui/movie/MoviePlayer.h"

#include "Core/GameObject.h"
#include "UI/RawImage.h"
#include "ui/ButtonBase.h"

using Platform::Movie::Status;

void MoviePlayer::Awake() {
    if (auto* button = GetGameObject()->GetComponent<ButtonBase>()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self = Engine::ObjectRef<MoviePlayer>(this)] {
            if (auto* p = self.Get()) p->OnTap();
        });
    }
}

void MoviePlayer::Prepare(const std::string& path) {
    controller = GetGameObject()->GetComponent<Platform::Movie::UIMovieComponent>();
    auto* movie = controller.Get();
    if (!movie) return;
    movie->useTargetMaterial = true;
    movie->player().SetFile(path);
    movie->player().Prepare();
}

void MoviePlayer::Update() {
    UIMovieComponent::Update();
    auto* movie = controller.Get();
    if (!movie) return;
    // A notice may close the overlay and destroy this player.
    const Engine::ObjectRef<MoviePlayer> self(this);
    // Calls a copy, because the action may replace or destroy the stored function while running.
    // False means this player is gone or about to be, and Update must not touch its members again.
    auto raise = [&](const Action& action) {
        if (action) {
            Action copy = action;
            copy();
        }
        return self.Get() != nullptr && !IsDestroyPending();
    };
    if (movie->player().GetStatus() == Status::Ready) {
        movie->player().Start();
        if (!raise(_onPrepare)) return;
    }
    // Read anew after Start, so a movie that is already playing raises its start notice in the
    // same frame.
    if (movie->player().GetStatus() == Status::Playing) {
        if (!raise(_onStart)) return;
    }
    if (movie->player().GetStatus() == Status::PlayEnd) raise(_onEnd);
}

bool MoviePlayer::IsPlaying() const {
    auto* movie = controller.Get();
    return movie && movie->player().GetStatus() == Status::Playing;
}

void MoviePlayer::Pause() {
    if (auto* movie = controller.Get()) movie->player().Pause(true);
}

void MoviePlayer::Resume() {
    if (auto* movie = controller.Get()) movie->player().Pause(false);
}

void MoviePlayer::Stop() {
    if (auto* movie = controller.Get()) movie->player().Stop();
}

void MoviePlayer::PauseMovie() {
    if (!IsPlaying()) return;
    // Follows only the toggles made here; direct calls to Pause and Resume leave this status
    // unchanged.
    if (pauseStatus != PauseStatus::Pause) {
        pauseStatus = PauseStatus::Pause;
        Pause();
    } else {
        pauseStatus = PauseStatus::Play;
        Resume();
    }
}

void MoviePlayer::OnTap() {
    if (_onTap) {
        Action copy = _onTap;
        copy();
    }
}
