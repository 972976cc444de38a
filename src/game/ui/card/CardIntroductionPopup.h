#pragma once

#include <vector>

#include "Core/Behaviour.h"

// The body introducing a card by its master id, with the cards it can switch to. The card screens
// give the concrete component in their bundle; the facade only builds the popup around it.
class CardIntroductionPopup : public Engine::Behaviour {
public:
    virtual void Create(int cardMasterId, const std::vector<int>& switchCardMasterIdList) = 0;
};
