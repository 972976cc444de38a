#pragma once

#include <string>

#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/TextAnchor.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

// Small builders the facade's templates share (all laid out at the design size 1136 x 640).
namespace TemplateParts {

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size);
// A child anchored at the parent's centre.
Engine::GameObject* Centred(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                            Engine::Vector2 size);
Engine::GameObject* Stretch(Engine::GameObject& parent, const std::string& name);
// Makes the template root a full-screen rectangle.
Engine::RectTransform* UiRoot(Engine::GameObject& root);
Engine::Text* Label(Engine::GameObject& go, int size, Engine::Color color, Engine::TextAnchor align);
Engine::Image* Fill(Engine::GameObject& go, Engine::Color color);

}  // namespace TemplateParts
