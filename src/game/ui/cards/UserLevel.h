/*
 * Declares a level display made of a gauge and two texts, filled from a User in one call or part
 * by part through the other setters.
 */
#pragma once

#include <functional>
#include <string>

#include "Core/Behaviour.h"
#include "Core/Object.h"

class User;

namespace Engine {
class GameObject;
class Slider;
class Text;
}  // namespace Engine

namespace Components {

// The player's level with the experience gathered in it over the level's span.
class UserLevel : public Engine::Copyable<UserLevel, Engine::Behaviour> {
public:
    static constexpr std::string_view TEMPLATE = "initial/components/userlevel";

    Engine::ObjectRef<Engine::Slider> _levelSlider;
    Engine::ObjectRef<Engine::Text> _levelText;
    Engine::ObjectRef<Engine::Text> _expText;

    void SetData(const User& user);
    // Takes strings and not numbers, so a caller can put something other than a figure on either
    // side of the slash.
    void SetText(const std::string& exp, const std::string& next);
    void GuageAnimation(float from, float to, std::function<void()> callback);

    static void BuildTemplate(Engine::GameObject& root);

    static constexpr auto REFS =
        Engine::Refs(&UserLevel::_levelSlider, &UserLevel::_levelText, &UserLevel::_expText);
};

}  // namespace Components
