#pragma once

#include <memory>
#include <string>

#include "Core/Object.h"
#include "Scroller/CellView.h"
#include "model/Card.h"

class Icon;

namespace Engine {
class Text;
class Transform;
}  // namespace Engine

namespace Components {

// One practice skill of a card of the team: the card, the skill's name and what it does.
struct DeckSkillInfo {
    Card card;
    std::string skillName;
    std::string skillContent;
};

// One team skill the team fires: its name, its effect with the team's points and who makes it up.
struct DeckRehearsalSkillInfo {
    Card card;
    std::string skillName;
    std::string effectText;
    std::string conditionText;
};

// A row of the team skill popup.
class SkillView : public Engine::Copyable<SkillView, Platform::Scroller::CellView> {
public:
    Engine::ObjectRef<Icon> icon;
    Engine::ObjectRef<Engine::Transform> iconTransform;
    Engine::ObjectRef<Engine::Text> SkillName;
    Engine::ObjectRef<Engine::Text> SkillContent;
    Engine::ObjectRef<Engine::Text> ConditionText;
    // The row's own icon, made on its first practice entry and refilled when the row is reused.
    Engine::ObjectRef<Icon> _madeIcon;

    void Create(DeckSkillInfo info);
    void Create(const DeckRehearsalSkillInfo& info);

    static constexpr auto REFS = Engine::Refs(
        &SkillView::icon, &SkillView::iconTransform, &SkillView::SkillName, &SkillView::SkillContent,
        &SkillView::ConditionText, Engine::RunTime(&SkillView::_madeIcon));
};

}  // namespace Components
