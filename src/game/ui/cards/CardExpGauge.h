/*
 * Declares a gauge of a slider and two texts, set together by SetData or separately through
 * SetExpText and GuageAnimation.
 */
#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class Card;

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Components {

// A card's experience within its level: what it gathered and what the level spans.
class CardExpGauge : public Engine::Copyable<CardExpGauge, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/cardexpgauge";

    Engine::ObjectRef<Engine::Slider> _expGuage;
    // Counted from the start of the level.
    Engine::ObjectRef<Engine::Text> _exp;
    // What the whole level spans, not what is still missing.
    Engine::ObjectRef<Engine::Text> _expNext;

    void SetData(const Card& card);
    void SetExpText(const std::string& exp, const std::string& next);
    // Moves the slider only; the two texts keep their values.
    void GuageAnimation(float from, float to, std::function<void()> callback);

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS =
        Engine::Refs(&CardExpGauge::_expGuage, &CardExpGauge::_exp, &CardExpGauge::_expNext);
};

}  // namespace Components
