#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Core/Behaviour.h"
#include "Math/Vector.h"
#include "masterdata/records/DTOCardSkill.h"
#include "model/Card.h"
#include "model/Chara.h"
#include "pages/practice/InGameState.h"
#include "ui/cards/SyncroIcon.h"

class MarrowGenerator;
class MessageBalloon;
class SkeletonAnimationController;

namespace InGame {

// One figure on the practice stage: a team card's character or a partner. The turn scripts drive
// it; each operation with a callback calls it exactly once, at once when the figure could not be
// dressed (it then stays hidden).
class CharacterController : public Engine::Copyable<CharacterController, Engine::Behaviour>,
                            public Components::ISyncroFigure {
public:
    using Callback = std::function<void()>;
    static constexpr float FIGURE_SCALE = 1.72f;
    static constexpr float GLIDE_TIME = 1.25f;  // scaled seconds of a move with a motion
    static constexpr int TRACK = 0;

    Engine::ObjectRef<Engine::GameObject> _messagePoint;
    Engine::ObjectRef<Engine::GameObject> _statusPoint;
    Engine::ObjectRef<Engine::GameObject> _dropPoint;
    Engine::ObjectRef<MessageBalloon> _messageBalloon;
    Engine::ObjectRef<Engine::GameObject> _effect;
    Engine::ObjectRef<SkeletonAnimationController> _animationController;
    // The template name of the figure.
    std::string _baseSd;
    Engine::ObjectRef<Engine::GameObject> _marrow;
    Engine::ObjectRef<MarrowGenerator> _marrowGenerator;
    bool _isPartner = false;
    InGameState::CharacterEventData _eventData;
    InGameState::CharacterData characterData;
    // The team card it stands for; none for a partner.
    std::shared_ptr<::Card> card;

    [[nodiscard]] std::int32_t CharaId() const { return characterData.charaId; }
    [[nodiscard]] std::int32_t Attribute() const { return characterData.attribute; }
    [[nodiscard]] std::int32_t UserCardId() const { return characterData.userCardId; }
    // A card and a character of the figure's master ids, made on first use.
    ::Card& Card();
    Logic::Chara& Chara();
    [[nodiscard]] Engine::Vector3 DropPoint() const;
    [[nodiscard]] std::int32_t SkillId();
    const DTO::DTOCardSkill& SkillMaster();
    [[nodiscard]] std::int32_t SkillMotionId() { return SkillMaster().skillMotionId; }
    [[nodiscard]] std::int32_t TextureId();
    // The width of the posed figure's mesh in world units (0 without a figure).
    [[nodiscard]] float FigureWidth() const;
    // Whether a dressed figure stands here (false while loading and after a failed load).
    [[nodiscard]] bool HasFigure() const { return _dressed; }

    // Makes and dresses the figure, hidden at its home; `callback` once it is loaded or failed.
    void Initialize(MessageBalloon* messageBalloon, Callback callback);
    // A talk line: balloon, motion and move together, held for the line's show time.
    virtual void StartAction(const InGameState::CharacterEventData& eventData, Callback callback);
    // Walks on stage with its entry line.
    virtual void OnStage(Callback callback);
    // Plays the skill motion.
    virtual void ActivateSkill(Callback callback);
    virtual void Show();
    virtual void Hide();
    virtual void SetPositionCenter();
    // Back to the idle pose at its stage slot.
    virtual void Reset();
    void ResetPosition();
    void ShowMessage(Callback callback);
    void SetAnimation(std::int32_t animationId, Callback callback);
    void MoveTo(Callback callback);
    void SetTimeScale();

    [[nodiscard]] int SyncroCharaId() const override { return characterData.charaId; }
    [[nodiscard]] Zelvin::Game::EnumList::AttributeType SyncroAttribute() const override {
        return static_cast<Zelvin::Game::EnumList::AttributeType>(characterData.attribute);
    }

    // The speed its motions play at: the play's speed, followed on every change.
    float speed = 1.0f;

    static constexpr auto REFS = Engine::Refs(Engine::Optional(&CharacterController::_messagePoint),
                                              Engine::Optional(&CharacterController::_statusPoint),
                                              Engine::Optional(&CharacterController::_dropPoint),
                                              Engine::RunTime(&CharacterController::_messageBalloon),
                                              Engine::Optional(&CharacterController::_effect),
                                              Engine::RunTime(&CharacterController::_animationController),
                                              Engine::RunTime(&CharacterController::_marrow),
                                              Engine::RunTime(&CharacterController::_marrowGenerator));

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Loaded(bool dressed, const Callback& callback);
    // An earlier motion that a new one replaces counts as ended, so no step waits for it.
    void FlushMotion();
    [[nodiscard]] float TargetX(std::int32_t distance) const;

    Engine::ListenerToken _speedToken = 0;
    bool _dressed = false;
    Callback _pendingMotion;
    std::optional<::Card> _card;
    std::optional<Logic::Chara> _chara;
    std::optional<DTO::DTOCardSkill> _skillMaster;
};

}  // namespace InGame
