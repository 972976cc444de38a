/*
 * Builds UI object trees in code for templates. The builders stack: Child or Rect creates a placed
 * rectangle, Box, Panel and Label add an image or text to one, and Button, TextField and Gauge
 * combine these into widgets. One set takes anchors, position and size as separate arguments, the
 * other takes them bundled in a Place. Each builder attaches its result to the given parent or
 * object and returns a pointer for further setup.
 */
#include "ui/TemplateParts.h"

#include "Assets/Sprite.h"
#include "Assets/Texture2D.h"
#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Canvas.h"
#include "UI/GridLayoutGroup.h"
#include "UI/HorizontalLayoutGroup.h"
#include "UI/Image.h"
#include "UI/Slider.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/InputFieldBase.h"

namespace TemplateParts {

// Size is a size delta: with equal anchors it is the actual size, with anchors apart it is added
// to the span between them. The pivot is left as created; use Rect with a Place to set it.
Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
    auto* go = Engine::GameObject::CreateUI(name, parent.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return go;
}

Engine::GameObject* Centred(Engine::GameObject& parent, const std::string& name, Engine::Vector2 position,
                            Engine::Vector2 size) {
    return Child(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

Engine::GameObject* Stretch(Engine::GameObject& parent, const std::string& name) {
    // Anchors at opposite corners with a zero delta make the child exactly as large as its parent
    // and let it follow the parent's resizing.
    return Child(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

Engine::RectTransform* UiRoot(Engine::GameObject& root) {
    auto* rt = root.GetTransform()->AsRect();
    // The root may come with a plain transform, so a RectTransform is added only when there is
    // none.
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    return rt;
}

Engine::Canvas* OverlayRoot(Engine::GameObject& root, int sortingOrder) {
    UiRoot(root);
    auto* canvas = root.AddComponent<Engine::Canvas>();
    // Lets this canvas sort by its own order even when it sits under another canvas.
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

// Adds the text to an existing object, unlike the overloads below, which create a child for it.
Engine::Text* Label(Engine::GameObject& go, int size, Engine::Color color, Engine::TextAnchor align) {
    auto* text = go.AddComponent<Engine::Text>();
    text->fontSize = size;
    text->alignment = align;
    text->SetColor(color);
    // Text would otherwise catch the taps meant for what lies under it, such as a button's face.
    text->raycastTarget = false;
    return text;
}

Engine::Image* Fill(Engine::GameObject& go, Engine::Color color) {
    auto* image = go.AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

using Engine::GameObject;
using Engine::Vector2;

Engine::RectTransform* Root(GameObject& root, Vector2 size) {
    auto* rt = root.GetTransform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    // Only a size of exactly zero in both directions stretches; {0, 50} gives a centred root of
    // zero width and height 50.
    const bool stretch = size.x == 0.0f && size.y == 0.0f;
    rt->SetAnchorMin(stretch ? Vector2{0.0f, 0.0f} : Vector2{0.5f, 0.5f});
    rt->SetAnchorMax(stretch ? Vector2{1.0f, 1.0f} : Vector2{0.5f, 0.5f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    rt->SetSizeDelta(size);
    return rt;
}

GameObject* Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    // Passing one anchor twice pins the box to a point, so its size does not depend on the
    // parent's.
    return Child(parent, name, anchor, anchor, position, size);
}

Engine::Image* Panel(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                     Vector2 size, Engine::Color color) {
    auto* image = Box(parent, name, anchor, position, size)->AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

Engine::Text* Label(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, int fontSize,
                    Engine::Color color, const std::string& initial, Engine::TextAnchor align) {
    auto* text = Box(parent, name, {0.5f, 0.5f}, position, size)->AddComponent<Engine::Text>();
    text->fontSize = fontSize;
    text->alignment = align;
    text->SetColor(color);
    text->raycastTarget = false;
    text->SetText(initial);
    return text;
}

ButtonBase* Button(GameObject& parent, const std::string& name, Vector2 position, Vector2 size,
                   Engine::Color color, const std::string& label) {
    auto* image = Panel(parent, name, {0.5f, 0.5f}, position, size, color);
    // The label is as large as the button and centred on it. It ignores raycasts, so taps reach
    // the image that carries the ButtonBase.
    Label(*image->GetGameObject(), "Label", {0.0f, 0.0f}, size, 22, Engine::Color::white(), label);
    return image->GetGameObject()->AddComponent<ButtonBase>();
}

Components::InputFieldBase* TextField(GameObject& parent, const std::string& name, Vector2 anchor,
                                      Vector2 position, Vector2 size, int fontSize, const std::string& hint) {
    auto* frame = Panel(parent, name, anchor, position, size, Engine::Color::white());
    auto& go = *frame->GetGameObject();
    auto* field = go.AddComponent<Components::InputFieldBase>();
    // A 300 x 40 field leaves 276 x 36 for the text: 12 free at each side, 2 above and below.
    const Vector2 inner{size.x - 24.0f, size.y - 4.0f};
    field->textComponent =
        Label(go, "Text", {0.0f, 0.0f}, inner, fontSize, INK, {}, Engine::TextAnchor::MiddleLeft);
    // Shares the typed text's rectangle and left alignment, so the hint sits where typing will
    // begin; its font is 2 smaller.
    field->placeholder = Label(go, "Placeholder", {0.0f, 0.0f}, inner, fontSize - 2, HINT, hint,
                               Engine::TextAnchor::MiddleLeft);
    return field;
}

std::shared_ptr<Engine::Sprite> FlatSprite(Engine::Color color, const std::string& name) {
    constexpr int SIDE = 4;
    auto texture = std::make_shared<Engine::Texture2D>(SIDE, SIDE, name);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x)
            texture->SetPixel(x, y, color);
    // Pixel writes take effect on the texture only once applied, so this comes after the loops and
    // before the sprite is made.
    texture->Apply();
    return Engine::Sprite::Create(texture, Engine::Rect{0.0f, 0.0f, SIDE, SIDE}, {0.5f, 0.5f},
                                  Engine::Sprite::DEFAULT_PIXELS_PER_UNIT, name);
}

namespace {

// Shared base of the named corner, edge and centre placements. The pivot is the part's middle, so
// position runs from the anchor to the part's centre: BottomLeft({60, 30}, {100, 40}) covers x 10
// to 110 and y 10 to 50.
Place Anchored(Vector2 anchor, Vector2 position, Vector2 size) {
    return {anchor, anchor, {0.5f, 0.5f}, position, size};
}

}  // namespace

Place BottomLeft(Vector2 position, Vector2 size) {
    return Anchored({0.0f, 0.0f}, position, size);
}
// Y grows upwards, so a part inside the parent needs a negative y here, and at a right-hand corner
// a negative x.
Place TopLeft(Vector2 position, Vector2 size) {
    return Anchored({0.0f, 1.0f}, position, size);
}
Place TopRight(Vector2 position, Vector2 size) {
    return Anchored({1.0f, 1.0f}, position, size);
}
Place BottomRight(Vector2 position, Vector2 size) {
    return Anchored({1.0f, 0.0f}, position, size);
}
Place BottomCentre(Vector2 position, Vector2 size) {
    return Anchored({0.5f, 0.0f}, position, size);
}
Place Centre(Vector2 position, Vector2 size) {
    return Anchored({0.5f, 0.5f}, position, size);
}
// The inset is a total per axis, split evenly by the centred pivot: {-4, -2} leaves 2 at the left
// and right and 1 at the top and bottom.
Place Stretch(Vector2 inset) {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, inset};
}

GameObject* Rect(GameObject& parent, const std::string& name, const Place& place) {
    auto* go = GameObject::CreateUI(name, parent.GetTransform());
    auto* rt = go->GetTransform()->AsRect();
    rt->SetAnchorMin(place.anchorMin);
    rt->SetAnchorMax(place.anchorMax);
    // Set explicitly because the anchored position is measured to the pivot; another pivot would
    // shift the part.
    rt->SetPivot(place.pivot);
    rt->SetAnchoredPosition(place.position);
    rt->SetSizeDelta(place.size);
    return go;
}

GameObject* Box(GameObject& parent, const std::string& name, const Place& place, Engine::Color color) {
    auto* go = Rect(parent, name, place);
    go->AddComponent<Engine::Image>()->SetColor(color);
    return go;
}

Engine::Text* Label(GameObject& parent, const std::string& name, const Place& place, TextStyle style,
                    const std::string& text) {
    auto* label = Rect(parent, name, place)->AddComponent<Engine::Text>();
    label->SetText(text);
    label->fontSize = style.size;
    label->alignment = style.align;
    label->SetColor(style.color);
    label->raycastTarget = false;
    return label;
}

ButtonBase* Button(GameObject& parent, const std::string& name, const Place& place, Engine::Color color,
                   const std::string& label, TextStyle style) {
    auto* go = Box(parent, name, place, color);
    // The label is a child stretched over the face, so it follows the button's size, less a small
    // margin.
    Label(*go, "Label", Stretch({-4.0f, -2.0f}), style, label);
    return go->AddComponent<ButtonBase>();
}

Engine::Slider* Gauge(GameObject& parent, const std::string& name, const Place& place, Engine::Color track,
                      Engine::Color fill) {
    auto* bar = Box(parent, name, place, track);
    // The fill has to be a child of the track, as the slider sizes fillRect within its parent.
    auto* filled = Box(*bar, "Fill", Stretch(), fill);
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->fillRect = filled->GetTransform()->AsRect();
    // Makes the gauge display only: its value is set by code, not by dragging.
    slider->SetInteractable(false);
    return slider;
}

Engine::HorizontalLayoutGroup* Row(GameObject& parent, float spacing) {
    auto* row = parent.AddComponent<Engine::HorizontalLayoutGroup>();
    row->spacing = spacing;
    row->childAlignment = Engine::TextAnchor::MiddleCenter;
    // With size control and forced expansion both off, the row only positions its children and
    // their own sizes stand.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    return row;
}

Engine::GridLayoutGroup* Grid(GameObject& parent, Vector2 cell, Vector2 spacing) {
    auto* grid = parent.AddComponent<Engine::GridLayoutGroup>();
    // Children take the cell size, not their own. Four columns of 100 with a spacing of 10 are 4 *
    // 100 + 3 * 10 = 430 wide.
    grid->cellSize = cell;
    grid->spacing = spacing;
    return grid;
}

}  // namespace TemplateParts
