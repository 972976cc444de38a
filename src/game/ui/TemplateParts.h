#pragma once

#include <memory>
#include <string>

#include "Core/GameObject.h"
#include "Math/Color.h"
#include "Math/Vector.h"
#include "UI/Text.h"
#include "UI/TextAnchor.h"
#include "ui/Palette.h"

namespace Engine {
class Canvas;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Slider;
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

// The palette's names, for the builders written before it.
using Palette::HINT;
using Palette::INK;
using Palette::PALE;
using Palette::PINK;
using Palette::WARN;

// Where a part sits in its parent: anchors, pivot, anchored position and size (the size delta
// for stretched anchors).
struct Place {
    Engine::Vector2 anchorMin{0.5f, 0.5f};
    Engine::Vector2 anchorMax{0.5f, 0.5f};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 position{0.0f, 0.0f};
    Engine::Vector2 size{0.0f, 0.0f};
};

// Named placements; positions are of the part's centre from the named corner or edge.
[[nodiscard]] Place BottomLeft(Engine::Vector2 position, Engine::Vector2 size);
[[nodiscard]] Place TopLeft(Engine::Vector2 position, Engine::Vector2 size);
[[nodiscard]] Place TopRight(Engine::Vector2 position, Engine::Vector2 size);
[[nodiscard]] Place BottomRight(Engine::Vector2 position, Engine::Vector2 size);
[[nodiscard]] Place BottomCentre(Engine::Vector2 position, Engine::Vector2 size);
[[nodiscard]] Place Centre(Engine::Vector2 position, Engine::Vector2 size);
// Over the whole parent, `inset` added to its size (negative: a margin).
[[nodiscard]] Place Stretch(Engine::Vector2 inset = {0.0f, 0.0f});

// How a label writes.
struct TextStyle {
    int size = Palette::TextSize::BODY;
    Engine::Color color = Palette::INK;
    Engine::TextAnchor align = Engine::TextAnchor::MiddleCenter;
};

// A bare rectangle at `place`.
Engine::GameObject* Rect(Engine::GameObject& parent, const std::string& name, const Place& place);
// A rectangle filled with `color` (CLEAR still catches taps, like any image).
Engine::GameObject* Box(Engine::GameObject& parent, const std::string& name, const Place& place,
                        Engine::Color color);
// A text that lets taps through to what is under it.
Engine::Text* Label(Engine::GameObject& parent, const std::string& name, const Place& place, TextStyle style,
                    const std::string& text = {});
// A filled button with its label over the whole face.
ButtonBase* Button(Engine::GameObject& parent, const std::string& name, const Place& place,
                   Engine::Color color, const std::string& label,
                   TextStyle style = {Palette::TextSize::BUTTON, Palette::WHITE});
// A bar that follows a value from 0 to 1 and takes no taps: the track, and the fill stretched to
// the value.
Engine::Slider* Gauge(Engine::GameObject& parent, const std::string& name, const Place& place,
                      Engine::Color track = Palette::MIST, Engine::Color fill = Palette::PINK);
// Lays the parent's children out in a row (left to right, centred, sizes kept) or a grid.
Engine::HorizontalLayoutGroup* Row(Engine::GameObject& parent, float spacing);
Engine::GridLayoutGroup* Grid(Engine::GameObject& parent, Engine::Vector2 cell, Engine::Vector2 spacing);

}  // namespace TemplateParts
