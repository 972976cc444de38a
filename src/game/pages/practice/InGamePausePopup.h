#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

namespace Components {
class MissionListItem;
class SyncroTalk;
}  // namespace Components
namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

// The pause panel of the play: the stage's synchro talk and missions, and the three ways on.
class InGamePausePopup : public Engine::Copyable<InGamePausePopup, Engine::Behaviour> {
public:
    using Callback = std::function<void()>;
    static constexpr int MISSION_NUM = 3;
    static constexpr float OPEN_TIME = 0.5f;
    static constexpr float FADE_TIME = 0.2f;

    Engine::ObjectRef<Components::SyncroTalk> _stageSyncroTalkPrefab;
    Engine::ObjectRef<Engine::Transform> _stageSynchroArea;
    Engine::ObjectRef<Engine::Transform> _missionListArea;
    Engine::ObjectRef<Components::MissionListItem> _missionListItemPrefab;
    Engine::ObjectRef<Engine::CanvasGroup> _canvasGroup;
    Callback CancelQuestAction;
    Callback SuspendAction;
    Callback ResumeAction;

    void Show(Callback callback);
    void Initialize();
    void CreateMission();
    void Hide(Callback callback);
    // The panel's buttons; each does nothing while its action is unset.
    void CancelQuest();
    void Suspend();
    void Resume();

    static constexpr auto REFS =
        Engine::Refs(&InGamePausePopup::_stageSyncroTalkPrefab, &InGamePausePopup::_stageSynchroArea,
                     &InGamePausePopup::_missionListArea, &InGamePausePopup::_missionListItemPrefab,
                     &InGamePausePopup::_canvasGroup);

private:
    static void Run(const Callback& action) {
        if (action) action();
    }
};
