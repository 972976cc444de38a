#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Core/Behaviour.h"
#include "Core/Object.h"
#include "app/EnumList.h"

class ButtonBase;
class Card;
class Deck;

// The bodies of the facade's game popups. The screens that own them (shop, cards, teams, titles)
// give the concrete components in their bundles; the facade only builds the popup around them.

// The birth-date body of the age check.
class AgeVerificationPopup : public Engine::Behaviour {
public:
    // Keeps the popup's OK button and enables it only for a complete date.
    virtual void Initialize(ButtonBase* okButton) = 0;
    [[nodiscard]] virtual int Year() const = 0;
    [[nodiscard]] virtual int Month() const = 0;
    [[nodiscard]] virtual int Day() const = 0;
};

// The body of the shop item purchase confirmation.
class ShopItemPurchasePopup : public Engine::Behaviour {
public:
    // `buttons` are the popup's buttons (cancel, purchase), for the body to enable.
    virtual void Initialize(int id, const std::vector<Engine::ObjectRef<ButtonBase>>& buttons,
                            std::function<void()> purchaseCallback) = 0;
    // Buys the item; `onComplete` runs once the purchase has ended.
    virtual void Purchase(std::function<void()> onComplete) = 0;
};

// The diamond usage history.
class ShopHistory : public Engine::Behaviour {
public:
    virtual void Create() = 0;
};

class TrophyDetailPopup : public Engine::Behaviour {
public:
    virtual void SetData(int trophyMasterId, bool isLocked) = 0;
};

class ShowDeckSkillPopup : public Engine::Behaviour {
public:
    virtual void Create(const Deck& deck, Zelvin::Game::EnumList::DeckType deckType) = 0;
};

class CardDetailPopup : public Engine::Behaviour {
public:
    virtual void Create(const Card& card) = 0;
};

class CardIntroductionPopup : public Engine::Behaviour {
public:
    virtual void Create(int cardMasterId, const std::vector<int>& switchCardMasterIdList) = 0;
};
