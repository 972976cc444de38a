#pragma once

#include <cstdint>
#include <functional>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class ButtonBase;
namespace Engine {
class Text;
}

namespace InGame {

// One of the five card buttons of the practice team.
class DeckCard : public Engine::Copyable<DeckCard, Engine::Behaviour> {
public:
    Engine::ObjectRef<ButtonBase> _button;
    Engine::ObjectRef<Engine::Text> _name;
    std::int32_t userCardId = 0;
    // Set by the page: what a tap on this card does.
    std::function<void(std::int32_t)> onTap;

    void SetCard(std::int32_t id, const std::string& name);
    // The previous turn's card cannot be chosen again this turn.
    void SetSelectable(bool selectable);

    static constexpr auto REFS = Engine::Refs(&DeckCard::_button, &DeckCard::_name);

protected:
    void Start() override;

private:
    bool _bound = false;
};

}  // namespace InGame
