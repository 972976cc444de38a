#pragma once

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/Text.h"
#include "UI/TextAnchor.h"

namespace Engine {
class Canvas;
class Image;
class RectTransform;
class Sprite;
}  // namespace Engine

class ButtonBase;
namespace Components {
class InputFieldBase;
}

// Small builders the widget and facade templates share (laid out at the design size 1136 x 640):
// anchored boxes, labels, buttons and flat sprites.
namespace TemplateParts {

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size);
// A child anchored at the parent's centre.
Engine::GameObject* Centred(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                            Engine::Vector2 size);
Engine::GameObject* Stretch(Engine::GameObject& parent, const std::string& name);
// Makes the template root a full-screen rectangle.
Engine::RectTransform* UiRoot(Engine::GameObject& root);
// A full-screen root with a canvas of its own, drawn in `sortingOrder` above or below the rest.
Engine::Canvas* OverlayRoot(Engine::GameObject& root, int sortingOrder);
Engine::Text* Label(Engine::GameObject& go, int size, Engine::Color color, Engine::TextAnchor align);
Engine::Image* Fill(Engine::GameObject& go, Engine::Color color);

// The root of a template body: stretched over its parent, or of a fixed size when `size` is set.
Engine::RectTransform* Root(Engine::GameObject& root, Engine::Vector2 size = {0.0f, 0.0f});
Engine::GameObject* Box(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                        Engine::Vector2 position, Engine::Vector2 size);
Engine::Image* Panel(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchor,
                     Engine::Vector2 position, Engine::Vector2 size, Engine::Color color);
Engine::Text* Label(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                    Engine::Vector2 size, int fontSize, Engine::Color color, const std::string& initial = {},
                    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter);
ButtonBase* Button(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                   Engine::Vector2 size, Engine::Color color, const std::string& label);
// A one-line text field anchored at `anchor`: a white frame, the typed text and a grey hint while
// it is empty.
Components::InputFieldBase* TextField(Engine::GameObject& parent, const std::string& name,
                                      Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size,
                                      int fontSize, const std::string& hint);
// A small texture of one colour, as a sprite.
std::shared_ptr<Engine::Sprite> FlatSprite(Engine::Color color, const std::string& name);

inline constexpr Engine::Color INK{0.29f, 0.2f, 0.26f, 1.0f};
inline constexpr Engine::Color PINK{0.93f, 0.36f, 0.55f, 1.0f};
inline constexpr Engine::Color PALE{0.98f, 0.9f, 0.93f, 1.0f};
inline constexpr Engine::Color WARN{1.0f, 0.4f, 0.4f, 1.0f};
// Hints and notes in small print.
inline constexpr Engine::Color HINT{0.6f, 0.5f, 0.56f, 1.0f};

}  // namespace TemplateParts
