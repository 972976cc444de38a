#pragma once

#include <functional>
#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "pages/practice/InGameResultGauge.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class CharacterConciergeView;
class UserLevel;
}  // namespace Components
class ButtonBase;
class InGameReward;
class User;

// The first result step: the player's experience gauge, the training points and jewels earned,
// and the concierge character's line. A tap skips the gauge; the tap after it goes on.
class InGameResultUser : public Engine::Copyable<InGameResultUser, Engine::Behaviour>,
                         public Common::Queue::IQueueObject {
public:
    Engine::ObjectRef<InGameReward> _inGameReward;
    Engine::ObjectRef<Engine::Text> _trainingPoint;
    Engine::ObjectRef<Components::CharacterConciergeView> _characterConciergeTemplate;
    Engine::ObjectRef<Engine::Transform> _characterConciergeArea;
    Engine::ObjectRef<Components::UserLevel> _userLevelTemplate;
    Engine::ObjectRef<Engine::Transform> _userLeveWrapper;
    Engine::ObjectRef<ButtonBase> _touchButton;
    Engine::ObjectRef<Components::UserLevel> _userLevel;
    std::shared_ptr<User> _oldUser;
    std::shared_ptr<User> _newUser;
    Callback _callback;
    bool _completeAll = false;

    void Excute(Callback callback) override;
    void Initialize();
    void LevelUp();
    void Skip();
    void SetMember();
    void OnTouch();

    // The player's level and its bounds at a total experience.
    [[nodiscard]] static InGameResult::LevelSpan UserSpan(int experience);

    static constexpr auto REFS = Engine::Refs(
        &InGameResultUser::_inGameReward, &InGameResultUser::_trainingPoint,
        &InGameResultUser::_characterConciergeTemplate, &InGameResultUser::_characterConciergeArea,
        &InGameResultUser::_userLevelTemplate, &InGameResultUser::_userLeveWrapper,
        &InGameResultUser::_touchButton, Engine::RunTime(&InGameResultUser::_userLevel));

private:
    InGameResult::LevelGauge _gauge;
};
