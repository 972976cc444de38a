#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "UI/Event.h"
#include "model/Quest.h"

namespace Components {
class MissionIcon;
}
namespace Components {
class SyncroIcon;
}
namespace Engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace Engine

// "<size=34>3</size>/10": the turn in play of the turn limit, kept up to date.
class TurnCount : public Engine::Copyable<TurnCount, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _count;

    void UpdatedState();
    // The counter's text for the play's turn.
    static std::string Text();

    static constexpr auto REFS = Engine::Refs(&TurnCount::_count);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ListenerToken _stateToken = 0;
};

// A gain that rises into view and fades, written as a whole number.
class InGameExpText : public Engine::Copyable<InGameExpText, Engine::Behaviour> {
public:
    static constexpr float RISE = 30.0f;
    static constexpr float RISE_TIME = 0.5f;
    static constexpr float HOLD = 1.0f;

    Engine::ObjectRef<Engine::Text> _exp;
    Engine::ObjectRef<Engine::CanvasGroup> _group;

    void AnimationStart(float value, std::function<void()> callback);

    static constexpr auto REFS = Engine::Refs(&InGameExpText::_exp, &InGameExpText::_group);

protected:
    void Start() override;
};

// The bonus line of the HUD; its value stays 0.
class ExperienceBonus : public Engine::Copyable<ExperienceBonus, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _experienceText;

    void UpdateValue() {}

    static constexpr auto REFS = Engine::Refs(&ExperienceBonus::_experienceText);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ListenerToken _stateToken = 0;
};

// One stage mission with its clear mark.
class InGameMission : public Engine::Copyable<InGameMission, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Text> _descriptionText;
    Engine::ObjectRef<Engine::GameObject> _clearIcon;
    Engine::ObjectRef<Components::MissionIcon> _clearIconPrefab;

    void Initialize(Logic::Mission& mission, bool isClear);

    static constexpr auto REFS = Engine::Refs(&InGameMission::_descriptionText, &InGameMission::_clearIcon,
                                              &InGameMission::_clearIconPrefab);
};

// The row of this play's partners.
class SyncroIconList : public Engine::Copyable<SyncroIconList, Engine::Behaviour> {
public:
    Engine::ObjectRef<Components::SyncroIcon> _baseIcon;
    Engine::ObjectRef<Engine::GameObject> _iconList;

    void Initialize();
    void CreateIcon();
    void Show();
    void Hide();

    static constexpr auto REFS = Engine::Refs(&SyncroIconList::_baseIcon, &SyncroIconList::_iconList);
};
