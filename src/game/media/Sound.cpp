/*
 * Creates three engine audio sources and forwards play, stop and volume calls to them. The sources
 * sit in static references shared by the whole class, so CreateSoundManagerObject has to run
 * first; until then those calls find an empty reference and do nothing.
 */
#include "media/Sound.h"

#include <algorithm>

#include "Core/GameObject.h"

namespace Zelvin::Game::Sound {

namespace {

// A live source is returned unchanged, so calling this again makes no second object; once the
// object is destroyed, a new one fills the slot. DontDestroyOnLoad carries it across scene
// changes.
Engine::AudioSource* Make(Engine::ObjectRef<Engine::AudioSource>& slot, const char* name, bool loop) {
    if (auto* live = slot.Get()) return live;
    auto* go = Engine::GameObject::Create(name);
    Engine::Object::DontDestroyOnLoad(go);
    auto* src = go->AddComponent<Engine::AudioSource>();
    src->SetLoop(loop);
    slot = src;
    return src;
}

}  // namespace

const std::vector<std::string>& Sound::preinstallFile() {
    static const std::vector<std::string> files = {"bgm_main", "se_button_normal", "se_button_start"};
    return files;
}

void Sound::CreateSoundManagerObject() {
    Make(audioSourceBgm, "SoundManagerBgm", true);
    Make(audioSourceSe, "SoundManagerSe", false);
    Make(audioSourceVoice, "SoundManagerVoice", false);
}

void Sound::PlayBgm(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* src = audioSourceBgm.Get()) {
        src->SetClip(std::move(clip));
        src->Play();
    }
}

void Sound::StopBgm() {
    if (auto* src = audioSourceBgm.Get()) src->Stop();
}

void Sound::PlaySe(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* src = audioSourceSe.Get()) src->PlayOneShot(std::move(clip));
}

void Sound::PlayVoice(std::shared_ptr<Engine::AudioClip> clip) {
    if (auto* src = audioSourceVoice.Get()) src->PlayOneShot(std::move(clip));
}

void Sound::SetBgmVolum(float value) {
    if (auto* src = audioSourceBgm.Get()) src->SetVolume(value);
}

void Sound::SetSeVolum(float value) {
    if (auto* src = audioSourceSe.Get()) src->SetVolume(value);
}

void Sound::SetVoiceVolum(float value) {
    if (auto* src = audioSourceVoice.Get()) src->SetVolume(value);
}

// Compares whole names, case included: "bgm_main" is found, "bgm_main.wav" is not.
bool Sound::IsPreinstallFile(const std::string& fileName) {
    const auto& files = preinstallFile();
    return std::find(files.begin(), files.end(), fileName) != files.end();
}

}  // namespace Zelvin::Game::Sound
