/*
 * Offers a static front to the engine's audio sources: Initialize makes them, and the play and
 * volume calls then act on the shared references held here. Clips come in as shared pointers and
 * are passed on to the source.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Audio/AudioSource.h"
#include "Core/Object.h"

namespace Engine {
class AudioClip;
}

namespace Zelvin::Game::Sound {

// Three engine audio sources (music, effects, voices) that play clips directly, without sheets.
class Sound {
public:
    static void Initialize() { CreateSoundManagerObject(); }
    static void CreateSoundManagerObject();
    static void PlayBgm(std::shared_ptr<Engine::AudioClip> clip);
    static void StopBgm();
    static void PlaySe(std::shared_ptr<Engine::AudioClip> clip);
    static void PlayVoice(std::shared_ptr<Engine::AudioClip> clip);
    static void SetBgmVolum(float value);
    static void SetSeVolum(float value);
    static void SetVoiceVolum(float value);
    // Null before Initialize and again after the source object is destroyed, so test it on each
    // use.
    [[nodiscard]] static Engine::AudioSource* GetVoiceAudioSource() { return audioSourceVoice.Get(); }
    [[nodiscard]] static bool IsPreinstallFile(const std::string& fileName);

    static inline Engine::ObjectRef<Engine::AudioSource> audioSourceBgm;
    static inline Engine::ObjectRef<Engine::AudioSource> audioSourceSe;
    static inline Engine::ObjectRef<Engine::AudioSource> audioSourceVoice;
    static const std::vector<std::string>& preinstallFile();
};

}  // namespace Zelvin::Game::Sound
