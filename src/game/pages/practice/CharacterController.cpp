/*
 * Runs one figure on the practice stage, from loading to its talk, entry and skill steps.
 * Initialize clones the figure and dresses it through asynchronous callbacks that all end in
 * Loaded, which places and hides it and reports back. After that StartAction is the centre:
 * OnStage and ActivateSkill only build an event and hand it over, and it runs balloon, motion,
 * move and hold side by side. `_eventData` is the state those parts share, and `_pendingMotion`
 * holds the callback of a motion still playing. `characterData` must be filled in before
 * Initialize.
 */
#include "pages/practice/CharacterController.h"

#include <cstdio>
#include <utility>

#include "Base/Debug.h"
#include "Core/GameObject.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Skeleton/SkeletonAnimation.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Canvas.h"
#include "UI/MeshRenderer.h"
#include "app/AC.h"
#include "masterdata/accessors/CardMasterAccessor.h"
#include "masterdata/accessors/CardSkillMasterAccessor.h"
#include "masterdata/accessors/MasterDataAccessor.h"
#include "media/AppliSoundManager.h"
#include "media/MarrowGenerator.h"
#include "media/SkeletonAnimationController.h"
#include "pages/practice/MessageBalloon.h"

namespace InGame {
namespace {

using Position = InGameState::CharacterPosition;
using Platform::Tween::Tweens;
using Zelvin::Game::MasterDataAccessor;

// Ids for InGameState::GetMotion: Reset loops the idle pair, OnStage plays the entry pair.
constexpr std::int32_t PARTNER_IDLE = 6;
constexpr std::int32_t MEMBER_IDLE = 5;
constexpr std::int32_t PARTNER_ENTRY = 4;
constexpr std::int32_t MEMBER_ENTRY = 3;

void PlaySe(const std::string& name) {
    if (auto* sound = Zelvin::Game::AppliSoundManager::Instance()) sound->PlaySe(name);
}

}  // namespace

::Card& CharacterController::Card() {
    // Built from `characterData` at the first call and then kept, so a later change of `cardId`
    // does not reach it.
    if (!_card) {
        _card.emplace();
        _card->masterId = characterData.cardId;
    }
    return *_card;
}

Logic::Chara& CharacterController::Chara() {
    if (!_chara) {
        _chara.emplace();
        _chara->masterId = characterData.charaId;
    }
    return *_chara;
}

Engine::Vector3 CharacterController::DropPoint() const {
    if (auto* point = _dropPoint.Get()) return point->GetTransform()->Position();
    return GetTransform()->Position();
}

std::int32_t CharacterController::SkillId() {
    return MasterDataAccessor::card->Find(characterData.cardId).skillId;
}

const DTO::DTOCardSkill& CharacterController::SkillMaster() {
    // A record with id 0 does not count as found, so it is looked up again on the next call.
    if (!_skillMaster || _skillMaster->id == 0) _skillMaster = MasterDataAccessor::cardSkill->Find(SkillId());
    return *_skillMaster;
}

std::int32_t CharacterController::TextureId() {
    // CharacterManager gives partners a `cardId` of 0, so their texture comes from the game state
    // and not from the card master.
    if (characterData.isPartner) return InGameState::instance().FindPartnerTextureId(characterData.charaId);
    return MasterDataAccessor::card->Find(characterData.cardId).sdTextureId;
}

float CharacterController::FigureWidth() const {
    auto* marrow = _marrow.Get();
    auto* skeleton = marrow ? marrow->GetComponent<Platform::Skeleton::SkeletonAnimation>() : nullptr;
    auto* renderer = skeleton ? skeleton->meshRenderer() : nullptr;
    return renderer ? renderer->GetBounds().size().x : 0.0f;
}

void CharacterController::Initialize(MessageBalloon* messageBalloon, Callback callback) {
    // Copied here because Loaded and ResetPosition pick side and layer by it; setting
    // `characterData` after this call would leave the figure on the wrong side.
    _isPartner = characterData.isPartner;
    _messageBalloon = messageBalloon;
    if (messageBalloon) {
        messageBalloon->Initialize(characterData);
        messageBalloon->Hide();
    }
    AC::EnsureSdFigureTemplate();
    auto* figure = _baseSd.empty() ? nullptr : Engine::Instantiate(_baseSd, GetTransform(), false);
    // Even without a figure the load must be reported, since CharacterManager counts the callbacks
    // before it lets the play begin.
    if (!figure) {
        Loaded(false, callback);
        return;
    }
    _marrow = figure;
    figure->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    figure->GetTransform()->SetLocalScale({FIGURE_SCALE, FIGURE_SCALE, FIGURE_SCALE});
    _animationController = figure->GetComponent<SkeletonAnimationController>();
    _marrowGenerator = figure->GetComponent<MarrowGenerator>();
    // Plays at normal speed while loading; Loaded then applies the play's speed.
    if (auto* animation = _animationController.Get()) animation->SetTimeScale(1.0f);
    auto* generator = _marrowGenerator.Get();
    if (!generator) {
        Loaded(false, callback);
        return;
    }
    auto& state = InGameState::instance();
    const auto& stage = state.Stage().Master();
    // The load callbacks can outlive this component, so they capture a checked reference, and
    // quest type and action name by value.
    Engine::ObjectRef<CharacterController> self(this);
    // A figure that cannot be dressed still counts for the cast: the play goes on without it.
    auto failed = [self, callback](const std::string& error) {
        Engine::Debug::LogWarning("practice: figure not dressed: " + error);
        if (auto* live = self.Get()) live->Loaded(false, callback);
    };
    const auto questType = state.GetQuestType();
    const std::string actionName = stage.actionName;
    // Loading has two stages: the skeleton data first, then the dressing that needs it. An error
    // in either one goes to `failed`, and only the end of the second reports a dressed figure.
    generator->SetSkeletonDataAsset(
        questType, stage.chapterId, state.EventId(),
        [self, callback, failed, questType, actionName] {
            auto* live = self.Get();
            auto* dresser = live ? live->_marrowGenerator.Get() : nullptr;
            if (!dresser) return;
            dresser->Initialize(
                live->characterData.charaId, actionName, live->TextureId(), questType,
                [self, callback] {
                    if (auto* ready = self.Get()) ready->Loaded(true, callback);
                },
                failed);
        },
        failed);
}

void CharacterController::Loaded(bool dressed, const Callback& callback) {
    // Runs for success and failure alike. The flag is set first because Show later uses it to
    // decide whether the mesh may appear.
    _dressed = dressed;
    ResetPosition();
    Subscribe();
    SetTimeScale();
    if (auto* generator = _marrowGenerator.Get()) {
        auto& state = InGameState::instance();
        // Members draw at order 1; a partner goes in front with 2 or behind with 0, so the two
        // kinds never share a layer.
        generator->SetOrderInLayer(!_isPartner ? 1 : state.IsOverLayerPartner() ? 2 : 0);
    }
    // Hidden before the callback runs, so a callback that shows the figure is not undone.
    Hide();
    if (callback) callback();
}

void CharacterController::Start() {
    Subscribe();
}

void CharacterController::Subscribe() {
    // Called from both Loaded and Start, in whichever order they come. The speed is refreshed
    // every time, but the token, 0 until registered, lets only one listener be added.
    auto& state = InGameState::instance();
    speed = state.timescale;
    if (_speedToken != 0) return;
    Engine::ObjectRef<CharacterController> self(this);
    _speedToken = state.UpdatedTimeScale.AddListener([self] {
        if (auto* live = self.Get()) live->SetTimeScale();
    });
}

void CharacterController::SetTimeScale() {
    speed = InGameState::instance().timescale;
    if (auto* animation = _animationController.Get()) animation->SetTimeScale(speed);
}

void CharacterController::OnDestroy() {
    // The state may already be gone at teardown, so it is asked for only if it still exists.
    if (InGameState::HasInstance()) InGameState::instance().UpdatedTimeScale.RemoveListener(_speedToken);
}

void CharacterController::Show() {
    if (auto* go = GetGameObject()) go->SetActive(true);
    // A figure that failed to dress keeps its mesh off, while its object is active and its balloon
    // can still speak.
    if (auto* marrow = _marrow.Get()) marrow->SetActive(_dressed);
    SetTimeScale();
}

void CharacterController::Hide() {
    if (auto* go = GetGameObject()) go->SetActive(false);
    if (auto* balloon = _messageBalloon.Get()) balloon->Hide();
}

void CharacterController::ResetPosition() {
    auto* transform = GetTransform();
    // Pending layout is applied first, so the position read next is current.
    Engine::Canvas::ForceUpdateCanvases();
    auto at = transform->Position();
    at.x = InGameState::GetPosition(_isPartner ? Position::Left2 : Position::Right2);
    transform->SetPosition(at);
    auto local = transform->LocalPosition();
    // Setting the world position can shift the local depth under a transformed parent, so z is put
    // back to 0.
    local.z = 0.0f;
    transform->SetLocalPosition(local);
}

void CharacterController::SetPositionCenter() {
    auto* transform = GetTransform();
    auto at = transform->Position();
    at.x = 0.0f;
    transform->SetPosition(at);
}

void CharacterController::Reset() {
    // A glide still running would overwrite the position set next, so it is killed first.
    Tweens::Kill(GetTransform(), true);
    ResetPosition();
    // Ends the wait for the interrupted motion before the idle loop takes over its track.
    FlushMotion();
    auto& state = InGameState::instance();
    auto* animation = _animationController.Get();
    const auto motion = state.GetMotion(_isPartner ? PARTNER_IDLE : MEMBER_IDLE);
    if (animation && motion) animation->AnimationLoop(TRACK, *motion);
}

void CharacterController::FlushMotion() {
    // The member is emptied before the call because the callback may start the next step, whose
    // motion stores its own callback here. Clearing it afterwards would wipe that one and leave
    // its step waiting.
    auto pending = std::move(_pendingMotion);
    _pendingMotion = nullptr;
    if (pending) pending();
}

void CharacterController::StartAction(const InGameState::CharacterEventData& eventData, Callback callback) {
    Show();
    // Stored before the parts start, because ShowMessage, SetAnimation and MoveTo read the
    // message, show time and distance from here.
    _eventData = eventData;
    if (auto* balloon = _messageBalloon.Get()) balloon->Hide();
    // Line, motion, move and hold run together; the step ends when all four are done.
    struct Parts {
        int left = 4;
        Callback done;
    };
    auto parts = std::make_shared<Parts>();
    parts->done = std::move(callback);
    // Each part must call this exactly once. With no message, motion, move or show time, all four
    // calls come at once and `done` runs before StartAction returns; with only a motion, the count
    // falls from 4 to 1 and the motion's end brings it to 0.
    auto part = [parts] {
        if (--parts->left != 0) return;
        auto done = std::move(parts->done);
        parts->done = nullptr;
        if (done) done();
    };
    ShowMessage(part);
    SetAnimation(eventData.animationId, part);
    MoveTo(part);
    if (eventData.showTime > 0.0f)
        Tweens::DelayedCall(eventData.showTime, part, true);
    else
        part();
}

void CharacterController::ShowMessage(Callback callback) {
    auto* balloon = _messageBalloon.Get();
    if (_eventData.message.empty() || !balloon) {
        callback();
        return;
    }
    balloon->ShowMessage(_eventData.message, std::move(callback));
}

void CharacterController::SetAnimation(std::int32_t animationId, Callback callback) {
    auto* animation = _animationController.Get();
    if (animationId == 0 || !animation || !_dressed) {
        callback();
        return;
    }
    const auto motion = InGameState::instance().GetMotion(animationId);
    if (!motion) {
        callback();
        return;
    }
    FlushMotion();
    // A held line loops its motion and counts as finished at once, since the delayed call in
    // StartAction keeps the step open. Without a show time the motion plays once and its end
    // completes the part.
    if (_eventData.showTime > 0.0f) {
        animation->AnimationLoop(TRACK, *motion);
        callback();
        return;
    }
    // The controller keeps one end callback: ours is kept too, so a later motion can end it.
    _pendingMotion = std::move(callback);
    Engine::ObjectRef<CharacterController> self(this);
    animation->AnimationStart(
        TRACK, *motion,
        [self] {
            if (auto* live = self.Get()) live->FlushMotion();
        },
        false);
}

float CharacterController::TargetX(std::int32_t distance) const {
    // Distance 1 is the stage centre, x = 0; MoveTo has already returned for 0.
    if (distance < 2) return 0.0f;
    Position position = Position::Middle;
    if (_isPartner) {
        if (distance == 2) position = Position::Left;
        if (distance == 3) position = Position::Left2;
        if (distance == 4) position = Position::Left3;
    } else if (distance <= 4) {
        // Relies on the numeric order of Position: distances 2, 3 and 4 become values 5, 6 and 7.
        // Larger distances stay at Middle, for partners too.
        position = static_cast<Position>(distance + 3);
    }
    return InGameState::GetPosition(position, FigureWidth());
}

void CharacterController::MoveTo(Callback callback) {
    const std::int32_t distance = _eventData.distance;
    if (distance == 0) {
        callback();
        return;
    }
    auto* transform = GetTransform();
    const float x = TargetX(distance);
    // The event's motion id alone decides between a glide and a jump, even if that motion could
    // not be played. A jump completes at once; a glide calls back when its tween ends.
    if (_eventData.animationId != 0) {
        Platform::Tween::MoveX(transform, x, GLIDE_TIME).OnComplete(std::move(callback));
        return;
    }
    auto at = transform->Position();
    at.x = x;
    transform->SetPosition(at);
    auto local = transform->LocalPosition();
    local.z = 0.0f;
    transform->SetLocalPosition(local);
    callback();
}

void CharacterController::OnStage(Callback callback) {
    const auto row = InGameState::instance().FindOnStageMessage(characterData.charaId, _isPartner);
    if (!row.voice.empty()) PlaySe(row.voice);
    InGameState::CharacterEventData step;
    step.message = row.message;
    step.animationId = _isPartner ? PARTNER_ENTRY : MEMBER_ENTRY;
    StartAction(step, std::move(callback));
}

void CharacterController::ActivateSkill(Callback callback) {
    char cue[32];
    // Pads the id to two digits: character 7 gives "practice_skill07". The buffer has room for any
    // 32-bit id.
    std::snprintf(cue, sizeof cue, "practice_skill%02d", characterData.charaId);
    PlaySe(cue);
    InGameState::CharacterEventData step;
    step.animationId = SkillMotionId();
    StartAction(step, std::move(callback));
}

}  // namespace InGame
