/*
 * Declares the reusable row for a playable stage. The page template fills the text, area, template
 * and button references; Initialize adds the copied parts, SetData refreshes the contents for a
 * stage and user, and a tap passes the stage held at that moment to the handler.
 */
#pragma once

#include <functional>
#include <vector>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Quest.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine
namespace Components {
class MissionIcon;
class SyncroTalk;
}  // namespace Components
class ButtonBase;
class User;

namespace Page::Quest {

// A playable stage's cell: place, title, partners, mission marks, AP cost, new and unfinished marks.
class QuestStageListStageItem
    : public Engine::Copyable<QuestStageListStageItem, Platform::Scroller::CellView> {
public:
    // Initialize makes up to this many marks; SetData goes by the list's real size instead.
    static constexpr int MISSION_NUM = 3;

    Engine::ObjectRef<Engine::Text> _placeNameText;
    Engine::ObjectRef<Engine::Text> _titleText;
    Engine::ObjectRef<Engine::Transform> _syncroTalkArea;
    Engine::ObjectRef<Components::SyncroTalk> _syncroTalkTemplate;
    float _syncroTalkScale = 1.0f;
    Engine::ObjectRef<Components::SyncroTalk> _syncroTalk;
    Engine::ObjectRef<Engine::Transform> _missionIconArea;
    Engine::ObjectRef<Components::MissionIcon> _missionIconTemplate;
    std::vector<Engine::ObjectRef<Components::MissionIcon>> _missionIconList;
    Engine::ObjectRef<Engine::Text> _consumeApText;
    Engine::ObjectRef<Engine::GameObject> _interruptedIcon;
    Engine::ObjectRef<Engine::GameObject> _newIcon;
    Engine::ObjectRef<ButtonBase> _clickable;
    // A copy, not a reference to the caller's stage: the click listener reads it long after
    // SetData has returned.
    Logic::Stage _stage;
    // Keeps a reused row from collecting one listener per refill, which would call the handler
    // several times for one tap.
    bool _isAddedOnClickEvent = false;
    bool _isInitialized = false;

    void Initialize();
    void SetData(const Logic::Stage& stage, const User& user);
    void AddOnClickEventOnce(std::function<void(const Logic::Stage&)> onClick);
    void RestartMissionIconAnimation();

protected:
    void OnDestroy() override;

public:
    // RunTime wraps the two references that Initialize fills; the rest are set when the template
    // is built.
    static constexpr auto REFS = Engine::Refs(
        &QuestStageListStageItem::_placeNameText, &QuestStageListStageItem::_titleText,
        &QuestStageListStageItem::_syncroTalkArea, &QuestStageListStageItem::_syncroTalkTemplate,
        Engine::RunTime(&QuestStageListStageItem::_syncroTalk), &QuestStageListStageItem::_missionIconArea,
        &QuestStageListStageItem::_missionIconTemplate,
        Engine::RunTime(&QuestStageListStageItem::_missionIconList), &QuestStageListStageItem::_consumeApText,
        &QuestStageListStageItem::_interruptedIcon, &QuestStageListStageItem::_newIcon,
        &QuestStageListStageItem::_clickable);
};

}  // namespace Page::Quest
