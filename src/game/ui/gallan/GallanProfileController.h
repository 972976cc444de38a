#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOChara.h"
#include "ui/gallan/GallanProfileParts.h"

namespace Engine {
class Image;
}  // namespace Engine
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}
class ButtonBase;

namespace Components {

// The character profile pager of the profile page and of the tutorial's favourite choice: one
// character at a time from the built-in table, its introduction voice, and a select button whose
// confirmation hands the character's id to the owner.
class GallanProfileController : public Engine::Copyable<GallanProfileController, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "components/gallan_profile/GallanProfile";
    static constexpr const char* TEXTURE_BASE_PATH = GallanProfileParts::TEXTURE_BASE_PATH;
    using SelectCallback = std::function<void(int charaId)>;

    Engine::ObjectRef<ButtonBase> _prevBtn;
    Engine::ObjectRef<ButtonBase> _nextBtn;
    Engine::ObjectRef<ButtonBase> _voiceBtn;
    Engine::ObjectRef<ButtonBase> _select;
    Engine::ObjectRef<Engine::Image> _member;
    Engine::ObjectRef<Engine::Image> _name;
    Engine::ObjectRef<Engine::Image> _comment;
    Engine::ObjectRef<Engine::Image> _detail;
    std::vector<DTO::DTOChara> _charaMasterList;
    DTO::DTOChara _currentChara;
    SelectCallback selectCallback;
    bool _isVoiceLoading = false;
    std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> _voiceAudioCtrl;

    // Reads the table and shows `currentId` (the first character for 0 or an id the table lacks).
    // An empty or malformed table throws the table reader's parse failure.
    void Initialize(int currentId);
    void SetProfile();
    void Prev();
    void Next();
    void PlayVoice();
    // Asks "推し王子設定"; OK hands the shown id to selectCallback.
    void SelectGallan();
    void HideSelectButton();
    void HideArrowButton();

    // The picture paths of one character below TEXTURE_BASE_PATH: member, name, comment, detail.
    [[nodiscard]] static std::vector<std::string> PicturePaths(int charaId);

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS =
        Engine::Refs(&GallanProfileController::_prevBtn, &GallanProfileController::_nextBtn,
                     &GallanProfileController::_voiceBtn, &GallanProfileController::_select,
                     &GallanProfileController::_member, &GallanProfileController::_name,
                     &GallanProfileController::_comment, &GallanProfileController::_detail);

private:
    void Step(int delta);
};

}  // namespace Components
