/*
 * Declares the popup body, which Create fills for either kind of payment.
 */
#pragma once

#include <memory>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "masterdata/records/DTOItem.h"
#include "pages/cards/CardTalentPopup.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine
class Card;
class Icon;

namespace Page::CardTop {

// The talent raise's confirmation: the cards or the rose item to be spent.
class CardTalentConfirmPopup : public Engine::Copyable<CardTalentConfirmPopup, Engine::Behaviour> {
public:
    Engine::ObjectRef<Engine::GameObject> CardParts, ItemParts;
    Engine::ObjectRef<::Icon> IconPref;
    Engine::ObjectRef<Engine::Text> TitleText, ItemCount;
    // Set by Create for an item payment, as a copy of the matching master row; a card payment
    // leaves it as it was.
    DTO::DTOItem item{};

    // Adds icons without removing earlier ones, so call it once per popup instance.
    void Create(Card& card, const ReturnAction& returnAction);

    static constexpr auto REFS =
        Engine::Refs(&CardTalentConfirmPopup::CardParts, &CardTalentConfirmPopup::ItemParts,
                     &CardTalentConfirmPopup::IconPref, &CardTalentConfirmPopup::TitleText,
                     &CardTalentConfirmPopup::ItemCount);
};

}  // namespace Page::CardTop
