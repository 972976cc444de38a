#include "pages/practice/DeckCard.h"

#include "Core/GameObject.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "ui/ButtonBase.h"
#include "ui/Palette.h"

namespace InGame {

void DeckCard::Start() {
    if (_bound || !_button) return;
    _bound = true;
    Engine::ObjectRef<DeckCard> self(this);
    _button->onClick.AddListener([self] {
        if (self && self->onTap) self->onTap(self->userCardId);
    });
}

void DeckCard::SetCard(std::int32_t id, const std::string& name) {
    userCardId = id;
    if (_name) _name->SetText(name);
}

void DeckCard::SetSelectable(bool selectable) {
    if (!_button) return;
    if (auto* image = _button->GetGameObject()->GetComponent<Engine::Image>())
        image->SetColor(selectable ? Palette::PINK : Palette::LOCKED);
}

}  // namespace InGame
