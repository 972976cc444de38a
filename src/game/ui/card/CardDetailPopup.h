#pragma once

#include "Core/Behaviour.h"

class Card;

// The body of a held card's detail popup. The card screens give the concrete component in their
// bundle; the facade only builds the popup around it.
class CardDetailPopup : public Engine::Behaviour {
public:
    virtual void Create(const Card& card) = 0;
};
