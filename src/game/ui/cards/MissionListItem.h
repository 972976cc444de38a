/*
 * Declares the row component for a single stage mission: references to its widgets, the calls that
 * fill and mark it, and the REFS table naming those references. BuildMissionRow creates the
 * widgets and assigns the references, so a new widget reference needs an assignment there as well
 * as an entry in REFS.
 */
#pragma once

#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "model/Quest.h"

namespace Engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace Engine

namespace Components {

class MissionIcon;

// One stage mission in a list: its text, the progress against its goal and the clear mark.
class MissionListItem : public Engine::Copyable<MissionListItem, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _description;
    Engine::ObjectRef<Engine::Text> _progressText;
    Engine::ObjectRef<Engine::Slider> _progressGuage;
    Engine::ObjectRef<Engine::Transform> _clearIcon;
    Engine::ObjectRef<MissionIcon> _clearIconPrefab;
    Engine::ObjectRef<Engine::GameObject> _clearImg;
    // BuildMissionRow leaves this unset, and REFS wraps it in RunTime to keep it apart from the
    // references that the template supplies.
    Engine::ObjectRef<MissionIcon> _icon;

    void Initialize(Logic::Mission mission, int count, bool isAchieved);
    void Cleard(bool isAchieved);
    void ClearAnimation(std::function<void()> callback);

    static constexpr auto REFS = Engine::Refs(&MissionListItem::_description, &MissionListItem::_progressText,
                                              &MissionListItem::_progressGuage, &MissionListItem::_clearIcon,
                                              &MissionListItem::_clearIconPrefab, &MissionListItem::_clearImg,
                                              Engine::RunTime(&MissionListItem::_icon));
};

}  // namespace Components
