/*
 * Runs the music slot on a single looping source below the sound manager, created at the first
 * successful Play and reused for later cues. Play swaps the clip, renames the object to the clip
 * path and makes a new inner control; the detach calls compare against that path or the stored
 * sheet name and empty the slot through Dispose.
 */
#include "media/KilnBGMController.h"

#include <stdexcept>

#include "Assets/AudioClip.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "media/KilnAudio.h"
#include "media/KilnAudioClipController.h"
#include "media/SoundManager.h"

namespace Zelvin::Game::Sound {

std::shared_ptr<IAudioCtrl> KilnBGMController::Play(const std::string& cuesheet, const std::string& cue) {
    std::string path = KilnAudioClipController::ClipPath(cuesheet, cue);
    auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
    // Leaving before anything is touched lets the current music go on when the new clip does not
    // exist.
    if (!clip) return nullptr;
    auto* manager = SoundManager::Instance();
    // If either object was destroyed from outside, both are made anew.
    if (!_bgmRoot || !_bgmSrc) {
        auto* go = Engine::GameObject::Create("_bgm", manager->GetTransform());
        _bgmSrc = go->AddComponent<Engine::AudioSource>();
        _bgmSrc->SetLoop(true);
        _bgmRoot = go;
    }
    // Stopping through the old control also marks it as stopped for callers that still hold it. It
    // keeps pointing at the shared source, though, so later calls on it act on the new music.
    if (_innerCtrl) _innerCtrl->Stop(false);
    _bgmRoot->SetName(path);
    _bgmSrc->SetClip(std::move(clip));
    _bgmSrc->SetVolume(manager->GetCategoryVolume(SoundManager::Category::BGM));
    _innerCtrl = std::make_shared<KilnAudio>(_bgmSrc.Get());
    _innerCtrl->Play(false);
    _sheetName = cuesheet;
    _cueName = cue;
    return _innerCtrl;
}

void KilnBGMController::Dispose() {
    if (auto* go = _bgmRoot.Get()) Engine::Object::Destroy(go);
    _bgmRoot.Reset();
    _bgmSrc.Reset();
    _innerCtrl.reset();
    _sheetName.clear();
    _cueName.clear();
}

void KilnBGMController::DetatchDeletedObject() {
    // Clears the names and the inner control too, so the slot does not report music whose source
    // is gone.
    if (!_bgmSrc) Dispose();
}

void KilnBGMController::Attach(const std::string&, const std::string&) {
    throw std::logic_error("KilnBGMController.Attach is not implemented");
}

void KilnBGMController::Detatch(const std::string& cuesheet, const std::string& cue) {
    if (_bgmRoot && _bgmRoot->Name() == KilnAudioClipController::ClipPath(cuesheet, cue)) Dispose();
}

void KilnBGMController::Detach(const std::string& cuesheet) {
    if (_bgmSrc && _sheetName == cuesheet) Dispose();
}

void KilnBGMController::Play(bool forceRestart) {
    if (_innerCtrl) _innerCtrl->Play(forceRestart);
}
void KilnBGMController::SetVolume(float vol) {
    // Sets the volume of the whole BGM category, from which Play also takes the volume of the next
    // cue.
    SoundManager::Instance()->SetCategoryVolume(SoundManager::Category::BGM, vol);
}

std::vector<Engine::AudioSource*> KilnBGMController::audioSources() {
    if (auto* src = _bgmSrc.Get()) return {src};
    return {};
}

}  // namespace Zelvin::Game::Sound
