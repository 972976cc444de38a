#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOChara.h"
#include "media/CueSheetNames.h"
#include "ui/gallan/GallanProfileParts.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}
class ButtonBase;

namespace Components {

// The character profile pager of the download page: one character at a time from the built-in
// character table, with built-in pictures and the character's introduction voice, so it works
// before anything is downloaded.
class DownloadGallanProfileController
    : public Engine::Copyable<DownloadGallanProfileController, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/gallan_profile/DownloadGallanProfile";
    static constexpr const char* TEXTURE_BASE_PATH = GallanProfileParts::TEXTURE_BASE_PATH;
    static constexpr const char* CHARA_TABLE = GallanProfileParts::CHARA_TABLE;
    static constexpr const char* VOICE_SHEET = GallanProfileParts::VOICE_SHEET;
    static constexpr const char* SD_TAP_TRIGGER = "tap";

    Engine::ObjectRef<ButtonBase> _prevBtn;
    Engine::ObjectRef<ButtonBase> _nextBtn;
    Engine::ObjectRef<ButtonBase> _voiceBtn;
    Engine::ObjectRef<Engine::Image> _member;
    Engine::ObjectRef<Engine::Image> _name;
    Engine::ObjectRef<Engine::Image> _comment;
    Engine::ObjectRef<Engine::Image> _detail;
    Engine::ObjectRef<Engine::Animator> _sdAnimator;
    Engine::ObjectRef<Engine::Image> _sdImage1;
    Engine::ObjectRef<Engine::Image> _sdImage2;
    Engine::ObjectRef<ButtonBase> _sdClickable;
    std::vector<DTO::DTOChara> _charaMasterList;
    DTO::DTOChara _currentChara;
    bool _isVoiceLoading = false;
    std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> _voiceAudioCtrl;

    // Reads the table, shows the first character and wires the taps. An empty or malformed table
    // throws the table reader's parse failure.
    void Initialize();
    void SetProfile();
    void Prev();
    void Next();
    void PlayVoice();
    void PlaySdAnimation();
    void HideArrowButton();

    // "9" + the id in two digits + "067".
    [[nodiscard]] static std::string VoiceCue(int charaId);
    // The picture paths of one character below TEXTURE_BASE_PATH: member, name, comment, detail,
    // then the two figure pictures.
    [[nodiscard]] static std::vector<std::string> PicturePaths(int charaId);

    static void RegisterTemplate();

private:
    void Step(int delta);

public:
    static constexpr auto REFS =
        Engine::Refs(&DownloadGallanProfileController::_prevBtn, &DownloadGallanProfileController::_nextBtn,
                     &DownloadGallanProfileController::_voiceBtn, &DownloadGallanProfileController::_member,
                     &DownloadGallanProfileController::_name, &DownloadGallanProfileController::_comment,
                     &DownloadGallanProfileController::_detail, &DownloadGallanProfileController::_sdAnimator,
                     &DownloadGallanProfileController::_sdImage1, &DownloadGallanProfileController::_sdImage2,
                     &DownloadGallanProfileController::_sdClickable);
};

}  // namespace Components
