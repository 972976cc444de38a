/*
 * Plays clips through engine sources that are found again by the name of their object, which is
 * the clip path. Play reuses the source of that name or loads the clip and creates one, then hands
 * out a new KilnAudio for it. Removal matches on the same names, so renaming an object or changing
 * the data path cuts existing sources off from later lookups.
 */
#include "media/KilnAudioClipController.h"

#include "Assets/AudioClip.h"
#include "Core/GameObject.h"
#include "Core/Resources.h"
#include "media/KilnAudio.h"
#include "media/SoundManager.h"

namespace Zelvin::Game::Sound {

std::string KilnAudioClipController::ClipPath(const std::string& cuesheet, const std::string& cue) {
    auto* manager = SoundManager::Exists() ? SoundManager::Instance() : nullptr;
    std::string root = manager ? manager->GetDataPath() : std::string{};
    // Data path "snd", sheet "voice" and cue "hello" give "snd/voice/hello"; without a data path
    // it is "voice/hello".
    return root.empty() ? cuesheet + "/" + cue : root + "/" + cuesheet + "/" + cue;
}

void KilnAudioClipController::DetatchDeletedObject() {
    _sources.Prune();
}

Engine::AudioSource* KilnAudioClipController::Find(const std::string& path) const {
    return _sources.FindIf(
        [&](const Engine::AudioSource& src) { return src.GetGameObject()->Name() == path; });
}

std::shared_ptr<IAudioCtrl> KilnAudioClipController::Play(const std::string& cuesheet,
                                                          const std::string& cue) {
    std::string path = ClipPath(cuesheet, cue);
    auto* src = Find(path);
    if (!src) {
        auto clip = Engine::Resources::Load<Engine::AudioClip>(path);
        // The clip is loaded before the source is created, so a missing clip leaves no empty
        // object behind.
        if (!clip) return nullptr;
        src = _sources.Create(path);
        src->SetClip(std::move(clip));
        // The first category whose name the sheet name holds gives the volume.
        if (SoundManager::Exists()) {
            auto* manager = SoundManager::Instance();
            // The order decides when a sheet name holds several category names: SE is tried before
            // BGM, and BGM before VOICE. This happens at creation only, so a replay leaves the
            // volume of the source alone.
            for (auto cat :
                 {SoundManager::Category::SE, SoundManager::Category::BGM, SoundManager::Category::VOICE}) {
                auto name = manager->GetCategoryName(cat);
                if (!name.empty() && cuesheet.find(name) != std::string::npos) {
                    src->SetVolume(manager->GetCategoryVolume(cat));
                    break;
                }
            }
        }
    }
    // Each call returns its own control, but all controls for one path drive the same source.
    auto ctrl = std::make_shared<KilnAudio>(src);
    ctrl->Play(false);
    return ctrl;
}

void KilnAudioClipController::Attach(const std::string& cuesheet, const std::string& cue) {
    DetatchDeletedObject();
    std::string path = ClipPath(cuesheet, cue);
    if (!Find(path)) _sources.Create(path);
}

template <class Pred>
void KilnAudioClipController::DestroyIf(Pred pred) {
    _sources.DestroyIf([&](const Engine::AudioSource& src) { return pred(src.GetGameObject()->Name()); });
}

void KilnAudioClipController::Detatch(const std::string& cuesheet, const std::string& cue) {
    std::string path = ClipPath(cuesheet, cue);
    DestroyIf([&](const std::string& name) { return name == path; });
}

void KilnAudioClipController::Detach(const std::string& cuesheet) {
    // The empty cue leaves a trailing "/", so detaching "voice" matches "voice/hello" but not
    // "voice2/hello".
    std::string prefix = ClipPath(cuesheet, "");
    DestroyIf([&](const std::string& name) { return name.rfind(prefix, 0) == 0; });
}

void KilnAudioClipController::DetatchAllAudios() {
    DestroyIf([](const std::string&) { return true; });
}

std::vector<Engine::AudioSource*> KilnAudioClipController::audioSources() {
    return _sources.Live();
}

}  // namespace Zelvin::Game::Sound
