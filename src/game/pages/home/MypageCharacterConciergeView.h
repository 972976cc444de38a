#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOChara.h"
#include "masterdata/records/DTOCharaConciergeHome.h"

namespace Engine {
class Text;
}
namespace Zelvin::Game::Sound {
class IAudioCtrl;
}
class ButtonBase;

namespace Page::Mypage {

// The favourite character on the home screen: a line for the time of day with its voice, a new
// line on a tap and, after each voice has ended, 30 seconds later on its own.
class MypageCharacterConciergeView
    : public Engine::Copyable<MypageCharacterConciergeView, Engine::Behaviour> {
public:
    using OnFinish = std::function<void()>;
    static constexpr float INTERVAL = 30.0f;

    // The panel's parts: the name, the line and the picture's name (the picture itself is drawn
    // by the panel from its name).
    Engine::ObjectRef<Engine::Text> nameText;
    Engine::ObjectRef<Engine::Text> serifText;
    Engine::ObjectRef<Engine::Text> imageNameText;
    Engine::ObjectRef<ButtonBase> _characterConciergeViewClickable;

    DTO::DTOChara _chara{};
    DTO::DTOCharaConciergeHome _currentConciergeMaster{};
    bool _isInitialized = false;
    bool _isNotAutoUpdate = false;
    bool _isNoVoice = false;
    bool _isLoading = false;
    std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> _voiceAudioCtrl;
    float _remainingTime = 0.0f;

    void Initialize(OnFinish onFinishLoading, bool isNotAutoUpdate, bool isNoVoice);
    void OnClick();
    void UpdateConcierge(bool isFirst, OnFinish onFinishLoading);
    [[nodiscard]] DTO::DTOCharaConciergeHome GetConciergeMaster(int charaId,
                                                                const DTO::DTOCharaConciergeHome& current,
                                                                bool isFirst) const;
    void ShowCharacter(const DTO::DTOCharaConciergeHome& conciergeMaster, OnFinish onFinishLoading);
    void PlayVoice(const DTO::DTOCharaConciergeHome& conciergeMaster, OnFinish onFinishLoading);
    [[nodiscard]] static int GetCurrentTimeType();

    // "p{chara}_{image}_{expression}".
    [[nodiscard]] static std::string MemberStoryImageName(int charaId, int imageId,
                                                          const std::string& expression);
    // "02_mypage" and the character id with at least two digits.
    [[nodiscard]] static std::string VoiceSheetName(int charaId);

protected:
    void Update() override;
    void OnDestroy() override;

public:
    static constexpr auto REFS =
        Engine::Refs(&MypageCharacterConciergeView::nameText, &MypageCharacterConciergeView::serifText,
                     &MypageCharacterConciergeView::imageNameText,
                     &MypageCharacterConciergeView::_characterConciergeViewClickable);
};

}  // namespace Page::Mypage
