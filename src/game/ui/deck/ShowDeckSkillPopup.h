#pragma once

#include "Core/Behaviour.h"
#include "app/EnumList.h"

class Deck;

// The body listing a team's skills. The team screens give the concrete component in their bundle;
// the facade only builds the popup around it.
class ShowDeckSkillPopup : public Engine::Behaviour {
public:
    virtual void Create(const Deck& deck, Zelvin::Game::EnumList::DeckType deckType) = 0;
};
