/*
 * Plays background music through one looping source, created on the first Play and rebuilt by a
 * later one if it is gone. Switching cues stops the old playback, rewrites the names on the source
 * and wraps it in a fresh control. The name getters and the detach calls read those names from the
 * source.
 */
#include "media/QvtBGMController.h"

#include <stdexcept>

#include "Core/GameObject.h"
#include "media/QvtAudio.h"
#include "media/SoundManager.h"

namespace Zelvin::Game::Sound {

using Platform::Audio::CueSource;
using Platform::Audio::SourceStatus;

std::string QvtBGMController::cueSheet() const {
    auto* src = _bgmSrc.Get();
    return src ? src->cueSheet : std::string{};
}

std::string QvtBGMController::cueName() const {
    auto* src = _bgmSrc.Get();
    return src ? src->cueName : std::string{};
}

std::shared_ptr<IAudioCtrl> QvtBGMController::Play(const std::string& cuesheet, const std::string& cue) {
    if (!_bgmRoot || !_bgmSrc) {
        auto* manager = SoundManager::Instance();
        auto* go = Engine::GameObject::Create("_bgm", manager->GetTransform());
        auto* src = go->AddComponent<CueSource>();
        src->loop = true;
        src->use3dPositioning = false;
        _bgmRoot = go;
        _bgmSrc = src;
        // The old control refers to the source that is gone.
        _innerCtrl.reset();
    }
    auto* src = _bgmSrc.Get();
    if (src->cueSheet == cuesheet && src->cueName == cue && src->status() == SourceStatus::Playing) {
        // Status can be Playing while the source is paused, hence this test; Play(false) then
        // resumes instead of restarting.
        if (src->IsPaused() && _innerCtrl) _innerCtrl->Play(false);
        return nullptr;
    }
    // The control made below has no playback yet, so the old one has to do the stopping.
    if (_innerCtrl) _innerCtrl->Stop(false);
    src->cueSheet = cuesheet;
    src->cueName = cue;
    _innerCtrl = std::make_shared<QvtAudio>(src);
    _innerCtrl->Play(false);
    return _innerCtrl;
}

void QvtBGMController::Dispose() {
    if (auto* go = _bgmRoot.Get()) Engine::Object::Destroy(go);
    _bgmRoot.Reset();
    _bgmSrc.Reset();
    _innerCtrl.reset();
}

void QvtBGMController::DetatchDeletedObject() {
    if (!_bgmSrc) Dispose();
}

void QvtBGMController::Attach(const std::string&, const std::string&) {
    throw std::logic_error("QvtBGMController.Attach is not implemented");
}

void QvtBGMController::Detatch(const std::string& cuesheet, const std::string& cue) {
    if (auto* src = _bgmSrc.Get(); src && src->cueSheet == cuesheet && src->cueName == cue) Dispose();
}

void QvtBGMController::Detach(const std::string& cuesheet) {
    if (auto* src = _bgmSrc.Get(); src && src->cueSheet == cuesheet) Dispose();
}

void QvtBGMController::Play(bool forceRestart) {
    // QvtAudio::Play(false) on a running playback would start another, so that case is filtered
    // out here.
    if (_innerCtrl && (forceRestart || !IsPlaying())) _innerCtrl->Play(forceRestart);
}

void QvtBGMController::SetVolume(float vol) {
    SoundManager::Instance()->SetCategoryVolume(SoundManager::Category::BGM, vol);
}

}  // namespace Zelvin::Game::Sound
