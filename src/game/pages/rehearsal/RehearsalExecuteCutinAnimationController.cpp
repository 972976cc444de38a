/*
 * Prepares a cut-in's picture, line and voice, then holds back the end of the animation until clip
 * and voice are both over. SetData loads the picture first and the voice sheet second, and calls
 * back even if either fails. The clip's event starts the voice, Update polls it, and VoiceEnded
 * and AnimationEnd meet through two flags. SetData should have called back before the clip reaches
 * that event, because a sheet not yet loaded counts as no voice.
 */
#include "pages/rehearsal/RehearsalExecuteCutinAnimationController.h"

#include <utility>

#include "Animation/Animator.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "masterdata/accessors/BattleEventStagecutinMasterAccessor.h"
#include "masterdata/accessors/BattleMainStagecutinMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/IAudioCtrl.h"
#include "pages/rehearsal/RehearsalSound.h"
#include "ui/FacadeBundles.h"
#include "ui/rehearsal/RehearsalStaticClass.h"

namespace Page::Rehearsal {

namespace {

using Self = RehearsalExecuteCutinAnimationController;
using Zelvin::Game::MasterDataAccessor;

// A template because the event and main tables have different row types. The first match wins;
// with no match both strings are empty, which leaves the text blank and makes OnStartSerif skip
// the voice.
template <class Rows>
std::pair<std::string, std::string> CutinOf(const Rows& rows, int stageId, int charaId) {
    for (const auto& row : rows)
        if (row.stageId == stageId && row.charaId == charaId) return {row.cutinSerif, row.cutinVoice};
    return {};
}

}  // namespace

void Self::Awake() {
    AnimationController::Awake();
    if (auto* animator = GetComponent<Engine::Animator>()) {
        Engine::ObjectRef<Self> self(this);
        _handler = animator->AddEventHandler(
            START_SERIF_EVENT,
            [self] {
                if (auto* live = self.Get()) live->OnStartSerif();
            },
            self);
    }
}

void Self::OnDestroy() {
    // Zero means that no handler was registered.
    if (auto* animator = GetComponent<Engine::Animator>(); animator && _handler)
        animator->RemoveEventHandler(_handler);
    _handler = 0;
    AnimationController::OnDestroy();
}

void Self::SetData(Logic::Raid raid, int charaId, int mainCardId, Callback callback) {
    _voiceCueSheetName = RehearsalStaticClass::GetRehearsalCueSheet(raid.IsEventRaid(), charaId);
    std::pair<std::string, std::string> cutin;
    if (raid.IsEventRaid()) {
        cutin = CutinOf(MasterDataAccessor::battleEventStagecutin->All(), raid.masterId, charaId);
    } else {
        cutin = CutinOf(MasterDataAccessor::battleMainStagecutin->All(), raid.masterId, charaId);
    }
    _voiceCueName = cutin.second;
    Engine::ObjectRef<Self> self(this);
    // The callback is moved out on first use, so a second report from the sound layer finds it
    // empty and does nothing.
    auto once = std::make_shared<Callback>(std::move(callback));
    auto finish = [self, once, serif = cutin.first] {
        if (auto* live = self.Get(); live && live->_serifText)
            live->_serifText->SetText(AC::ReplaceNewlineCode(serif));
        if (auto step = std::exchange(*once, {})) step();
    };
    // A sheet that fails may report both its error and a finish: only a clean load counts.
    auto preload = [self, finish] {
        auto* live = self.Get();
        // The caller is still called back when this object has gone, so its own chain does not
        // stall.
        if (!live) return finish();
        PreloadSheets({live->_voiceCueSheetName}, [self, finish](bool loaded) {
            if (auto* again = self.Get()) again->_isVoicePreloadSuccess = loaded;
            finish();
        });
    };
    // The picture is optional: success and failure both lead to the voice preload.
    FacadeBundles::Load(
        AC::GetTexturePath(AC::SpriteType::CardL, mainCardId),
        [self, preload](const FacadeBundles::Data& data) {
            if (auto* live = self.Get(); live && live->_cardImage)
                if (auto sprite = FacadeBundles::FirstSprite(data)) live->_cardImage->SetSprite(sprite);
            preload();
        },
        [preload](const std::string&) { preload(); });
}

void Self::OnStartSerif() {
    auto* sound = Zelvin::Game::AppliSoundManager::Instance();
    // Having no voice has to be reported as an ended one, otherwise AnimationEnd would wait for it
    // forever.
    if (!_isVoicePreloadSuccess || !sound || _voiceCueName.empty()) return VoiceEnded();
    Engine::ObjectRef<Self> self(this);
    sound->PlaySound(_voiceCueSheetName, _voiceCueName, nullptr, false,
                     [self](std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl) {
                         if (auto* live = self.Get()) live->OnVoiceStarted(std::move(ctrl));
                     });
}

void Self::OnVoiceStarted(std::shared_ptr<Zelvin::Game::Sound::IAudioCtrl> ctrl) {
    // A voice that did not start would never end: it counts as ended.
    if (!ctrl || !ctrl->IsPlayable() || ctrl->IsPlayEnd()) return VoiceEnded();
    _voice = std::move(ctrl);
    _waitingVoice = true;
}

void Self::Update() {
    AnimationController::Update();
    if (!_waitingVoice) return;
    // A cue the sheet lacks fails after it was handed over, and a stopped voice never reaches
    // its end: both count as ended.
    if (_voice && _voice->IsPlayable() && !_voice->IsPlayEnd() && !_voice->IsStop()) return;
    // The wait is cleared before reporting, so one voice is reported once, whatever the end of the
    // animation sets off.
    _waitingVoice = false;
    _voice.reset();
    VoiceEnded();
}

// Whichever side ends last closes the animation. If the clip takes 2 seconds and the voice 3,
// AnimationEnd sets _isAnimationEnded at 2 and this method ends it at 3; with the lengths swapped,
// AnimationEnd does it. The base method is named explicitly because the override would just set
// the flag again.
void Self::VoiceEnded() {
    if (_isAnimationEnded) {
        _isAnimationEnded = false;
        AnimationController::AnimationEnd();
        return;
    }
    _isVoicePlayEnded = true;
}

void Self::AnimationEnd() {
    if (_isVoicePlayEnded) {
        AnimationController::AnimationEnd();
        return;
    }
    // The voice is still running, so the end is noted here and left to VoiceEnded.
    _isAnimationEnded = true;
}

}  // namespace Page::Rehearsal
