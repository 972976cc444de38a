#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "ui/QueueScheduler.h"

namespace Engine {
class Transform;
}
namespace Components {
class MissionListItem;
class SyncroTalk;
}  // namespace Components
class ButtonBase;

// The mission step: the stage's missions, those newly cleared by this play animating one by one
// half a second apart, and the stage's synchro-talk strip. It ends by itself half a second after
// the last animation; taps do nothing.
class InGameResultMission : public Engine::Copyable<InGameResultMission, Engine::Behaviour>,
                            public Common::Queue::IQueueObject {
public:
    Engine::ObjectRef<Engine::Transform> _missionList;
    Engine::ObjectRef<Components::MissionListItem> _missionItemTemplate;
    Engine::ObjectRef<Engine::Transform> _syncro;
    Engine::ObjectRef<Components::SyncroTalk> _syncroTalkTemplate;
    Engine::ObjectRef<ButtonBase> _touchButton;
    Callback _callback;
    int _clearAnimationCount = 0;
    int _animationEndCount = 0;

    static constexpr float CLEAR_INTERVAL = 0.5f;
    static constexpr float END_DELAY = 0.5f;

    void Excute(Callback callback) override;
    void Initialize();
    void Next();

    static constexpr auto REFS =
        Engine::Refs(&InGameResultMission::_missionList, &InGameResultMission::_missionItemTemplate,
                     &InGameResultMission::_syncro, &InGameResultMission::_syncroTalkTemplate,
                     &InGameResultMission::_touchButton);

protected:
    void Update() override;

private:
    void ScheduleClear(Components::MissionListItem* row);

    bool _waiting = false;
};
