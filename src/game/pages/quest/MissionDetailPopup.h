#pragma once

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Quest.h"

namespace Engine {
class Transform;
}
namespace Components {
class MissionListItem;
}
class Icon;
class User;

namespace Page::Quest {

// The body of a stage's missions popup: the missions' reward and one row per mission.
class MissionDetailPopup : public Engine::Copyable<MissionDetailPopup, Engine::Behaviour> {
public:
    static constexpr int MISSION_NUM = 3;

    Engine::ObjectRef<Icon> _rewardIcon;
    Engine::ObjectRef<Engine::Transform> _missionListArea;
    Engine::ObjectRef<Components::MissionListItem> _missionListItemTemplate;

    void Create(Logic::Stage stage, const User& user);

    static constexpr auto REFS =
        Engine::Refs(&MissionDetailPopup::_rewardIcon, &MissionDetailPopup::_missionListArea,
                     &MissionDetailPopup::_missionListItemTemplate);
};

}  // namespace Page::Quest
