/*
 * Builds the row of team card buttons and keeps their marks in step with the turn. DeckController
 * clones its base button for each card and records the copies in its own list and in the game
 * state. Each DeckCard works out its marks in ReSetDeck from the current partner and the
 * previously selected card, so that must run again whenever either changes. A tap goes to `onTap`
 * if set, otherwise to the game state.
 */
#include "pages/practice/DeckCard.h"

#include <string>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Core/Templates.h"
#include "Core/Transform.h"
#include "Tween/Shortcuts.h"
#include "Tween/Tweens.h"
#include "UI/Image.h"
#include "UI/Text.h"
#include "app/AC.h"
#include "model/Card.h"
#include "pages/practice/CharacterController.h"
#include "pages/practice/InGameState.h"
#include "ui/ButtonBase.h"

namespace InGame {
namespace {

void SetActive(const Engine::ObjectRef<Engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// `number` counts from 1: 3 shows the third entry and hides the rest. 0, or a number past the end,
// hides them all.
void ShowOne(const std::vector<Engine::ObjectRef<Engine::GameObject>>& list, int number) {
    for (std::size_t i = 0; i < list.size(); ++i)
        SetActive(list[i], static_cast<int>(i) + 1 == number);
}

}  // namespace

void DeckCard::Initialize(const std::shared_ptr<::Card>& card) {
    _card = card;
    _userCardId = card ? card->id : 0;
    if (card) {
        if (auto* image = _cardImage.Get())
            AC::SetSprite(Zelvin::Game::EnumList::SpriteType::CardM, std::to_string(card->masterId), image);
        if (auto* name = _name.Get()) name->SetText(card->Chara().name);
        ShowOne(_frameList, card->Master().rarity);
        ShowOne(_attributeIconList, card->Master().attribute);
    }
    SetActive(_disable, false);
    GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ReSetDeck();
    // Initialize may run again with another card, but a second listener would handle each tap
    // twice. The one listener reads `_userCardId` at tap time, so it follows the new card.
    if (_bound || !_button) return;
    _bound = true;
    Engine::ObjectRef<DeckCard> self(this);
    _button->onClick.AddListener([self] {
        if (auto* live = self.Get()) live->OnClick();
    });
}

void DeckCard::ReSetDeck() {
    SetActive(_skillImage, false);
    SetActive(_disable, false);
    ShowOne(_attributeEffectList, 0);
    auto& state = InGameState::instance();
    // The previous turn's card gets only the cover; returning here keeps the skill mark and glow
    // off it.
    if (state.IsPrevSelectedCharacter(_userCardId)) {
        SetActive(_disable, true);
        return;
    }
    auto* partner = state.Partner();
    if (!partner || !_card) return;
    // The two marks are independent: a card of another character with the partner's attribute 2
    // gets no skill mark but shows the second glow.
    if (partner->CharaId() == _card->Chara().id) SetActive(_skillImage, true);
    const int attribute = _card->Master().attribute;
    if (partner->Attribute() == attribute) ShowOne(_attributeEffectList, attribute);
}

void DeckCard::OnClick() {
    // With a handler set, the turn and previous-card checks below are not run; the decision is the
    // handler's.
    if (onTap) {
        onTap(_userCardId);
        return;
    }
    auto& state = InGameState::instance();
    if (state.Status != InGameState::InGameStatus::TURN_START || state.IsPrevSelectedCharacter(_userCardId))
        return;
    state.SelecteDeck(_userCardId);
}

void DeckController::Initialize() {
    // Taken before Hide moves the row, as both Hide and Show measure from this place.
    if (auto* rect = GetTransform()->AsRect()) _basePosition = rect->AnchoredPosition();
    SetDeck();
    Hide();
}

void DeckController::SetDeck() {
    auto& state = InGameState::instance();
    auto* base = _baseDeck.Get();
    if (!base) return;
    for (const auto& card : state.DeckCardList()) {
        auto* go = Engine::Instantiate(base->GetGameObject(), GetTransform());
        // Numbered from the list size before the push, so the first copy is DeckCard1. Both lists
        // are only appended to, so a second call would add a second set.
        go->SetName("DeckCard" + std::to_string(_deckList.size() + 1));
        go->SetActive(true);
        go->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        auto* button = go->GetComponent<DeckCard>();
        button->Initialize(card);
        _deckList.push_back(button);
        state.DeckList.push_back(button);
    }
    base->GetGameObject()->SetActive(false);
}

void DeckController::Hide() {
    auto* rect = GetTransform()->AsRect();
    if (!rect) return;
    // A Show slide still running would pull the row back up.
    Platform::Tween::Tweens::Kill(rect);
    // Lowers the row by its own height plus the margin: base y 50 and height 200 give 50 - 200 -
    // 100 = -150.
    rect->SetAnchoredPosition({_basePosition.x, _basePosition.y - rect->GetRect().height - HIDE_MARGIN});
}

void DeckController::Show() {
    if (auto* rect = GetTransform()->AsRect()) Platform::Tween::AnchorPos(rect, _basePosition, SHOW_TIME);
}

void DeckController::ReSetDeck() {
    for (auto& ref : _deckList)
        if (auto* card = ref.Get()) card->ReSetDeck();
}

}  // namespace InGame
