/*
 * Builds toggles, tags and tab buttons in code from the shared box, label and button parts. Each
 * function places its pieces under the given parent and returns the component or object the caller
 * needs to wire up. The tag and the tab are left hidden, so whoever uses or clones them has to
 * activate them.
 */
#include "pages/cards/CardTemplateParts.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "UI/Toggle.h"
#include "ui/Badge.h"
#include "ui/ButtonBase.h"
#include "ui/TabButton.h"

namespace Page::CardTop {

using namespace TemplateParts;

Engine::Toggle* LabelToggle(Engine::GameObject& parent, const std::string& name, const Place& place,
                            const std::string& label, int textSize) {
    auto* box = Box(parent, name, place, Palette::MIST);
    auto* toggle = box->AddComponent<Engine::Toggle>();
    // The pink face is made before the label, so the label follows it among the box's children.
    toggle->graphic = Box(*box, "On", Stretch(), Palette::PINK)->GetComponent<Engine::Image>();
    Label(*box, "Label", Stretch({-4.0f, -2.0f}), {textSize, Palette::INK_DARK}, label);
    return toggle;
}

Engine::GameObject* Tag(Engine::GameObject& owner, const std::string& name, const Place& place,
                        Engine::Color color, const std::string& text, int size) {
    auto* tag = Box(owner, name, place, color);
    Label(*tag, "Label", Stretch({-4.0f, -2.0f}), {size, Palette::WHITE}, text);
    tag->SetActive(false);
    return tag;
}

Components::TabButton* BuildTab(Engine::GameObject& parent) {
    auto* face = Button(parent, "TabButton", BottomLeft({0.0f, 0.0f}, {150.0f, 50.0f}), Palette::WHITE, "",
                        {Palette::TextSize::BUTTON, Palette::WHITE});
    // Looked up before the badge is added, so the search cannot land on a text inside the badge.
    face->styledTextObject = face->GetGameObject()->GetComponentInChildren<Engine::Text>();
    auto* tab = face->GetGameObject()->AddComponent<Components::TabButton>();
    tab->_button = face;
    tab->_selectedSprite = FlatSprite(Palette::PINK, "tab_on");
    tab->_unselectedSprite = FlatSprite(Palette::LOCKED, "tab_off");
    auto* badge = Engine::GameObject::CreateUI("Badge", face->GetTransform());
    Components::Badge::BuildTemplate(*badge);
    badge->SetActive(false);
    tab->_badge = badge->GetComponent<Components::Badge>();
    face->GetGameObject()->SetActive(false);
    return tab;
}

}  // namespace Page::CardTop
