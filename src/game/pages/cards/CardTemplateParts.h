#pragma once

#include <string>

#include "ui/Palette.h"
#include "ui/TemplateParts.h"

namespace Engine {
class GameObject;
class Toggle;
}  // namespace Engine
namespace Components {
class TabButton;
}

namespace Page::CardTop {

// A toggle with its label; its check graphic is the pink face shown while on.
Engine::Toggle* LabelToggle(Engine::GameObject& parent, const std::string& name,
                            const TemplateParts::Place& place, const std::string& label,
                            int textSize = Palette::TextSize::CAPTION);
// A tag over a corner of `owner` with its text; hidden.
Engine::GameObject* Tag(Engine::GameObject& owner, const std::string& name, const TemplateParts::Place& place,
                        Engine::Color color, const std::string& text, int size = Palette::TextSize::SMALL);
// A page's tab: a button whose face changes while selected, with its badge; hidden, to be cloned.
Components::TabButton* BuildTab(Engine::GameObject& parent);

}  // namespace Page::CardTop
