#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Object.h"
#include "masterdata/records/DTOChara.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"

namespace Engine {
class Image;
}  // namespace Engine

// What the two profile pagers share: the built-in character table, the built-in pictures, the
// page turns and the introduction voice.
namespace Components::GallanProfileParts {

inline constexpr const char* TEXTURE_BASE_PATH = "components/gallan_profile/Textures/";
inline constexpr const char* CHARA_TABLE = "master/chara";
inline constexpr const char* VOICE_SHEET = Zelvin::Game::Sound::CueSheetNames::INTRODUCTION;

// The built-in table sorted by id. An empty or malformed table throws the reader's parse failure.
[[nodiscard]] std::vector<DTO::DTOChara> LoadCharaTable();
// The row of `id`; the first row for an id the table lacks (or 0); all zero for an empty table.
[[nodiscard]] DTO::DTOChara Find(const std::vector<DTO::DTOChara>& table, int id);
// The row `delta` pages from `current`, wrapping at both ends.
[[nodiscard]] DTO::DTOChara Step(const std::vector<DTO::DTOChara>& table, int currentId, int delta);
// A built-in picture; a missing one leaves the image empty rather than a flat box.
void ShowPicture(const Engine::ObjectRef<Engine::Image>& image, const std::string& path);

// Plays the shown character's introduction voice, once the sheet is in. One load at a time: a tap
// during a load is dropped, and the voice is that of the page shown when the load started. With
// `localSound` the sound manager is first started on built-in sound only (the download page).
template <class Owner>
void PlayVoice(Owner& owner, bool localSound) {
    if (owner._isVoiceLoading) return;
    owner._isVoiceLoading = true;
    if (owner._voiceAudioCtrl && !owner._voiceAudioCtrl->IsPlayEnd()) owner._voiceAudioCtrl->Stop(false);
    const std::string cue = Zelvin::Game::Sound::CueSheetNames::IntroductionCue(owner._currentChara.id);
    Engine::ObjectRef<Owner> self(&owner);
    auto load = [self, cue] {
        Zelvin::Game::AppliSoundManager::Instance()->PreLoad(
            [self, cue] {
                auto* live = self.Get();
                if (!live) return;
                live->_isVoiceLoading = false;
                Zelvin::Game::AppliSoundManager::Instance()->PlaySound(
                    VOICE_SHEET, cue, nullptr, false,
                    [self](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl) {
                        if (auto* alive = self.Get()) alive->_voiceAudioCtrl = std::move(ctrl);
                    });
            },
            [self](const std::string&) {
                if (auto* live = self.Get()) live->_isVoiceLoading = false;
            },
            std::vector<std::string>{VOICE_SHEET});
    };
    if (localSound) {
        Zelvin::Game::AppliSoundManager::Instance()->Initialize(load, true);
    } else {
        load();
    }
}

}  // namespace Components::GallanProfileParts
