/*
 * Picks a line for the player's nominated character, shows its name, text and picture name, and
 * plays the matching voice. Initialize() fixes the character and the two mode flags, then asks for
 * the first line; taps and the timer in Update() ask for later ones. Each request goes through
 * UpdateConcierge(), which chooses a line, shows it with ShowCharacter() and then starts
 * PlayVoice(). _isLoading spans that whole chain, so requests made meanwhile change nothing. The
 * finish callback at its end restarts the timer and lets the home page go on with its own
 * preparation.
 */
#include "pages/home/MypageCharacterConciergeView.h"

#include <utility>

#include "Core/GameObject.h"
#include "Time/Time.h"
#include "UI/Text.h"
#include "masterdata/accessors/CharaConciergeHomeMasterAccessor.h"
#include "masterdata/accessors/CharaConciergeHomeTypeMasterAccessor.h"
#include "masterdata/accessors/CharaMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/CueSheetNames.h"
#include "media/IAudioCtrl.h"
#include "model/LocalData.h"
#include "model/User.h"
#include "net/api/GameDateTime.h"
#include "ui/ButtonBase.h"

namespace Page::Mypage {
namespace {

using Zelvin::Game::MasterDataAccessor;

bool InTutorial() {
    return LocalData::User && LocalData::User->IsTutorial();
}

}  // namespace

// No zero padding: character 3, image 12 and expression "smile" give "p3_12_smile".
std::string MypageCharacterConciergeView::MemberStoryImageName(int charaId, int imageId,
                                                               const std::string& expression) {
    return "p" + std::to_string(charaId) + "_" + std::to_string(imageId) + "_" + expression;
}

std::string MypageCharacterConciergeView::VoiceSheetName(int charaId) {
    return Zelvin::Game::Sound::CueSheetNames::HomeVoiceSheet(charaId);
}

// Works from the hour of GameDateTime::Now(). Band 0 is reported as -1, and other bands pass
// through unchanged.
int MypageCharacterConciergeView::GetCurrentTimeType() {
    const int band = DTO::DTOCharaConciergeHome::TimeBandOf(Zelvin::Game::GameDateTime::Now().Hour());
    return band == 0 ? -1 : band;
}

void MypageCharacterConciergeView::Initialize(OnFinish onFinishLoading, bool isNotAutoUpdate,
                                              bool isNoVoice) {
    // Keeps the click listener from being added twice. A repeated call returns here without
    // running its onFinishLoading.
    if (_isInitialized) return;
    _isInitialized = true;
    _isNotAutoUpdate = isNotAutoUpdate;
    _isNoVoice = isNoVoice;
    const int charaId = LocalData::User ? LocalData::User->nominateCharaId : 0;
    // Without a matching master row, or without a user (id 0 is searched then), _chara stays a
    // default record.
    _chara = DTO::DTOChara{};
    for (const auto& row : MasterDataAccessor::chara->All()) {
        if (row.id == charaId) {
            _chara = row;
            break;
        }
    }
    if (_characterConciergeViewClickable) {
        Engine::ObjectRef<MypageCharacterConciergeView> self(this);
        _characterConciergeViewClickable->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
    }
    UpdateConcierge(true, std::move(onFinishLoading));
}

void MypageCharacterConciergeView::OnClick() {
    UpdateConcierge(false, {});
}

DTO::DTOCharaConciergeHome MypageCharacterConciergeView::GetConciergeMaster(
    int charaId, const DTO::DTOCharaConciergeHome& current, bool isFirst) const {
    DTO::DTOCharaConciergeHome::Request request;
    request.serverNow = Zelvin::Game::GameDateTime::Now();
    request.first = isFirst;
    request.inTutorial = InTutorial();
    // The id of the line on screen goes into the request, so the choice can take it into account.
    request.shownId = current.id;
    return DTO::DTOCharaConciergeHome::Choose(MasterDataAccessor::charaConciergeHome->All(charaId),
                                              MasterDataAccessor::charaConciergeHomeType->All(), request);
}

void MypageCharacterConciergeView::UpdateConcierge(bool isFirst, OnFinish onFinishLoading) {
    if (_isLoading) {
        // The caller is answered even though nothing changes; the home page continues its chain
        // from this callback and would otherwise stop here.
        if (onFinishLoading) onFinishLoading();
        return;
    }
    const DTO::DTOCharaConciergeHome line = GetConciergeMaster(_chara.id, _currentConciergeMaster, isFirst);
    // Id 0 means no line was chosen. The old line and voice stay, and the timer is not restarted,
    // so after an expired timer the next attempt comes from a tap.
    if (line.id == 0) {
        if (onFinishLoading) onFinishLoading();
        return;
    }
    _currentConciergeMaster = line;
    // Set before the callbacks below are started, because they may run at once, as ShowCharacter()
    // does; setting it afterwards would leave the view busy for good.
    _isLoading = true;
    if (_voiceAudioCtrl && !_voiceAudioCtrl->IsPlayEnd()) _voiceAudioCtrl->Stop(false);
    Engine::ObjectRef<MypageCharacterConciergeView> self(this);
    ShowCharacter(line, [self, line, onFinishLoading] {
        if (!self) return;
        self->PlayVoice(line, [self, onFinishLoading] {
            if (!self) return;
            // The interval counts from the moment PlayVoice() reports back, which is when playing
            // has started or been skipped, not when the voice ends.
            self->_remainingTime = INTERVAL;
            self->_isLoading = false;
            if (onFinishLoading) onFinishLoading();
        });
    });
}

void MypageCharacterConciergeView::ShowCharacter(const DTO::DTOCharaConciergeHome& conciergeMaster,
                                                 OnFinish onFinishLoading) {
    if (nameText) nameText->SetText(_chara.name);
    if (serifText) serifText->SetText(conciergeMaster.serif);
    if (imageNameText) {
        imageNameText->SetText(
            MemberStoryImageName(_chara.id, conciergeMaster.imageId, conciergeMaster.expression));
    }
    if (onFinishLoading) onFinishLoading();
}

void MypageCharacterConciergeView::PlayVoice(const DTO::DTOCharaConciergeHome& conciergeMaster,
                                             OnFinish onFinishLoading) {
    if (_isNoVoice || conciergeMaster.voice.empty()) {
        // Dropping the previous control makes Update() see no voice, so a silent line changes
        // after one interval.
        _voiceAudioCtrl.reset();
        if (onFinishLoading) onFinishLoading();
        return;
    }
    const std::string sheet = VoiceSheetName(_chara.id);
    const std::string cue = conciergeMaster.voice;
    Engine::ObjectRef<MypageCharacterConciergeView> self(this);
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // A sheet that fails to load reports its error and then the preload's finish as well: the
    // caller hears the first of them only.
    auto done = std::make_shared<OnFinish>(std::move(onFinishLoading));
    auto once = [done] {
        // The function is taken out of the shared holder before it runs, so a second call, even
        // one made from inside it, finds nothing to run.
        if (auto run = std::exchange(*done, nullptr)) run();
    };
    sound->PreLoad(
        [self, sheet, cue, once] {
            Zelvin::Game::AppliSoundManager::Instance()->PlaySound(
                sheet, cue, nullptr, false,
                [self, once](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl) {
                    if (!self) return;
                    self->_voiceAudioCtrl = std::move(ctrl);
                    once();
                });
        },
        [self, once](const auto&...) {
            if (!self) return;
            self->_voiceAudioCtrl.reset();
            once();
        },
        std::vector<std::string>{sheet});
}

void MypageCharacterConciergeView::Update() {
    // A _remainingTime of zero or less means no countdown: none has started yet, or the last one
    // has run out.
    if (!_isInitialized || _isNotAutoUpdate || _remainingTime <= 0.0f) return;
    _remainingTime -= Engine::Time::DeltaTime();
    if (_remainingTime > 0.0f) return;
    if (!_voiceAudioCtrl || _voiceAudioCtrl->IsPlayEnd()) {
        UpdateConcierge(false, {});
    } else {
        // A voice still playing earns another full interval. With a 40 second voice the check at
        // 30 seconds fails, and the line changes at the one at about 60.
        _remainingTime = INTERVAL;
    }
}

void MypageCharacterConciergeView::OnDestroy() {
    if (_characterConciergeViewClickable) _characterConciergeViewClickable->onClick.RemoveAllListeners();
}

}  // namespace Page::Mypage
