#include "ui/TemplateParts.h"

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace TemplateParts {

Engine::GameObject* Child(Engine::GameObject& parent, const std::string& name, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size) {
    auto* go = Engine::GameObject::CreateUI(name, parent.transform());
    auto* rt = go->transform()->AsRect();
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
    return Child(parent, name, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
}

Engine::RectTransform* UiRoot(Engine::GameObject& root) {
    auto* rt = root.transform()->AsRect();
    if (!rt) rt = root.AddComponent<Engine::RectTransform>();
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    return rt;
}

Engine::Text* Label(Engine::GameObject& go, int size, Engine::Color color, Engine::TextAnchor align) {
    auto* text = go.AddComponent<Engine::Text>();
    text->fontSize = size;
    text->alignment = align;
    text->SetColor(color);
    text->raycastTarget = false;
    return text;
}

Engine::Image* Fill(Engine::GameObject& go, Engine::Color color) {
    auto* image = go.AddComponent<Engine::Image>();
    image->SetColor(color);
    return image;
}

}  // namespace TemplateParts
