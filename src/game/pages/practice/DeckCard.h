#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "Math/Vector.h"

class ButtonBase;
class Card;
namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace InGame {

// One of the five card buttons of the practice team, with its marks for this turn: the cover of
// the previous turn's card, the skill mark of the partner's own card and the glow of a matching
// attribute.
class DeckCard : public Engine::Copyable<DeckCard, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::Image> _cardImage;
    Engine::ObjectRef<Engine::GameObject> _disable;
    Engine::ObjectRef<Engine::GameObject> _skillImage;
    // Rarity frames, attribute icons and attribute glows; the last two for attributes 1, 2, 3.
    std::vector<Engine::ObjectRef<Engine::GameObject>> _frameList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _attributeIconList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> _attributeEffectList;
    Engine::ObjectRef<ButtonBase> _button;
    // The card's name under the picture.
    Engine::ObjectRef<Engine::Text> _name;
    std::int32_t _userCardId = 0;
    Engine::Vector3 _basePosition{};
    std::shared_ptr<::Card> _card;
    // Set by the page: it also refuses taps while a choice is being sent.
    std::function<void(std::int32_t)> onTap;

    [[nodiscard]] std::int32_t UserCardId() const { return _userCardId; }
    void Initialize(const std::shared_ptr<::Card>& card);
    // The marks of this turn.
    void ReSetDeck();
    // Counts only while the turn waits for a card, and never for the previous turn's card.
    void OnClick();

    static constexpr auto REFS =
        Engine::Refs(&DeckCard::_cardImage, &DeckCard::_disable, &DeckCard::_skillImage,
                     &DeckCard::_frameList, &DeckCard::_attributeIconList, &DeckCard::_attributeEffectList,
                     &DeckCard::_button, Engine::Optional(&DeckCard::_name));

private:
    bool _bound = false;
};

// The five card buttons: built once from the team, shown while a card is to be chosen.
class DeckController : public Engine::Copyable<DeckController, Engine::Behaviour> {
public:
    static constexpr float SHOW_TIME = 0.5f;
    static constexpr float HIDE_MARGIN = 100.0f;

    Engine::ObjectRef<DeckCard> _baseDeck;
    std::vector<Engine::ObjectRef<DeckCard>> _deckList;
    Engine::Vector2 _basePosition{};

    void Initialize();
    void SetDeck();
    void Hide();
    void Show();
    void ReSetDeck();

    static constexpr auto REFS =
        Engine::Refs(&DeckController::_baseDeck, Engine::RunTime(&DeckController::_deckList));
};

}  // namespace InGame
